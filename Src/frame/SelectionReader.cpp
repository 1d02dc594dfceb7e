/*
 * Reads the host's selection in one call and returns the error beside the entries, for the caller
 * to check first.
 */
#include "frame/SelectionReader.hpp"

#include "ACAPI.hpp"
#include "GS/Memory.hpp"

SelectionRead ReadSelection(bool ignorePartialSelection)
{
    SelectionRead selection;
    API_SelectionInfo info;
    selection.error = ACAPI_Selection_Get(&info, &selection.entries, true, ignorePartialSelection);
    const GS::HandleOwner marquee(info.marquee);
    selection.type = info.typeID;
    return selection;
}
