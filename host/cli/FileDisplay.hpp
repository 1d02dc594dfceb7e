#pragma once
// The "show file" step: the bytes of a file as text.

#include <cstdint>
#include <filesystem>

namespace HostSim {

inline constexpr std::uintmax_t kShownFileSizeLimit = 1u << 20;

// Records the bytes of a regular file of at most kShownFileSizeLimit bytes in the journal, printable
// ASCII as it is, TAB, CR, LF and the backslash escaped and every other byte as \xHH; anything else
// is recorded as not shown.
void ShowFile(const std::filesystem::path& file);

}  // namespace HostSim
