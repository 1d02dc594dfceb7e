/*
 * Brings a complex element's cutting list in line with its groups. It readies an existing or new
 * list, fills its parameters in memory and then has WriteComplexList pass it to the host.
 */
#include "complex/ComplexListUpdate.hpp"

#include "ACAPI.hpp"
#include "complex/ComplexCuttingList.hpp"
#include "complex/ComplexElementBlocks.hpp"
#include "frame/Report.hpp"

namespace {

// The list to write: the existing one as it stands, or a new one at the user's click.
ListClick PrepareList(const API_Guid& listGuid, Int16 layer, NewObject& list)
{
    if (listGuid == APINULLGuid)
        return PrepareListAtClick(layer, list);
    // The host finds the element by this header, so it is set before the read.
    list.element.header.typeID = API_ObjectID;
    list.element.header.guid = listGuid;
    const bool read =
        ACAPI_Element_Get(&list.element) == NoError && list.memo.Fetch(listGuid, APIMemoMask_All) == NoError;
    return read ? ListClick::Prepared : ListClick::Failed;
}

}  // namespace

bool UpdateComplexCuttingList(const std::string& id, ComplexElementKind kind, const IronGroups& groups,
                              const API_Guid& listGuid, Int16 layer)
{
    const LibraryPartId& listPart = LibraryPartIdOf(LibraryPart::List);
    Int32 listIndex = 0;
    // Looked up before anything else, so the user is not asked to click for a list whose part is
    // missing.
    if (SearchLibraryPart(listPart, listIndex) != NoError) {
        ReportMessage(listPart.missingMessage);
        return false;
    }
    NewObject list;
    if (const ListClick click = PrepareList(listGuid, layer, list); click != ListClick::Prepared)
        return click == ListClick::Cancelled;
    // Only the memo changes here; on an error the list is not handed to the host.
    if (WriteComplexListBlock(list.memo.Memo().params, id, kind, groups) != NoError)
        return false;
    return WriteComplexList(list, listGuid == APINULLGuid);
}
