/*
 * Makes a new, randomly named folder under the system's temporary directory and deletes it with
 * all its contents when the object is destroyed.
 */
#include "HostApp/FreshFolder.hpp"

#include <random>
#include <stdexcept>

namespace Host {

FreshFolder::FreshFolder(const std::string& prefix)
{
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 16; ++attempt) {
        path_ = base / (prefix + std::to_string(random()));
        // The result is false when the directory already exists, so a taken name leads to another
        // try and a folder is never shared.
        if (std::filesystem::create_directory(path_))
            return;
    }
    throw std::runtime_error("no temporary folder could be made under " + base.string());
}

FreshFolder::~FreshFolder()
{
    std::error_code ignored;
    // The error-code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace Host
