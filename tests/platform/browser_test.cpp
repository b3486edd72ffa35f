/*
 * Checks SystemBrowser against fake xdg-open scripts, or none at all, in a temporary directory put
 * on PATH. The result may come after open has returned, so each test polls a file for it, with a
 * limit on the wait. PATH belongs to the whole process, so it is changed just before open and
 * restored right after.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
        // The script writes its argument count and then each argument, with a bar after each. It
        // renames the file at the end, so seen exists only once it is complete.
        fake << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > " << seen.string() << ".tmp\nmv " << seen.string()
             << ".tmp " << seen.string() << "\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    const char* old = std::getenv("PATH");
    // A copy is kept because setenv may invalidate the pointer that getenv gave.
    const std::string saved = old ? old : "";
    ::setenv("PATH", (dir.string() + ":" + saved).c_str(), 1);

    const std::string url = "https://example.org/a?b=1&c=2;touch \"$HOME/x\" `id` $(id)";
    platform::SystemBrowser browser;
    browser.open(url, "_blank");
    ::setenv("PATH", saved.c_str(), 1);

    // Waits at most 200 * 10 ms = 2 seconds.
    for (int i = 0; i < 200 && !fs::exists(seen); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(seen);
    std::stringstream got;
    got << in.rdbuf();
    // The leading 1 is the argument count, so the target _blank is not passed on.
    EXPECT_EQ(got.str(), "1|" + url + "|");
    fs::remove_all(dir);
}

// An address the system browser cannot be given says so in one line on the diagnostics
// descriptor: xdg-open not installed, or xdg-open ending in failure (no browser set up).
TEST(SystemBrowser, XdgOpenMissingOrFailingIsSaidInOneLine) {
    const fs::path dir = fs::temp_directory_path() / ("browser_fail_test_" + std::to_string(::getpid()));
    // Process ids come round again, so a directory left by an earlier run is cleared first.
    fs::remove_all(dir);
    fs::create_directories(dir / "empty");
    fs::create_directories(dir / "failing");
    {
        std::ofstream fake(dir / "failing/xdg-open");
        fake << "#!/bin/sh\nexit 3\n";
    }
    fs::permissions(dir / "failing/xdg-open", fs::perms::owner_all);
    const char* old = std::getenv("PATH");
    const std::string saved = old ? old : "";
    const struct {
        // PATH becomes this directory alone, so an installed xdg-open cannot be found; the failing
        // script needs only /bin/sh and its built-in exit.
        const char* path;
        const char* says;
    } cases[] = {
        {"empty", "xdg-open is not installed (xdg-utils)"},
        {"failing", "xdg-open ended with status 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const fs::path said = dir / (std::string(c.path) + ".said");
        const int fd = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
        ASSERT_GE(fd, 0);
        ::setenv("PATH", (dir / c.path).c_str(), 1);
        platform::SystemBrowser browser(fd);
        browser.open("https://example.org/piano", "_blank");
        ::setenv("PATH", saved.c_str(), 1);
        std::string text;
        // The loop ends at the first text it reads, or after about 3 seconds, so the message has
        // to arrive in one write.
        for (int i = 0; i < 300 && text.empty(); ++i) {
            std::ifstream in(said);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (text.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::close(fd);
        EXPECT_EQ(text, std::string("piano-course: cannot open https://example.org/piano in the browser: ") + c.says + "\n");
    }
    fs::remove_all(dir);
}
