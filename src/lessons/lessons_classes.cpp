/*
 * Registers the lesson root's package under its class id with two callbacks: one parses the
 * package's JSON into a lesson description, the other builds a LessonRoot that shares it.
 */
#include "lessons/lessons_classes.hpp"

#include "lessons/lesson_description.hpp"
#include "lessons/lesson_root.hpp"
#include "platform/class_registry.hpp"

namespace lessons {

void register_classes(platform::ClassRegistry& registry) {
    registry.add_package(LessonRoot::class_id,
                         {[](const nlohmann::json& data,
                             std::string_view path) -> std::shared_ptr<const platform::PackageData> {
                              return parse_lesson(data, path);
                          },
                          [](platform::Context& context,
                             std::shared_ptr<const platform::PackageData> data) -> std::shared_ptr<platform::Clip> {
                              // The description comes back as plain PackageData; null or data of
                              // another type fails the cast and yields no clip.
                              auto lesson = std::dynamic_pointer_cast<const LessonDescription>(data);
                              if (!lesson) return nullptr;
                              return std::make_shared<LessonRoot>(context, std::move(lesson));
                          }});
}

}  // namespace lessons
