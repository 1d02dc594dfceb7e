/*
 * Walks the host's list of placed objects once and hands each readable ID to the caller's visitor
 * as the walk reaches it. IdOf turns every failure into nothing, so an object that cannot be read
 * is passed over and does not end the scan.
 */
#include "complex/VisibleObjectIds.hpp"

#include "ACAPI.hpp"
#include "frame/MemoOwner.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/ParameterNames.hpp"
#include "frame/Parameters.hpp"
#include "frame/ProgressWindow.hpp"
#include "frame/ResString.hpp"
#include "frame/ResourceIds.hpp"

namespace {

// The object's strIronID when it can be read, has one, and belongs to the part (when one is given).
std::optional<std::string> IdOf(const API_Guid& guid, std::optional<LibraryPart> part)
{
    API_Element element{};
    element.header.typeID = API_ObjectID;
    element.header.guid = guid;
    // LibraryPartOf runs only when a part is given. An object whose library part is unreadable or
    // foreign gives nothing there, which differs from the wanted part and so drops the object.
    if (ACAPI_Element_Get(&element) != NoError || (part && LibraryPartOf(element.object.libInd) != part))
        return std::nullopt;
    MemoOwner memo(guid, APIMemoMask_AddPars);
    if (memo.Result() != NoError)
        return std::nullopt;
    const API_AddParType* id = Parameters::Find(memo.Memo().params, ParameterName::kStrIronID);
    return id != nullptr ? Parameters::ReadText(*id) : std::nullopt;
}

}  // namespace

bool ScanVisibleObjectIds(std::optional<LibraryPart> part,
                          const std::function<void(const API_Guid& object, std::string id)>& visit)
{
    const GS::UniString title(GetResString(ResId::kOtherTexts, OtherTextEntry::kPreprocessing), CC_Default);
    ProgressWindow progress(title, 1);
    GS::Array<API_Guid> objects;
    if (ACAPI_Element_GetElemList(API_ObjectID, &objects, APIFilt_OnVisLayer | APIFilt_OnActFloor) != NoError)
        return false;
    progress.BeginPhase(title, static_cast<Int32>(objects.size()), false);
    for (const API_Guid& object : objects) {
        // A cancel halfway leaves the earlier objects already visited, so after false the caller
        // holds a partial result.
        if (progress.StepAndCheckCancel())
            return false;
        if (std::optional<std::string> id = IdOf(object, part))
            visit(object, std::move(*id));
    }
    return true;
}
