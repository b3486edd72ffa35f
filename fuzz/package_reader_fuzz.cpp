// libFuzzer target: arbitrary bytes as a package file's text, through the reader the
// package loader's worker uses. What the reader accepts is then created as the loader
// would install it and run for a second of ticks, since the players trust a checked
// description.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/course.hpp"
#include "platform/class_registry.hpp"
#include "platform/context.hpp"
#include "platform/debug_trace.hpp"
#include "platform/package_loader.hpp"
#include "platform/random.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/stage.hpp"

namespace {

platform::ClassRegistry& course_classes() {
    static platform::ClassRegistry classes;
    static const bool registered = (app::register_course_classes(classes), true);
    (void)registered;
    return classes;
}

void run_package(const platform::ParsedPackage& parsed) {
    platform::Stage stage;
    platform::RecordingMixer mixer;
    platform::ListTrace trace;
    platform::SeededRandom random{1};
    platform::Context context{stage, course_classes(), mixer, trace, random};
    auto root = parsed.root_class->create(context, parsed.data);
    if (!root) return;
    root->set_name("root");
    stage.add_child(root);
    root->start();
    for (int i = 0; i < 24; ++i) stage.tick();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const auto parsed = platform::parse_package_text(text, course_classes());
    // A refusal carries a reason and nothing else; an acceptance a class and a description.
    if (parsed.error.empty() != (parsed.root_class != nullptr && parsed.data != nullptr)) std::abort();
    if (parsed.error.empty()) run_package(parsed);
    return 0;
}
