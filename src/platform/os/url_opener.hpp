#pragma once

#include <string>

namespace tilltime::os {

// Hands a web address to the desktop's browser (xdg-open), as one argument of a spawned
// process: never through a shell. Returns false when the opener could not be started.
bool openInBrowser(const std::string& url, std::string& error);

}  // namespace tilltime::os
