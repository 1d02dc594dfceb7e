/*
 * Ties the add-on's library parts to the host's library indexes in both directions. One fixed
 * table supplies the GUIDs: a search joins a part's main GUID with a revision and asks the host
 * for the index, while recognition reads the unique ID behind an index and compares its start with
 * the table. The revision plays no role in recognition, so a part with another revision is still
 * known.
 */
#include "frame/LibraryPartIds.hpp"

#include <algorithm>
#include <memory>

#include "ACAPI.hpp"
#include "frame/MessageCatalogue.hpp"

namespace {

// Begins with the hyphen that divides it from the main GUID, so SearchString only has to join the
// two texts.
constexpr std::string_view kZeroRevision = "-{00000000-0000-0000-0000-000000000000}";
// 32 hexadecimal digits, 4 hyphens and 2 braces make 38.
constexpr std::size_t kMainGuidLength = 38;

// The row order is the search order of the library check and decides which missing part is
// reported first. Each LibraryPart value needs a row here, because LibraryPartIdOf dereferences
// what it finds without testing for the end.
constexpr std::array<LibraryPartId, kLibraryPartCount> kLibraryPartIds{{
    {LibraryPart::Rebar, "rf_rebar", "{892B34DB-1939-48A5-B768-F748511F4F44}", MessageEntry::kRebarPartMissing},
    {LibraryPart::SingleRebar, "rf_single_rebar", "{0BA19100-ACF3-4D66-9A10-DDCD165C6824}",
     MessageEntry::kSingleRebarPartMissing},
    {LibraryPart::Stirrup, "rf_stirrup", "{7E1634D6-F2F8-9741-9C52-1CB192F3E998}", MessageEntry::kStirrupPartMissing},
    {LibraryPart::Concrete, "rf_concrete", "{D69F1158-FC2B-4609-A2A4-E9A0EB343681}",
     MessageEntry::kConcretePartMissing},
    {LibraryPart::Mesh, "rf_mesh", "{6CF56EA4-B571-46CF-8E05-70323EBD95A4}", MessageEntry::kMeshPartMissing},
    {LibraryPart::Column, "rf_column", "{B121E811-EC91-49BA-AFA5-A96AED5ED59A}", MessageEntry::kColumnPartMissing},
    {LibraryPart::Beam, "rf_beam", "{74EC4F30-5101-4B72-87E2-6917D1EAC1E4}", MessageEntry::kBeamPartMissing},
    {LibraryPart::Crowning, "rf_crowning", "{E8ED93DE-890E-432B-9577-11DECF17D56F}",
     MessageEntry::kCrowningPartMissing},
    {LibraryPart::List, "rf_list", "{434FA5A5-73EE-EA48-86F8-0C2C74F2AEE5}", MessageEntry::kListPartMissing},
}};

}  // namespace

const std::array<LibraryPartId, kLibraryPartCount>& LibraryPartIds() { return kLibraryPartIds; }

const LibraryPartId& LibraryPartIdOf(LibraryPart part)
{
    return *std::find_if(kLibraryPartIds.begin(), kLibraryPartIds.end(),
                         [part](const LibraryPartId& id) { return id.part == part; });
}

std::string SearchString(const LibraryPartId& id) { return std::string(id.mainGuid) + std::string(kZeroRevision); }

GSErrCode SearchLibraryPart(const LibraryPartId& id, Int32& libInd)
{
    API_LibPart libPart{};
    libPart.typeID = APILib_ObjectID;
    const std::string searched = SearchString(id);
    // std::string::copy adds no terminating zero. The record starts zeroed and the last byte is
    // left out of the copy, so the text stays terminated.
    searched.copy(libPart.ownUnID, sizeof libPart.ownUnID - 1);
    const GSErrCode error = ACAPI_LibPart_Search(&libPart, false, false);
    // Takes ownership of the location the host may have allocated, before the result is looked at,
    // so it is freed after a failed search as well.
    const std::unique_ptr<IO::Location> partFile(libPart.location);
    // After a failure the caller's index keeps its old value.
    if (error == NoError)
        libInd = libPart.index;
    return error;
}

bool HasMainGuid(std::string_view uniqueId, const LibraryPartId& id)
{
    return uniqueId.size() >= kMainGuidLength && uniqueId.substr(0, kMainGuidLength) == id.mainGuid;
}

std::optional<std::string> LibraryPartUniqueId(Int32 libInd)
{
    API_LibPart libPart{};
    libPart.index = libInd;
    const GSErrCode error = ACAPI_LibPart_Get(&libPart);
    const std::unique_ptr<IO::Location> partFile(libPart.location);
    if (error != NoError)
        return std::nullopt;
    // The search for the zero stops at the end of the array, so an ID that fills the whole field
    // is not read past it.
    const char* idEnd = std::find(std::begin(libPart.ownUnID), std::end(libPart.ownUnID), '\0');
    return std::string(libPart.ownUnID, static_cast<std::size_t>(idEnd - libPart.ownUnID));
}

std::optional<LibraryPart> LibraryPartWithUniqueId(std::string_view uniqueId)
{
    for (const LibraryPartId& id : kLibraryPartIds) {
        if (HasMainGuid(uniqueId, id))
            return id.part;
    }
    return std::nullopt;
}

std::optional<LibraryPart> LibraryPartOf(Int32 libInd)
{
    const std::optional<std::string> uniqueId = LibraryPartUniqueId(libInd);
    // An unreadable part and a foreign one give the same empty answer; a caller that must tell
    // them apart needs LibraryPartUniqueId.
    return uniqueId ? LibraryPartWithUniqueId(*uniqueId) : std::nullopt;
}
