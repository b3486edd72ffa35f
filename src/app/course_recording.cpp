#include "app/course_recording.hpp"

#include <algorithm>

#include "app/wav_file.hpp"
#include "platform/clip.hpp"

namespace app {

namespace {
constexpr double ringing_seconds = 1.5;
}  // namespace

double CourseRecording::now_samples() const {
    const double frame = frames_played_ ? static_cast<double>(frames_played_()) : 0;
    return platform::seconds_of_frames(frame) * Synthesizer::samples_per_second;
}

void CourseRecording::play(const platform::Sound& sound, platform::SoundOwner owner) {
    RecordingMixer::play(sound, owner);
    notes_.push_back(note_event(sound, owner, now_samples() + sound.offset_seconds * Synthesizer::samples_per_second));
}

void CourseRecording::stop_owned_by(platform::SoundOwner owner) {
    RecordingMixer::stop_owned_by(owner);
    releases_.push_back({static_cast<std::uint64_t>(now_samples()), owner});
}

void CourseRecording::stop_all() {
    RecordingMixer::stop_all();
    releases_.push_back({static_cast<std::uint64_t>(now_samples()), std::nullopt});
}

double CourseRecording::seconds() const {
    double end = now_samples();
    for (const NoteEvent& note : notes_)
        end = std::max(end, static_cast<double>(note.start_sample) + note.seconds * Synthesizer::samples_per_second);
    return end / Synthesizer::samples_per_second + ringing_seconds;
}

void CourseRecording::write(const std::filesystem::path& file, Synthesizer& synthesizer) const {
    write_wav(file, render_offline(synthesizer, notes_, releases_, seconds()));
}

}  // namespace app
