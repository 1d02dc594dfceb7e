#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end.

#include <filesystem>
#include <string>

#include "HostApp/FreshFolder.hpp"

namespace Tests {

class TempFolder {
public:
    const std::filesystem::path& Path() const { return folder_.Path(); }
    // Creates an empty file, or a folder when the name ends in '/'; answers its path.
    std::filesystem::path Add(const std::string& name) const;

private:
    Host::FreshFolder folder_{"tolvane-test-"};
};

}  // namespace Tests
