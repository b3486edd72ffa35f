#pragma once
// Opens a web address in the system browser.

#include <string>
#include <vector>

namespace platform {

class Browser {
public:
    virtual ~Browser() = default;
    // Hands the address over and returns at once; the outcome is not looked at.
    virtual void open(const std::string& url, const std::string& window_name) = 0;
};

// The system browser through `xdg-open`, started without a shell.
class SystemBrowser : public Browser {
public:
    void open(const std::string& url, const std::string& window_name) override;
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
