/*
 * Ties a uniquely named folder under the system's temporary path to the lifetime of one object.
 */
#include "RunFolder.hpp"

#include <random>
#include <stdexcept>
#include <string>

namespace HostSim {

RunFolder::RunFolder()
{
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 16; ++attempt) {
        path_ = base / ("hostsim-" + std::to_string(random()));
        // False means the name is already taken, so a folder of another run is never adopted and
        // the next number is tried; other failures throw.
        if (std::filesystem::create_directory(path_))
            return;
    }
    throw std::runtime_error("no temporary folder could be made under " + base.string());
}

RunFolder::~RunFolder()
{
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace HostSim
