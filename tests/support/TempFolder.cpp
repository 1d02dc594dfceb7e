/*
 * Creates empty entries for tests: "a/b/" makes both folders, while a file's parent folder must
 * already exist.
 */
#include "TempFolder.hpp"

#include <fstream>

namespace Tests {

std::filesystem::path TempFolder::Add(const std::string& name) const
{
    if (name.ends_with('/')) {
        const auto folder = Path() / name.substr(0, name.size() - 1);
        std::filesystem::create_directories(folder);
        return folder;
    }
    const auto file = Path() / name;
    std::ofstream{file};
    return file;
}

}  // namespace Tests
