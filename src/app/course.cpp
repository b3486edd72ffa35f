/*
 * Fills one class registry from the five course folders and puts the launcher on the stage. The
 * classes are to be registered before start_course() runs, since it builds the launcher from a
 * context that carries the registry.
 */
#include "app/course.hpp"

#include "assignments/assignments_classes.hpp"
#include "lessons/lessons_classes.hpp"
#include "notes/notes_classes.hpp"
#include "platform/class_registry.hpp"
#include "platform/context.hpp"
#include "platform/stage.hpp"
#include "reading/reading_classes.hpp"
#include "shell/shell_classes.hpp"

namespace app {

void register_course_classes(platform::ClassRegistry& registry) {
    shell::register_classes(registry);
    lessons::register_classes(registry);
    assignments::register_classes(registry);
    reading::register_classes(registry);
    notes::register_classes(registry);
}

std::shared_ptr<platform::Clip> start_course(platform::Context& context) {
    auto launcher = shell::make_launcher(context);
    if (!launcher) return nullptr;
    // Named before it is added, and started only once it is on the stage; paths such as
    // /launcher/loader/root begin with this name.
    launcher->set_name("launcher");
    context.stage.add_child(launcher);
    launcher->start();
    return launcher;
}

}  // namespace app
