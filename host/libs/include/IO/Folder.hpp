#pragma once
// A folder of the file system, whose entries can be enumerated.

#include "GS/Definitions.hpp"
#include "GS/UniString.hpp"
#include "IO/Location.hpp"

namespace IO {

class Folder {
public:
    // Whether a symbolic link counts as what it points to, or as a file of its own.
    enum LinkProcessing : Int32 { FollowLinks = 0, KeepLinks = 1 };
    // Without WithHiddenEntries, the entries whose names begin with a dot are left out.
    enum EnumerationFlags : Int32 { VisibleEntries = 0, WithHiddenEntries = 1 };

    // Sees one entry: the folder, the entry's name, whether it is a folder, and the caller's data.
    // Answers false to stop the enumeration.
    using EnumerationCallback = bool(const Folder& folder, const GS::UniString& entryName, bool isFolder,
                                     void* userData);

    explicit Folder(Location location, LinkProcessing linkProcessing = FollowLinks)
        : location_(std::move(location)), linkProcessing_(linkProcessing)
    {
    }

    const Location& GetLocation() const { return location_; }

    // Calls the callback for each entry, in the byte order of the entries' names, until it answers
    // false. Fails when the location is not a folder that can be read; then nothing is called.
    GSErrCode Enumerate(EnumerationCallback* callback, void* userData, Int32 flags = VisibleEntries) const;

private:
    Location location_;
    LinkProcessing linkProcessing_;
};

}  // namespace IO
