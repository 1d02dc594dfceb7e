// The complex elements of a kind on the visible layers of the current story, gathered by ID for the
// picker.

#include <algorithm>
#include <optional>

#include "ACAPI.hpp"
#include "complex/ObjectModifier.hpp"
#include "frame/LibraryPartIds.hpp"
#include "frame/MemoOwner.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/ParameterNames.hpp"
#include "frame/Parameters.hpp"
#include "frame/ProgressWindow.hpp"
#include "frame/ResString.hpp"
#include "frame/ResourceIds.hpp"

namespace {

// The element's strIronID when it is an object of the part and the ID can be read.
std::optional<std::string> IdOfElementOfPart(const API_Guid& guid, LibraryPart part)
{
    API_Element element{};
    element.header.typeID = API_ObjectID;
    element.header.guid = guid;
    // The part is compared before the memo is fetched, so parameters are loaded only for objects
    // of the wanted part.
    if (ACAPI_Element_Get(&element) != NoError || LibraryPartOf(element.object.libInd) != part)
        return std::nullopt;
    MemoOwner memo(guid, APIMemoMask_AddPars);
    if (memo.Result() != NoError)
        return std::nullopt;
    const API_AddParType* id = Parameters::Find(memo.Memo().params, ParameterName::kStrIronID);
    // An element that lacks the parameter, or whose text cannot be read, counts as having no ID
    // and is skipped by the caller.
    return id != nullptr ? Parameters::ReadText(*id) : std::nullopt;
}

}  // namespace

// Adds to entries without clearing them. A kind without traits succeeds with nothing added. False
// means that the host gave no list or the user cancelled; after a cancel, entries still hold what
// was gathered until then.
bool ObjectModifier::CollectComplexElements(std::vector<CompDialInfo>& entries) const
{
    const std::optional<ComplexElementTraits> traits = TraitsOf(kind);
    if (!traits)
        return true;
    const GS::UniString title(GetResString(ResId::kOtherTexts, OtherTextEntry::kPreprocessing), CC_Default);
    ProgressWindow progress(title, 1);
    GS::Array<API_Guid> objects;
    if (ACAPI_Element_GetElemList(API_ObjectID, &objects, APIFilt_OnVisLayer | APIFilt_OnActFloor) != NoError)
        return false;
    progress.BeginPhase(title, static_cast<Int32>(objects.size()), false);
    for (const API_Guid& object : objects) {
        if (progress.StepAndCheckCancel())
            return false;
        std::optional<std::string> id = IdOfElementOfPart(object, traits->part);
        if (!id)
            continue;
        // IDs match only when they are exactly equal. Objects with the IDs A, B, A give two
        // entries, the first with two instances.
        const auto same = std::find_if(entries.begin(), entries.end(),
                                       [&id](const CompDialInfo& entry) { return entry.name == *id; });
        if (same != entries.end()) {
            same->instances.push_back(object);
            continue;
        }
        CompDialInfo& entry = entries.emplace_back();
        // The text is moved out, so id must not be read after this.
        entry.name = std::move(*id);
        entry.instances.push_back(object);
        // Reached only for an ID not met before, so one picture is made per entry, from its first
        // element.
        MakeComplexElementImage(object, entry.imagePath);
    }
    return true;
}
