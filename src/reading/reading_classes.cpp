/*
 * Registers the reading classes under their class ids: the pause control as a plain clip, the
 * reading root as a package whose data is parsed first and turned into a clip second.
 */
#include "reading/reading_classes.hpp"

#include <memory>

#include "platform/class_registry.hpp"
#include "reading/pause_control.hpp"
#include "reading/reading_piece.hpp"
#include "reading/reading_root.hpp"

namespace reading {

void register_classes(platform::ClassRegistry& registry) {
    registry.add_clip(PauseControl::class_id,
                      [](platform::Context&) -> std::shared_ptr<platform::Clip> { return std::make_shared<PauseControl>(); });
    registry.add_package(ReadingRoot::class_id,
                         {[](const nlohmann::json& data,
                             std::string_view path) -> std::shared_ptr<const platform::PackageData> {
                              // The piece is parsed once and then held as const, so a root built
                              // from it cannot alter it.
                              return std::make_shared<const ReadingPiece>(parse_reading_piece(data, path));
                          },
                          [](platform::Context& context,
                             std::shared_ptr<const platform::PackageData> data) -> std::shared_ptr<platform::Clip> {
                              // The registry hands the data back as its base type; data of another
                              // kind casts to null and yields no clip.
                              auto piece = std::dynamic_pointer_cast<const ReadingPiece>(data);
                              if (!piece) return nullptr;
                              return std::make_shared<ReadingRoot>(context, std::move(piece));
                          }});
}

}  // namespace reading
