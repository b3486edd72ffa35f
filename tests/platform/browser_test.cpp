#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/browser.hpp"

namespace fs = std::filesystem;

// The system browser is started through `xdg-open` found on PATH, without a shell: an
// address full of shell characters reaches it as one argument, untouched.
TEST(SystemBrowser, HandsTheAddressToXdgOpenAsOneArgument) {
    const fs::path dir = fs::temp_directory_path() / ("browser_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path seen = dir / "seen";
    {
        std::ofstream fake(dir / "xdg-open");
        fake << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > " << seen.string() << ".tmp\nmv " << seen.string()
             << ".tmp " << seen.string() << "\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    const char* old = std::getenv("PATH");
    const std::string saved = old ? old : "";
    ::setenv("PATH", (dir.string() + ":" + saved).c_str(), 1);

    const std::string url = "https://example.org/a?b=1&c=2;touch \"$HOME/x\" `id` $(id)";
    platform::SystemBrowser browser;
    browser.open(url, "_blank");
    ::setenv("PATH", saved.c_str(), 1);

    for (int i = 0; i < 200 && !fs::exists(seen); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(seen);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "1|" + url + "|");
    fs::remove_all(dir);
}
