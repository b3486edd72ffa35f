#include "shell/main_root.hpp"

#include <array>

#include <nlohmann/json.hpp>

#include "course/package_data.hpp"
#include "course/screen_words.hpp"
#include "shell/placed_by_class.hpp"
#include "shell/start_up_look.hpp"

namespace shell {

namespace {

struct LanguageScreen {
    const char* picker_button;  // it reads the language's own name
    course::Language language;
    int frame;
    const char* section_root;  // the screen's section root; the Spanish screen has its menu
};

constexpr std::array<LanguageScreen, 5> language_screens = {{
    {"btn_esp", course::Language::spanish, 5, "CLIPMENUESP_3"},
    {"btn_ing", course::Language::english, 10, "CLIPNOTASING"},
    {"btn_ital", course::Language::italian, 15, "CLIPNOTASITAL"},
    {"btn_fran", course::Language::french, 20, "CLIPNOTASFRAN"},
    {"btn_port", course::Language::portuguese, 25, "CLIPNOTASPORT"},
}};

constexpr int last_frame = 25;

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
                             std::string(course::words_of(static_cast<course::Language>(i)).choose_language)));
    // The Spanish menu lies at the screen's origin; the section roots of the other
    // languages at (0,50), below the language bar.
    place(placed_by_class(context, "CLIPMENUESP_3", 5, 5, {0, 0, 0, 0}));
    for (const auto& screen : language_screens)
        if (screen.frame != 5)
            place(placed_by_class(context, screen.section_root, screen.frame, screen.frame, {0, 50, 0, 0}));
    // The picker buttons act only as buttons, so they are the platform's buttons: one and the
    // same control on every frame, armed once by frame 1.
    // Three buttons left and two right of the top centre, where the platform shows its banner.
    // Under the button of the screen on view, a mark in the accent colour.
    for (std::size_t i = 0; i < language_screens.size(); ++i) {
        const platform::Box button{(i < 3 ? 20 : 360) + 150.0 * static_cast<double>(i), 5, 140, 40};
        place_button(language_screens[i].picker_button, 1, last_frame, button,
                     std::string(course::words_of(language_screens[i].language).language));
        place(placed_picture("marca_idioma", language_screens[i].frame, language_screens[i].frame,
                             {button.x, button.y + button.h + 1, button.w, 4}, "", course::palette::accent));
    }

    script(1, [this] { frame_1(); });
}

// The language picker.
void MainRoot::frame_1() {
    stop();
    for (const auto& screen : language_screens) {
        const int frame = screen.frame;
        placed(screen.picker_button)
            ->arm(std::string("main_root.pick_") + screen.picker_button, [this, frame] { language_picked(frame); });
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
