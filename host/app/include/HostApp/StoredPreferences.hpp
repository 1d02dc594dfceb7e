#pragma once
// An add-on's record in the host's preference store: its bytes as written, with the version and the
// platform sign of the writer.

#include <vector>

#include "api/Preferences.hpp"
#include "api/Types.hpp"

namespace Host {

struct StoredPreferences {
    Int32 version = 0;
    GSPlatformSign platformSign = GS_Win_Platform_Sign;
    std::vector<unsigned char> bytes;

    friend bool operator==(const StoredPreferences&, const StoredPreferences&) = default;
};

}  // namespace Host
