#include "slabwall/ReinforcementCommand.hpp"

#include <optional>

#include "ACAPI.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/Report.hpp"
#include "frame/SelectionReader.hpp"
#include "slabwall/ReinforcementHost.hpp"
#include "slabwall/ReinforcementLayerDefinition.hpp"

namespace {

Int16 SelectMessage(Int32 elementType)
{
    return elementType == API_SlabID ? MessageEntry::kSelectSlabs : MessageEntry::kSelectWalls;
}

// The selected hosts in selection order; nothing when the command must end (a message has said why
// where there is one).
std::optional<GS::Array<API_Guid>> SelectedHosts(Int32 elementType)
{
    const SelectionRead selection = ReadSelection();
    if (selection.error != NoError && selection.error != APIERR_NOSEL)
        return std::nullopt;
    if (selection.error == APIERR_NOSEL || selection.entries.empty()) {
        ReportMessage(SelectMessage(elementType));
        return std::nullopt;
    }
    GS::Array<API_Guid> hosts;
    for (const API_Neig& neig : selection.entries) {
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
    // No wall stays highlighted after the run: a removal the host refuses is asked for once more.
    if (ACAPI_Interface(InterfaceCode::HGEL) != NoError)
        ACAPI_Interface(InterfaceCode::HGEL);
}
