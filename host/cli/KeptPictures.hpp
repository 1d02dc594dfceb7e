#pragma once
// Keeps the pictures the add-on saved in the host's temporary folder, which goes at the end of the run.

#include <filesystem>

namespace HostSim {

// Copies every regular file of the temporary folder into the folder, made when missing, replacing a
// file of the same name, and prints a line for each. Throws std::filesystem::filesystem_error.
void KeepPictures(const std::filesystem::path& temporaryFolder, const std::filesystem::path& into);

}  // namespace HostSim
