/*
 * Renders a run's sound into a WAV file while the run goes on. Every play or stop first renders
 * the sound up to the present frame, then adds its own event to the render, so events join in the
 * order of the run. finish() renders what remains and completes the file.
 */
#include "app/course_recording.hpp"

#include <algorithm>
#include <cmath>

#include "platform/clip.hpp"

namespace app {

namespace {

// At 44100 samples a second this is 66150 samples.
constexpr double ringing_seconds = 1.5;
const auto ringing_samples = static_cast<std::uint64_t>(ringing_seconds * Synthesizer::samples_per_second);

}  // namespace

CourseRecording::CourseRecording(std::unique_ptr<Synthesizer> synthesizer, std::unique_ptr<WavWriter> wav,
                                 bool keeps_record)
    : RecordingMixer(keeps_record), synthesizer_(std::move(synthesizer)), wav_(std::move(wav)) {}

double CourseRecording::now_samples() const {
    // Until clock_from() has supplied a counter, the time stays at sample 0.
    const double frame = frames_played_ ? static_cast<double>(frames_played_()) : 0;
    return platform::seconds_of_frames(frame) * Synthesizer::samples_per_second;
}

void CourseRecording::render_until(std::uint64_t sample) {
    if (!render_) render_ = std::make_unique<StreamingRender>(*synthesizer_);
    render_->render_until(sample, [this](std::span<const float> block) { wav_->append(block); });
}

void CourseRecording::play(const platform::Sound& sound, platform::SoundOwner owner) {
    RecordingMixer::play(sound, owner);
    // Rounded down to a whole sample: frame 1 is at 1837.5, so rendering stops at 1837. The note's
    // own start is worked out from the unrounded time plus its offset.
    const auto now = static_cast<std::uint64_t>(now_samples());
    render_until(now);
    const NoteEvent note = note_event(sound, owner, now_samples() + sound.offset_seconds * Synthesizer::samples_per_second);
    render_->add(note);
    // A negative length counts as zero, so it cannot move the end to before the note's start.
    latest_end_ = std::max(latest_end_, note.start_sample + static_cast<std::uint64_t>(std::llround(
                                                                std::max(0.0, note.seconds) * Synthesizer::samples_per_second)));
    last_note_ = note;
}

void CourseRecording::stop_owned_by(platform::SoundOwner owner) {
    RecordingMixer::stop_owned_by(owner);
    const auto now = static_cast<std::uint64_t>(now_samples());
    render_until(now);
    render_->add(ReleasePoint{now, owner});
}

void CourseRecording::stop_all() {
    RecordingMixer::stop_all();
    const auto now = static_cast<std::uint64_t>(now_samples());
    render_until(now);
    // No owner here, where stop_owned_by() names one: the release is for all notes.
    render_->add(ReleasePoint{now, std::nullopt});
}

void CourseRecording::check_room_for(std::uint64_t frames) const {
    const double end = now_samples() + platform::seconds_of_frames(static_cast<double>(frames)) * Synthesizer::samples_per_second;
    // From the start of a run, 24 frames need 44100 + 66150 = 110250 samples. Note ends are not
    // counted here; finish() checks the limit again with them.
    const auto needed = static_cast<std::uint64_t>(std::ceil(end)) + ringing_samples;
    if (needed > wav_->limit_frames()) throw WavError(wav_->too_long());
}

double CourseRecording::seconds() const {
    // A note may outlast the last frame, so the later of the two ends counts.
    const double end = std::max(now_samples(), static_cast<double>(latest_end_));
    return end / Synthesizer::samples_per_second + ringing_seconds;
}

void CourseRecording::finish() {
    const auto end = static_cast<std::uint64_t>(std::llround(seconds() * Synthesizer::samples_per_second));
    // Checked before the remainder is rendered, so a run that is too long throws without writing
    // it.
    if (end > wav_->limit_frames()) throw WavError(wav_->too_long());
    render_until(end);
    wav_->finish();
}

}  // namespace app
