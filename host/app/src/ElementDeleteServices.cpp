// Deleting elements at the add-on's request.

#include "ElementRemoval.hpp"
#include "GS/Guid.hpp"
#include "Services.hpp"

namespace Host {
namespace {

// A layer index the project does not find counts as unlocked, so such an element can still be
// deleted.
bool IsOnLockedLayer(const Model::Project& project, const Model::Element& element)
{
    const Model::Layer* layer = project.FindLayer(element.head.layer);
    return layer != nullptr && (layer->flags & Model::kLayerLocked) != 0;
}

// Deletes what it can; answers the last refusal.
GSErrCode ElementDelete(UInt64 context, API_Elem_Head** heads, Int32 count)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_Delete", context))
        return error;
    if (heads == nullptr || count < 0)
        return APIERR_BADPARS;
    Application& host = Application::Current();
    GSErrCode result = NoError;
    for (Int32 i = 0; i < count; ++i) {
        // Copied out of the handle because the element is gone after RemoveElement, while the
        // journal text still needs its GUID.
        const API_Guid guid = (*heads)[i].guid;
        const Model::Element* element = ElementInCurrentDatabase(guid);
        // A refusal does not end the loop, and a later success does not reset the result. With an
        // unknown, a locked and a deletable element in that order, the third is deleted and the
        // answer is APIERR_REFUSEDCMD. A window listed after its own wall is already gone with it
        // and answers APIERR_BADID.
        if (element == nullptr) {
            result = APIERR_BADID;
            continue;
        }
        if (IsOnLockedLayer(host.Project(), *element)) {
            result = APIERR_REFUSEDCMD;
            continue;
        }
        RemoveElement(host, guid);
        if (!host.InUndoableCommand())
            Runtime::Get().journal.Record(
                "model", "element " + GS::Guid(guid).ToUniString().ToUtf8() + " deleted outside an undoable command");
    }
    return result;
}

}  // namespace

void InstallElementDeleteServices(API_HostFunctionTable& table) { table.elementDelete = ElementDelete; }

}  // namespace Host
