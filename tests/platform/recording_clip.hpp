/*
 * Each listed frame gets a script that appends to a log owned by the test, so several clips
 * sharing one log show the order their scripts ran in.
 */
#pragma once
// A clip for the platform's own tests: every scripted frame writes "<name>:<frame>" to a log.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/clip.hpp"

namespace platform_test {

class RecordingClip : public platform::Clip {
public:
    RecordingClip(std::string name, int total, std::vector<std::string>& log, std::vector<int> scripted,
                  std::map<int, std::function<void(RecordingClip&)>> extra = {})
        : Clip("RecordingClip", total), log_(log) {
        set_name(std::move(name));
        for (int f : scripted) {
            auto more = extra.count(f) ? extra[f] : nullptr;
            script(f, [this, f, more] {
                // Reads the name when the script runs, so a clip built unnamed and named later
                // logs the later name.
                log_.push_back(this->name() + ":" + std::to_string(f));
                if (more) more(*this);
            });
        }
    }
    using Clip::place;
    using Clip::place_button;
    using Clip::placed;

private:
    // Must outlive the clip.
    std::vector<std::string>& log_;
};

}  // namespace platform_test
