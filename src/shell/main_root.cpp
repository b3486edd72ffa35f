#include "shell/main_root.hpp"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "course/language_table.hpp"
#include "course/package_data.hpp"
#include "shell/language_bar.hpp"
#include "shell/placed_by_class.hpp"
#include "shell/start_up_look.hpp"

namespace shell {

namespace {

// A language's picker button: "btn_" and its code; it reads the language's own name.
std::string picker_button(const course::LanguageRow& row) { return "btn_" + std::string(row.code); }

constexpr int last_frame = [] {
    int last = 1;
    for (const course::LanguageRow& row : course::languages) last = std::max(last, row.screen.frame);
    return last;
}();

struct NoData : platform::PackageData {};

}  // namespace

MainRoot::MainRoot(platform::Context& context) : Clip(class_id, last_frame) {
    // The root has no area of its own, so the launcher's start button, beside the language
    // bar, stays within reach under it. Bottom to top: the backdrop of every screen, the
    // picker's caption, each screen's content, the language bar.
    place(placed_picture("fondo_principal", 1, last_frame, {0, 50, 1280, 750}, "", course::palette::background));
    place(placed_picture("titulo_idiomas", 1, 1, {240, 220, 800, 80}, "Curso de piano"));
    // The prompt, in each language of the bar.
    for (std::size_t i = 0; i < course::language_count; ++i)
        place(placed_picture("indicacion_idiomas_" + std::to_string(i + 1), 1, 1,
                             {240, 330 + 44.0 * static_cast<double>(i), 800, 40},
                             std::string(course::languages[i].words.choose_language)));
    // The Spanish menu lies at the screen's origin; the section roots of the other
    // languages at (0,50), below the language bar.
    for (const course::LanguageRow& row : course::languages) {
        const platform::Box at = row.language == course::Language::spanish ? platform::Box{0, 0, 0, 0}
                                                                            : platform::Box{0, 50, 0, 0};
        place(placed_by_class(context, std::string(row.screen.root_class), row.screen.frame, row.screen.frame, at));
    }
    // The picker buttons act only as buttons, so they are the platform's buttons: one and the
    // same control on every frame, armed once by frame 1.
    // Under the button of the screen on view, a mark in the accent colour.
    for (std::size_t i = 0; i < course::language_count; ++i) {
        const course::LanguageRow& row = course::languages[i];
        const platform::Box button = language_bar::button_box(i);
        place_button(picker_button(row), 1, last_frame, button, std::string(row.name));
        place(placed_picture("marca_idioma", row.screen.frame, row.screen.frame,
                             {button.x, button.y + button.h + 1, button.w, 4}, "", course::palette::accent));
    }

    script(1, [this] { frame_1(); });
}

// The language picker.
void MainRoot::frame_1() {
    stop();
    for (const course::LanguageRow& row : course::languages) {
        const int frame = row.screen.frame;
        const std::string button = picker_button(row);
        placed(button)->arm("main_root.pick_" + button, [this, frame] { language_picked(frame); });
    }
}

void MainRoot::language_picked(int screen_frame) { go_to_and_stop(screen_frame); }

platform::PackageClass MainRoot::package_class() {
    return {
        [](const nlohmann::json& data, std::string_view) -> std::shared_ptr<const platform::PackageData> {
            course::DataObject(data, "").refuse_unread();  // the main root takes no data: {}
            return std::make_shared<NoData>();
        },
        [](platform::Context& context, std::shared_ptr<const platform::PackageData>) -> std::shared_ptr<platform::Clip> {
            return std::make_shared<MainRoot>(context);
        },
    };
}

}  // namespace shell
