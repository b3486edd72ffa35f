// libFuzzer target: arbitrary bytes as a package file's text, through the reader the
// package loader's worker uses. What the reader accepts is then created as the loader
// would install it and played as a learner might: clicks on its interactive objects and
// runs of ticks, chosen from a hash of the input so every run of an input is the same.
// The players trust a checked description, so this is where a description that passes
// the checks but breaks a player shows up.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

void collect_interactive(const platform::DisplayObject& object,
                         std::vector<std::shared_ptr<platform::DisplayObject>>& out) {
    for (const auto& child : object.children()) {
        if (child->interactive()) out.push_back(child);
        collect_interactive(*child, out);
    }
}

void run_package(const platform::CheckedPackage& parsed, std::string_view text) {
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

    std::uint64_t draw = 1469598103934665603ull;  // FNV-1a of the input
    for (const char c : text) draw = (draw ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    const auto next = [&draw](std::uint64_t below) {
        draw ^= draw << 13;
        draw ^= draw >> 7;
        draw ^= draw << 17;
        return draw % below;
    };
    std::vector<std::shared_ptr<platform::DisplayObject>> targets;
    for (int step = 0; step < 40; ++step) {
        targets.clear();
        targets.push_back(root);
        collect_interactive(*root, targets);
        stage.click(*targets[next(targets.size())]);
        for (auto n = 1 + next(48); n > 0; --n) stage.tick();
    }
}

}  // namespace

// The packages run here have no package library, so a loader inside one would say so on
// standard error at every run; the course's own stream is silenced (sanitizer and fuzzer
// reports do not go through it).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cerr.rdbuf(nullptr);
    return 0;
}

// The path the input says it was loaded from (the text of its first `"package": "..."`), so
// that inputs grown from a real file reach the checks beyond that one; "2" (the main
// package) else. Found in the text, not by parsing it: the reader alone meets deep nesting.
std::string claimed_path(std::string_view text) {
    constexpr std::string_view key = "\"package\": \"";
    const auto at = text.find(key);
    if (at == std::string_view::npos) return "2";
    const auto start = at + key.size();
    const auto end = text.find('"', start);
    return std::string(text.substr(start, end == std::string_view::npos ? 0 : end - start));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const auto parsed = platform::parse_package_text(text, claimed_path(text), course_classes());
    // A refusal carries a reason; an acceptance a class and a description.
    if (!parsed && parsed.error().empty()) std::abort();
    if (parsed && (parsed->root_class == nullptr || parsed->data == nullptr)) std::abort();
    if (parsed) run_package(*parsed, text);
    return 0;
}
