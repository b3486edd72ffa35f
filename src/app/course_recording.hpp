#pragma once
// The sound of a headless run (`--wav FILE`), on the course's own clock: frame n of the run
// at n/24 s, each sound at its frame's time plus its offset, each stop a release at its
// frame's time. It is rendered through the window's synthesizer and written to the WAV file
// as the run goes, so memory does not grow with the run's length. It answers the driver's
// `sounds` as the recording mixer does, when it keeps that record.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/note_event.hpp"
#include "app/offline_render.hpp"
#include "app/synthesizer.hpp"
#include "app/wav_file.hpp"
#include "platform/sound_mixer.hpp"

namespace app {

class CourseRecording : public platform::RecordingMixer {
public:
    CourseRecording(std::unique_ptr<Synthesizer> synthesizer, std::unique_ptr<WavWriter> wav, bool keeps_record);

    // `frames_played` tells how many frames the run has played so far.
    void clock_from(std::function<std::uint64_t()> frames_played) { frames_played_ = std::move(frames_played); }

    void play(const platform::Sound& sound, platform::SoundOwner owner) override;
    void stop_owned_by(platform::SoundOwner owner) override;
    void stop_all() override;

    // Throws WavError, before anything of them is played, when `frames` more frames would
    // take the run's WAV file past what the format holds (with the ringing at its end).
    void check_room_for(std::uint64_t frames) const;
    // Renders the rest of the run (to its last frame, and a second and a half more for the
    // notes still ringing) and puts the WAV file in place. Throws WavError when it cannot.
    void finish();

    // The run's length so far, with the ringing at its end.
    double seconds() const;
    // The last note played, as the synthesizer is asked to play it.
    const std::optional<NoteEvent>& last_note() const noexcept { return last_note_; }

private:
    double now_samples() const;
    // Renders what lies before the present frame into the file.
    void render_until(std::uint64_t sample);

    std::function<std::uint64_t()> frames_played_;
    std::unique_ptr<Synthesizer> synthesizer_;
    std::unique_ptr<WavWriter> wav_;
    std::unique_ptr<StreamingRender> render_;  // made at the first render: the engine may still be loading
    std::uint64_t latest_end_ = 0;            // where the last-ending note ends (samples)
    std::optional<NoteEvent> last_note_;
};

}  // namespace app
