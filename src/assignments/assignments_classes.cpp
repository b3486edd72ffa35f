/*
 * Ties the assignment root's class name to a pair of functions: the first parses a package's JSON
 * into a description, the second builds the root clip on it. Between them the description travels
 * as the general `PackageData`.
 */
#include "assignments/assignments_classes.hpp"

#include <memory>

#include "assignments/assignment_description.hpp"
#include "assignments/assignment_root.hpp"
#include "platform/class_registry.hpp"

namespace assignments {

void register_classes(platform::ClassRegistry& registry) {
    registry.add_package(AssignmentRoot::class_id,
                         {[](const nlohmann::json& data,
                             std::string_view path) -> std::shared_ptr<const platform::PackageData> {
                              return parse_assignment(data, path);
                          },
                          [](platform::Context& context,
                             std::shared_ptr<const platform::PackageData> data) -> std::shared_ptr<platform::Clip> {
                              // The cast shares ownership of the parsed description; data of
                              // another type gives null, and then no clip is made.
                              auto description = std::dynamic_pointer_cast<const AssignmentDescription>(data);
                              if (!description) return nullptr;
                              return std::make_shared<AssignmentRoot>(context, std::move(description));
                          }});
}

}  // namespace assignments
