#include "platform/browser.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace platform {

void SystemBrowser::open(const std::string& url, const std::string& window_name) {
    // xdg-open always opens a new window or tab of the system browser, which is what the
    // window name "_blank" asks for; other names are not told apart.
    (void)window_name;
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return;
    // The outcome is not looked at; the child is only reaped, so none is left behind.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace platform
