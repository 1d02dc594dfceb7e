// The selection: what the user selected, in order, and the element heads behind its entries.

#include <algorithm>

#include "GS/Memory.hpp"
#include "Services.hpp"
#include "api/ServiceCodes.hpp"

namespace Host {
namespace {

// Must not be 0, because the NTOE service refuses entries whose neigID is 0.
constexpr Int32 kElementNeig = 1;

// An element whose layer is not found counts as editable.
bool IsEditable(const Model::Project& project, const Model::Element& element)
{
    const Model::Layer* layer = project.FindLayer(element.head.layer);
    return layer == nullptr || (layer->flags & Model::kLayerLocked) == 0;
}

bool IsPartlySelected(const Model::Project& project, const API_Guid& guid)
{
    return std::find(project.partlySelected.begin(), project.partlySelected.end(), guid) !=
           project.partlySelected.end();
}

// Returns the selected elements in selection order, leaving out those no longer in the project and
// those the two flags exclude. selNeigs may be null when only the summary is wanted.
GSErrCode GetSelection(UInt64 context, API_SelectionInfo* selectionInfo, GS::Array<API_Neig>* selNeigs,
                       bool onlyEditable, bool ignorePartialSelection, Int32)
{
    if (const GSErrCode error = EnterService("ACAPI_Selection_Get", context))
        return error;
    if (selectionInfo == nullptr)
        return APIERR_BADPARS;
    Model::Project& project = Application::Current().Project();
    GS::Array<API_Neig> entries;
    for (const API_Guid& guid : project.selection) {
        const Model::Element* element = project.FindElement(guid);
        if (element != nullptr && (!onlyEditable || IsEditable(project, *element)) &&
            (!ignorePartialSelection || !IsPartlySelected(project, guid)))
            entries.push_back({kElementNeig, guid});
    }
    *selectionInfo = {};
    // The summary has been reset by now, but the caller's selNeigs is left untouched.
    if (entries.empty())
        return APIERR_NOSEL;
    selectionInfo->typeID = API_SelElems;
    selectionInfo->sel_nElem = static_cast<Int32>(entries.size());
    // Each successful call allocates a new handle and keeps no copy of it, so releasing it falls
    // to the caller.
    selectionInfo->marquee = BMAllocateHandle(0, 0, 0);
    if (selNeigs != nullptr)
        *selNeigs = std::move(entries);
    return NoError;
}

// Adding appends in the given order and skips unknown elements and those already selected.
// Removing skips the ones that are not selected.
GSErrCode SelectElements(UInt64 context, const GS::Array<API_Neig>* selNeigs, bool add)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_Select", context))
        return error;
    if (selNeigs == nullptr)
        return APIERR_BADPARS;
    Application& host = Application::Current();
    auto& selection = host.Project().selection;
    // An empty list with add false means deselect everything; with add true it changes nothing.
    if (selNeigs->empty() && !add) {
        selection.clear();
        host.Project().partlySelected.clear();
    } else {
        for (const API_Neig& neig : *selNeigs) {
            const auto found = std::find(selection.begin(), selection.end(), neig.guid);
            if (add && found == selection.end() && host.Project().FindElement(neig.guid) != nullptr)
                selection.push_back(neig.guid);
            else if (!add && found != selection.end())
                selection.erase(found);
        }
    }
    // Comes after the edits so that the handler sees the new selection. It is called even when the
    // selection stayed the same.
    NotifySelectionChange(host);
    return NoError;
}

GSErrCode Goodies(UInt64 context, API_ServiceCode code, void* par1, void* par2)
{
    if (const GSErrCode error = EnterService("ACAPI_Goodies", context))
        return error;
    switch (code) {
    // Copies the head of the element behind a selection entry; a null pointer, a neigID of 0 or an
    // unknown element is refused.
    case GoodiesCode::NTOE: {
        const auto* neig = static_cast<const API_Neig*>(par1);
        auto* head = static_cast<API_Elem_Head*>(par2);
        if (neig == nullptr || head == nullptr)
            return APIERR_BADPARS;
        const Model::Element* element = Application::Current().Project().FindElement(neig->guid);
        if (neig->neigID == 0 || element == nullptr)
            return APIERR_BADPARS;
        *head = element->head;
        return NoError;
    }
    case GoodiesCode::RPAS:
        return RunParameterScriptService(par1, par2);
    default:
        return APIERR_BADPARS;
    }
}

}  // namespace

// Passes only the first selected entry, or a default one when nothing is selected. The handler
// gets the address of a local copy, which is valid only during the call.
void NotifySelectionChange(Application& host)
{
    APISelectionChangeHandlerProc* handler = host.AddOn().selectionHandler;
    if (handler == nullptr)
        return;
    API_Neig first;
    const auto& selection = host.Project().selection;
    if (!selection.empty())
        first = {kElementNeig, selection.front()};
    handler(&first);
}

void InstallSelectionServices(API_HostFunctionTable& table)
{
    table.getSelection = GetSelection;
    table.selectElements = SelectElements;
    table.goodies = Goodies;
}

}  // namespace Host
