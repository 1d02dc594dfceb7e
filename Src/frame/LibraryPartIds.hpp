#pragma once
// The nine parts of the add-on's object library: how they are found, and how a placed object is
// recognised as one of them.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "api/Types.hpp"

enum class LibraryPart { Rebar, SingleRebar, Stirrup, Concrete, Mesh, Column, Beam, Crowning, List };

struct LibraryPartId {
    LibraryPart part;
    const char* name;
    const char* mainGuid;  // 38 characters with the braces
    Int16 missingMessage;  // entry of the message list shown when the part cannot be found
};

inline constexpr std::size_t kLibraryPartCount = 9;

// The nine parts in the order in which the library check searches them.
const std::array<LibraryPartId, kLibraryPartCount>& LibraryPartIds();
const LibraryPartId& LibraryPartIdOf(LibraryPart part);

// The unique ID a part is searched by: its main GUID with a zero revision.
std::string SearchString(const LibraryPartId& id);

// Searches the part in the project's libraries; on success libInd is its library index, valid for
// the project's current libraries. Answers the host's error when the part is missing.
GSErrCode SearchLibraryPart(const LibraryPartId& id, Int32& libInd);

// Whether a library part's unique ID is one of this part's: its first 38 characters are the part's
// main GUID, byte for byte; the revision after them is not looked at.
bool HasMainGuid(std::string_view uniqueId, const LibraryPartId& id);

// The unique ID of the library part with this library index; nothing when it cannot be read.
std::optional<std::string> LibraryPartUniqueId(Int32 libInd);
// The first of the nine parts whose main GUID the unique ID starts with, if any.
std::optional<LibraryPart> LibraryPartWithUniqueId(std::string_view uniqueId);
// Which of the nine parts the library part with this library index is; nothing when the part cannot
// be read or is none of them.
std::optional<LibraryPart> LibraryPartOf(Int32 libInd);
