#include "shell/instructions_panel.hpp"

#include <array>
#include <string>

#include "course/language_table.hpp"
#include "shell/start_up_look.hpp"

namespace shell {

namespace {

const course::ScreenWords& spanish = course::words_of(course::Language::spanish);

// The instructions, one line each, drawn on the page.
const std::array<std::string, 6> instruction_lines = {
    "Elige una sección: lecciones o notas.",
    "Lecciones: L abre la lección de cada estilo, T su tarea de ritmo.",
    "En una lección, toca la parte A o la parte C y elige el compás.",
    "En las tareas y la lectura, pulsa cada objetivo a tiempo para sumar puntos.",
    "Notas: practica los nombres de las notas hasta llegar a 100.",
    "«" + std::string(spanish.close) + "» oculta lo que ves; «" + std::string(spanish.back) +
        "» vuelve a la portada de la sección.",
};

}  // namespace

InstructionsPanel::InstructionsPanel() : Clip(class_id, 5) {
    // The panel has no area of its own; its faces draw inside the Spanish menu. Its two
    // controls act only as buttons, so they are the platform's buttons.
    // Cover: the forward button along the bottom of the screen, left.
    place_button("button_15", 1, 1, {20, 745, 300, 45}, "Instrucciones");
    // Page: a sheet over the middle of the screen with the return button below the text.
    place(placed_picture("hoja_instrucciones", 5, 5, {140, 110, 1000, 580}, "", course::palette::panel));
    place(placed_picture("titulo_instrucciones", 5, 5, {160, 125, 960, 50}, "Instrucciones", course::palette::accent));
    for (std::size_t i = 0; i < instruction_lines.size(); ++i)
        place(placed_picture("linea_" + std::to_string(i + 1), 5, 5, {180, 200 + 60.0 * static_cast<double>(i), 920, 45},
                             instruction_lines[i]));
    place_button("button_14", 5, 5, {540, 625, 200, 45}, "Volver");

    script(1, [this] { frame_1(); });
    script(5, [this] { frame_5(); });
}

// Cover.
void InstructionsPanel::frame_1() {
    stop();
    placed("button_15")->arm("instructions_panel.forward", [this] { forward_clicked(); });
}

// Page.
void InstructionsPanel::frame_5() {
    stop();
    placed("button_14")->arm("instructions_panel.return", [this] { return_clicked(); });
}

void InstructionsPanel::forward_clicked() { go_to_and_stop(5); }
void InstructionsPanel::return_clicked() { go_to_and_stop(1); }

}  // namespace shell
