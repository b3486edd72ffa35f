#pragma once
// Opens a web address in the system browser.

#include <string>
#include <vector>

namespace platform {

class Browser {
public:
    virtual ~Browser() = default;
    // Hands the address over and returns at once.
    virtual void open(const std::string& url, const std::string& window_name) = 0;
};

// The system browser through `xdg-open`, started without a shell. When xdg-open is not
// there, or ends in failure, one line says so on the diagnostics descriptor (standard
// error; written whole by one write, from the thread that waits for xdg-open).
class SystemBrowser : public Browser {
public:
    explicit SystemBrowser(int diagnostics_fd = 2) : diagnostics_fd_(diagnostics_fd) {}
    void open(const std::string& url, const std::string& window_name) override;

private:
    int diagnostics_fd_;
};

// Opens nothing and records each request as "URL WINDOW", for tests.
class RecordingBrowser : public Browser {
public:
    void open(const std::string& url, const std::string& window_name) override {
        opened.push_back(url + " " + window_name);
    }
    std::vector<std::string> opened;
};

}  // namespace platform
