/*
 * Creates the folder for kept pictures ahead of the session and afterwards copies the temporary
 * folder's files into it, which has to happen while that folder still exists.
 */
#include "KeptPictures.hpp"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "CommandLine.hpp"
#include "Host/Runtime.hpp"

namespace HostSim {

void MakeKeptPicturesFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // An existing path that is not a folder is an error of its own.
    if (error)
        throw UsageError("--keep-pictures " + folder.string() + ": " + error.message());
}

void KeepPictures(const std::filesystem::path& temporaryFolder, const std::filesystem::path& into)
{
    std::vector<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(temporaryFolder)) {
        if (entry.is_regular_file())
            pictures.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting gives the same journal lines on each
    // platform and run.
    std::sort(pictures.begin(), pictures.end());
    std::filesystem::create_directories(into);
    for (const std::filesystem::path& picture : pictures) {
        const std::filesystem::path kept = into / picture.filename();
        std::filesystem::copy_file(picture, kept, std::filesystem::copy_options::overwrite_existing);
        // Recorded after the copy, so a copy that throws leaves no line, while the pictures copied
        // before it stay.
        Host::Runtime::Get().journal.Record("picture", "kept \"" + kept.string() + "\"");
    }
}

}  // namespace HostSim
