#include "platform/browser.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace platform {

namespace {

void say(int fd, const std::string& line) {
    const std::string whole = "piano-course: " + line + "\n";
    // One write, so that the line is never cut by another.
    [[maybe_unused]] const ssize_t n = ::write(fd, whole.data(), whole.size());
}

}  // namespace

void SystemBrowser::open(const std::string& url, const std::string& window_name) {
    // xdg-open always opens a new window or tab of the system browser, which is what the
    // window name "_blank" asks for; other names are not told apart.
    (void)window_name;
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (const int error = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ); error != 0) {
        say(diagnostics_fd_, "cannot open " + url + " in the browser: xdg-open " +
                                 (error == ENOENT ? std::string("is not installed (xdg-utils)") : std::strerror(error)));
        return;
    }
    // The child is reaped, so none is left behind, and its failure said.
    std::thread([pid, url, fd = diagnostics_fd_] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
        const std::string how = WIFEXITED(status) ? "ended with status " + std::to_string(WEXITSTATUS(status))
                                                  : std::string("was killed");
        say(fd, "cannot open " + url + " in the browser: xdg-open " + how);
    }).detach();
}

}  // namespace platform
