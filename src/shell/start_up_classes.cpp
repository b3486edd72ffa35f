#include "shell/shell_classes.hpp"

#include <memory>

#include "platform/class_registry.hpp"
#include "shell/instructions_panel.hpp"
#include "shell/main_root.hpp"
#include "shell/more_apps_panel.hpp"
#include "shell/spanish_menu.hpp"

namespace shell {

void register_start_up_classes(platform::ClassRegistry& registry) {
    registry.add_package(MainRoot::kClassName, MainRoot::package_class());
    registry.add_clip(SpanishMenu::kClassName,
                      [](platform::Context& context) { return std::make_shared<SpanishMenu>(context); });
    registry.add_clip(InstructionsPanel::kClassName,
                      [](platform::Context&) { return std::make_shared<InstructionsPanel>(); });
    registry.add_clip(MoreAppsPanel::kClassName,
                      [](platform::Context& context) { return std::make_shared<MoreAppsPanel>(context); });
}

}  // namespace shell
