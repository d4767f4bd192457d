/*
 * Makes uniquely named folders that go with their owner, and reads files whole.
 */
#include "support/temp_dir.hpp"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace tilltime::test {

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& purpose) {
    std::string pattern =
        (fs::temp_directory_path() / ("tilltime-" + purpose + "-XXXXXX")).string();
    // mkdtemp writes the final name over the X's, so it gets a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder like " + pattern);
    path_ = name.data();
}

TempDir::~TempDir() {
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace tilltime::test
