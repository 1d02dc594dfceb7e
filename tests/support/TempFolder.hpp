#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end.

#include <filesystem>
#include <string>

namespace Tests {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Creates an empty file, or a folder when the name ends in '/'; answers its path.
    std::filesystem::path Add(const std::string& name) const;

private:
    std::filesystem::path path_;
};

}  // namespace Tests
