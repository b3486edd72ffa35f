#pragma once
// Assembles the course: every folder's classes in one registry, and the launcher.

#include <memory>

namespace platform {
class ClassRegistry;
class Clip;
struct Context;
}  // namespace platform

namespace app {

void register_course_classes(platform::ClassRegistry& registry);

// Creates the launcher, adds it to the stage as `launcher` and starts it; null when the
// course has no launcher.
std::shared_ptr<platform::Clip> start_course(platform::Context& context);

}  // namespace app
