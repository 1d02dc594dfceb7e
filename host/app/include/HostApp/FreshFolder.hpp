#pragma once
// A folder of its own under the system's temporary folder, made empty and removed with what it
// holds when the owner goes: the host's temporary folder for one run, a test's or a benchmark's
// working folder.

#include <filesystem>
#include <string>

namespace Host {

class FreshFolder {
public:
    // Named the prefix followed by a random number; throws when no such folder can be made.
    explicit FreshFolder(const std::string& prefix);
    ~FreshFolder();
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace Host
