#pragma once
// The debug trace: one line at a time to a sink.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DebugTrace {
public:
    virtual ~DebugTrace() = default;
    virtual void line(std::string_view text) = 0;
};

// Keeps the lines, for tests.
class ListTrace : public DebugTrace {
public:
    void line(std::string_view text) override { lines.emplace_back(text); }
    std::vector<std::string> lines;
};

// Writes each line to a stream behind a prefix ("" on standard error, "trace: " in the
// headless driver).
class StreamTrace : public DebugTrace {
public:
    explicit StreamTrace(std::ostream& out, std::string prefix = {}) : out_(out), prefix_(std::move(prefix)) {}
    void line(std::string_view text) override { out_ << prefix_ << text << '\n' << std::flush; }

private:
    std::ostream& out_;
    std::string prefix_;
};

}  // namespace platform
