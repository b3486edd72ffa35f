#include "reading/pause_control.hpp"

#include "course/palette.hpp"

namespace reading {

namespace {
constexpr platform::Box pause_box{0, 0, 140, 44};
constexpr platform::Box resume_box{150, 0, 140, 44};
}

PauseControl::PauseControl() : Clip(class_id, total) {
    // The pause button stays on every frame (a second pause while paused is harmless);
    // the resume button appears beside it while the piece is paused.
    place_button("button_pausa", 1, total, pause_box, "Pausa", course::type::label);
    place_button("button_play_bis_2", 5, total, resume_box, "Seguir", course::type::label);

    script(1, [this] { frame_1(); });
    script(5, [this] { frame_5(); });
    script(10, [this] { frame_10(); });
}

void PauseControl::frame_1() {
    stop();
    if (auto* pause = placed("button_pausa")) pause->arm("pause_control.pause", [this] { pause_pressed(); });
}

void PauseControl::frame_5() {
    if (auto* resume = placed("button_play_bis_2"))
        resume->arm("pause_control.resume", [this] { resume_pressed(); });
    if (auto* root = reading_root()) root->stop();
}

void PauseControl::frame_10() {
    go_to_and_stop(1);
    if (auto* root = reading_root()) root->play();
}

void PauseControl::pause_pressed() { go_to_and_stop(5); }

void PauseControl::resume_pressed() { go_to_and_stop(10); }

platform::Clip* PauseControl::reading_root() const noexcept {
    auto* p = parent();
    return p && p->kind() == platform::Kind::clip ? static_cast<platform::Clip*>(p) : nullptr;
}

}  // namespace reading
