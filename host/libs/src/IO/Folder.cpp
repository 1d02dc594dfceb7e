/*
 * Lists one level of a folder, gathering all entries before the first callback so that changes the
 * callback makes in the folder cannot disturb the iteration. The names are sorted, which makes the
 * order independent of the file system. A callback that returns false ends the listing, and the
 * result is still NoError.
 */
#include "IO/Folder.hpp"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "Host/CodePage.hpp"
#include "Host/Runtime.hpp"

namespace IO {
namespace {

struct Entry {
    std::string name;  // the name's bytes, as the file system holds them
    bool isFolder = false;
};

bool IsFolder(const std::filesystem::directory_entry& entry, Folder::LinkProcessing linkProcessing)
{
    std::error_code error;
    // symlink_status describes the link itself, so unless links are followed, a link to a folder
    // is not reported as a folder.
    const std::filesystem::file_status status =
        linkProcessing == Folder::FollowLinks ? entry.status(error) : entry.symlink_status(error);
    return !error && std::filesystem::is_directory(status);
}

}  // namespace

GSErrCode Folder::Enumerate(EnumerationCallback* callback, void* userData, Int32 flags) const
{
    if (const GSErrCode error = Host::Runtime::Get().faults.Trip("IO::Folder::Enumerate"))
        return error;
    if (callback == nullptr)
        return APIERR_BADPARS;
    std::vector<Entry> found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(location_.Path(), error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if ((flags & WithHiddenEntries) == 0 && name.starts_with('.'))
            continue;
        found.push_back({std::move(name), IsFolder(*entry, linkProcessing_)});
    }
    // An error part-way discards what was found: the callback is offered a full listing or
    // nothing.
    if (error)
        return APIERR_GENERAL;
    // Byte order: std::string compares its characters as unsigned bytes.
    std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    for (const Entry& entry : found) {
        if (!callback(*this, GS::UniString(Host::FromUtf8(entry.name)), entry.isFolder, userData))
            break;
    }
    return NoError;
}

}  // namespace IO
