/*
 * Ties the class names of the start-up screens to what makes them: the main root goes in as a
 * package, the menu and the two panels as clips, each with a maker that builds a new object per
 * call.
 */
#include "shell/shell_classes.hpp"

#include <memory>

#include "platform/class_registry.hpp"
#include "shell/instructions_panel.hpp"
#include "shell/main_root.hpp"
#include "shell/more_apps_panel.hpp"
#include "shell/spanish_menu.hpp"

namespace shell {

void register_start_up_classes(platform::ClassRegistry& registry) {
    registry.add_package(MainRoot::class_id, MainRoot::package_class());
    registry.add_clip(SpanishMenu::class_id,
                      [](platform::Context& context) { return std::make_shared<SpanishMenu>(context); });
    // This panel needs nothing from the context, so its maker ignores the argument.
    registry.add_clip(InstructionsPanel::class_id,
                      [](platform::Context&) { return std::make_shared<InstructionsPanel>(); });
    registry.add_clip(MoreAppsPanel::class_id,
                      [](platform::Context& context) { return std::make_shared<MoreAppsPanel>(context); });
}

}  // namespace shell
