#pragma once
// Keeps the pictures the add-on saved in the host's temporary folder, which goes at the end of the run.

#include <filesystem>

namespace HostSim {

// Makes the folder the pictures are to be kept in, with its missing parents, or finds it is a folder
// already; checked before the session plays. Throws UsageError saying why it cannot be one.
void MakeKeptPicturesFolder(const std::filesystem::path& folder);

// Copies every regular file of the temporary folder into the folder, made when missing, replacing a
// file of the same name, and prints a line for each. Throws std::filesystem::filesystem_error.
void KeepPictures(const std::filesystem::path& temporaryFolder, const std::filesystem::path& into);

}  // namespace HostSim
