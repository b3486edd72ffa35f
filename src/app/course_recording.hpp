#pragma once
// The sound of a headless run, on the course's own clock: frame n of the run at n/24 s,
// each sound at its frame's time plus its offset, each stop a release at its frame's time.
// It answers the driver's `sounds` as the recording mixer does, and renders the whole run
// through the window's synthesizer into a WAV file at the end (`--wav FILE`).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/note_event.hpp"
#include "app/offline_render.hpp"
#include "app/synthesizer.hpp"
#include "platform/sound_mixer.hpp"

namespace app {

class CourseRecording : public platform::RecordingMixer {
public:
    // `frames_played` tells how many frames the run has played so far.
    void clock_from(std::function<std::uint64_t()> frames_played) { frames_played_ = std::move(frames_played); }

    void play(const platform::Sound& sound, platform::SoundOwner owner) override;
    void stop_owned_by(platform::SoundOwner owner) override;
    void stop_all() override;

    const std::vector<NoteEvent>& notes() const noexcept { return notes_; }
    const std::vector<ReleasePoint>& releases() const noexcept { return releases_; }
    // The run's length: up to its last frame, and a second and a half more for the notes
    // still ringing.
    double seconds() const;

    // Renders the run through `synthesizer` from its clock's start and writes the WAV file;
    // throws WavError when the file cannot be written.
    void write(const std::filesystem::path& file, Synthesizer& synthesizer) const;

private:
    double now_samples() const;

    std::function<std::uint64_t()> frames_played_;
    std::vector<NoteEvent> notes_;
    std::vector<ReleasePoint> releases_;
};

}  // namespace app
