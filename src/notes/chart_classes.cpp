#include <memory>

#include "notes/chart_description.hpp"
#include "notes/note_chart_root.hpp"
#include "notes/notes_classes.hpp"
#include "platform/class_registry.hpp"
#include "platform/context.hpp"

namespace notes {

void register_chart_classes(platform::ClassRegistry& registry) {
    // The key strips CLIPPIANO1_10 and CLIPPIANO2_18 are classes of the chart package:
    // its chart root places them from its own data, so they are not registered here.
    registry.add_package(std::string(NoteChartRoot::class_id),
                         {[](const nlohmann::json& data,
                             std::string_view path) -> std::shared_ptr<const platform::PackageData> {
                              return parse_chart_description(data, path);
                          },
                          [](platform::Context& context,
                             std::shared_ptr<const platform::PackageData> data) -> std::shared_ptr<platform::Clip> {
                              auto chart = std::dynamic_pointer_cast<const ChartDescription>(std::move(data));
                              if (!chart) return nullptr;
                              return std::make_shared<NoteChartRoot>(context.mixer, std::move(chart));
                          }});
}

}  // namespace notes
