/*
 * Registers the drills, their launchers, the note clips and the error clips, each under its class
 * name with a function that makes a new object per call. Those functions hold references to table
 * rows, not copies, so the tables must stay alive and unmoved for as long as the registry can
 * create clips.
 */
#include <memory>
#include <string>

#include "notes/drill_table.hpp"
#include "notes/error_clip.hpp"
#include "notes/note_clip.hpp"
#include "notes/notes_classes.hpp"
#include "platform/class_registry.hpp"

namespace notes {

void register_drill_classes(platform::ClassRegistry& registry) {
    for (const auto& drill : drill_table())
        registry.add_clip(std::string(drill.class_name), [&drill](platform::Context& context) {
            return std::make_shared<NoteDrill>(context, drill);
        });
    for (const auto& launcher : drill_launcher_table())
        registry.add_clip(std::string(launcher.class_name), [&launcher](platform::Context& context) {
            return std::make_shared<DrillLauncher>(context, launcher);
        });
    // Created by name, a note clip sounds A4.
    for (const auto& note_clip : note_clip_classes)
        registry.add_clip(std::string(note_clip.name), [&note_clip](platform::Context& context) {
            // Notes count semitones up from E4 at 0, so A4 is 5.
            return std::make_shared<NoteClip>(note_clip, context, 5);
        });
    for (const auto& error_clip : error_clip_classes)
        registry.add_clip(std::string(error_clip.name), [&error_clip](platform::Context& context) {
            return std::make_shared<ErrorClip>(error_clip, context);
        });
}

}  // namespace notes
