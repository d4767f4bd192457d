#include "platform/os/url_opener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <vector>

extern char** environ;

namespace tilltime::os {

bool openInBrowser(const std::string& url, std::string& error) {
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        error = std::strerror(rc);
        return false;
    }
    // xdg-open returns quickly once the browser is asked; reap it so no zombie is left.
    int status = 0;
    ::waitpid(pid, &status, 0);
    return true;
}

}  // namespace tilltime::os
