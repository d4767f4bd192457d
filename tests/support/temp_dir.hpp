#pragma once

#include <filesystem>
#include <string>

namespace tilltime::test {

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. Its name carries `purpose`, so that one left behind by a crashed test says where
// it came from (and a purpose with a blank proves paths are never split on the way).
class TempDir {
  public:
    explicit TempDir(const std::string& purpose = "test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }

  private:
    std::filesystem::path path_;
};

// The whole of a file, byte for byte ("" when it cannot be read).
std::string readFile(const std::filesystem::path& path);

}  // namespace tilltime::test
