#include "slabwall/ReinforcementCommand.hpp"

#include <optional>

#include "ACAPI.hpp"
#include "GS/Memory.hpp"
#include "frame/Report.hpp"
#include "slabwall/ReinforcementHost.hpp"
#include "slabwall/SlabWallMessages.hpp"

namespace {

Int16 SelectMessage(Int32 elementType)
{
    return elementType == API_SlabID ? SlabWallMessage::kSelectSlabs : SlabWallMessage::kSelectWalls;
}

// The selected hosts in selection order; nothing when the command must end (a message has said why
// where there is one).
std::optional<GS::Array<API_Guid>> SelectedHosts(Int32 elementType)
{
    API_SelectionInfo info;
    GS::Array<API_Neig> selection;
    const GSErrCode error = ACAPI_Selection_Get(&info, &selection, true, false);
    const GS::HandleOwner marquee(info.marquee);
    if (error != NoError && error != APIERR_NOSEL)
        return std::nullopt;
    if (error == APIERR_NOSEL || selection.empty()) {
        ReportMessage(SelectMessage(elementType));
        return std::nullopt;
    }
    GS::Array<API_Guid> hosts;
    for (const API_Neig& neig : selection) {
        API_Elem_Head head;
        if (ACAPI_Goodies(GoodiesCode::NTOE, const_cast<API_Neig*>(&neig), &head) != NoError)
            break;
        if (head.typeID != elementType) {
            ReportMessage(SelectMessage(elementType));
            return std::nullopt;
        }
        const API_Guid host = GetReinforcementHost(neig, elementType);
        if (host == APINULLGuid)
            return std::nullopt;
        hosts.push_back(host);
    }
    return hosts;
}

}  // namespace

void ReinforceSelectedElements(Int32 elementType, const std::function<void()>& switchSelectionRowsOff)
{
    const std::optional<GS::Array<API_Guid>> hosts = SelectedHosts(elementType);
    if (!hosts || hosts->empty())
        return;
    ACAPI_Element_Select({}, false);
    switchSelectionRowsOff();
    DefineReinforcementLayers(*hosts, elementType == API_SlabID);
    ACAPI_Interface(InterfaceCode::HGEL);
}
