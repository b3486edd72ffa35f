#pragma once
// The sound mixer. Sounds are content: short synthesized tones. Each sound is played on
// behalf of an owner (a package root), so unloading a package can stop its own sounds.

#include <string>
#include <vector>

namespace platform {

struct Tone {
    std::string name;          // what the recording mixer and the driver's `sounds` show
    double frequency_hz = 440;
    double seconds = 0.1;
    double gain = 0.5;         // 0..1
};

using SoundOwner = const void*;

class SoundMixer {
public:
    virtual ~SoundMixer() = default;
    virtual void play(const Tone& tone, SoundOwner owner) = 0;
    virtual void stop_owned_by(SoundOwner owner) = 0;
    virtual void stop_all() = 0;
};

// Plays nothing and records what it was asked: "play NAME", "stop owned", "stop all".
class RecordingMixer : public SoundMixer {
public:
    void play(const Tone& tone, SoundOwner owner) override {
        (void)owner;
        log_.push_back("play " + tone.name);
    }
    void stop_owned_by(SoundOwner owner) override {
        (void)owner;
        log_.push_back("stop owned");
    }
    void stop_all() override { log_.push_back("stop all"); }

    const std::vector<std::string>& log() const noexcept { return log_; }
    // What was recorded since the last take.
    std::vector<std::string> take() {
        auto out = std::move(log_);
        log_.clear();
        return out;
    }

private:
    std::vector<std::string> log_;
};

}  // namespace platform
