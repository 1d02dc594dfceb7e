#include "TempFolder.hpp"

#include <fstream>
#include <random>
#include <stdexcept>

namespace Tests {

TempFolder::TempFolder()
{
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 16; ++attempt) {
        path_ = base / ("tolvane-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(path_))
            return;
    }
    throw std::runtime_error("no temporary folder could be made");
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Add(const std::string& name) const
{
    if (name.ends_with('/')) {
        const auto folder = path_ / name.substr(0, name.size() - 1);
        std::filesystem::create_directories(folder);
        return folder;
    }
    const auto file = path_ / name;
    std::ofstream{file};
    return file;
}

}  // namespace Tests
