#pragma once
// The sound mixer. Sounds are content: each is one note of a General MIDI instrument (the
// piano for every pitched note, the drum kit for clicks, count-ins and backings, a bass
// where a backing wants one), with its key, velocity and length, starting `offset_seconds`
// after the start of the frame that plays it, so a rhythm keeps its own time between the
// frames. Each sound is played on behalf of an owner (a package root, a clip), named by
// its serial number, so unloading a package can stop its own sounds and no other's. Stopping releases notes (note-off through
// the instrument's own release), it never cuts them.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class Instrument { piano, percussion, bass };

struct Sound {
    std::string name;  // what the recording mixer and the driver's `sounds` show: a note's
                       // pitch ("E4", "F#3"), a drum's word ("pulso")
    Instrument instrument = Instrument::piano;
    int key = 60;                 // MIDI key (C4 = 60); for the drum kit a General MIDI drum key
    int velocity = 90;            // 1..127
    double seconds = 0.5;         // held this long, then released
    double offset_seconds = 0;    // after the start of the frame that plays it
};

// The serial number of the display object a sound is played for (DisplayObject::serial).
using SoundOwner = std::uint64_t;

class SoundMixer {
public:
    virtual ~SoundMixer() = default;
    virtual void play(const Sound& sound, SoundOwner owner) = 0;
    virtual void stop_owned_by(SoundOwner owner) = 0;
    virtual void stop_all() = 0;
};

// Plays nothing and records what it was asked: "play NAME", "stop owned", "stop all", and
// each sound played with its owner. One made to keep no record (a run that never asks for
// it) only plays nothing.
class RecordingMixer : public SoundMixer {
public:
    struct Played {
        Sound sound;
        SoundOwner owner = 0;
    };

    explicit RecordingMixer(bool keeps_record = true) : keeps_record_(keeps_record) {}

    void play(const Sound& sound, SoundOwner owner) override {
        if (!keeps_record_) return;
        log_.push_back("play " + sound.name);
        played_.push_back({sound, owner});
    }
    void stop_owned_by(SoundOwner owner) override {
        (void)owner;
        if (keeps_record_) log_.push_back("stop owned");
    }
    void stop_all() override {
        if (keeps_record_) log_.push_back("stop all");
    }

    bool keeps_record() const noexcept { return keeps_record_; }

    const std::vector<std::string>& log() const noexcept { return log_; }
    const std::vector<Played>& played() const noexcept { return played_; }
    // What was recorded since the last take.
    std::vector<std::string> take() {
        auto out = std::move(log_);
        log_.clear();
        played_.clear();
        return out;
    }

private:
    bool keeps_record_;
    std::vector<std::string> log_;
    std::vector<Played> played_;
};

}  // namespace platform
