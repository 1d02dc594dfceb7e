#include "frame/SelectionReader.hpp"

#include "ACAPI.hpp"
#include "GS/Memory.hpp"

SelectionRead ReadSelection()
{
    SelectionRead selection;
    API_SelectionInfo info;
    selection.error = ACAPI_Selection_Get(&info, &selection.entries, true, true);
    const GS::HandleOwner marquee(info.marquee);
    selection.type = info.typeID;
    return selection;
}
