// Elements: their records, memos and parameters, and the parameter scripts of objects.

#include "GS/Guid.hpp"
#include "ParameterRecords.hpp"
#include "Services.hpp"

namespace Host {
namespace {

bool IsLocked(const Model::Element& element)
{
    const Model::Layer* layer = Application::Current().Project().FindLayer(element.head.layer);
    return layer != nullptr && (layer->flags & Model::kLayerLocked) != 0;
}

std::string GuidText(const API_Guid& guid) { return GS::Guid(guid).ToUniString().ToUtf8(); }

GSErrCode ElementGet(UInt64 context, API_Element* element)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_Get", context))
        return error;
    if (element == nullptr)
        return APIERR_BADPARS;
    const Model::Element* found = ElementInCurrentDatabase(element->header.guid);
    if (found == nullptr)
        return APIERR_BADID;
    *element = {};
    element->header = found->head;
    if (found->head.typeID == API_ObjectID) {
        const Model::PlacedObject& object = found->object;
        element->object = {Application::Current().Project().SearchLibraryPart(object.libraryPart),
                           object.position,
                           object.level,
                           object.angle,
                           object.mirrored,
                           object.a,
                           object.b};
    }
    return NoError;
}

GSErrCode DisposeMemo(API_ElementMemo* memo)
{
    DisposeParameterHandle(&memo->params);
    delete memo->elemInfoString;
    memo->elemInfoString = nullptr;
    return NoError;
}

GSErrCode ElementGetMemo(UInt64 context, const API_Guid* guid, API_ElementMemo* memo, UInt64 mask)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_GetMemo", context))
        return error;
    if (guid == nullptr || memo == nullptr)
        return APIERR_BADPARS;
    *memo = {};
    const Model::Element* element = ElementInCurrentDatabase(*guid);
    if (element == nullptr)
        return APIERR_BADID;
    if ((mask & APIMemoMask_AddPars) != 0 && element->head.typeID == API_ObjectID) {
        memo->params = NewParameterHandle(Application::Current().Project().ParametersOf(*element));
        if (memo->params == nullptr)
            return APIERR_GENERAL;
    }
    if ((mask & APIMemoMask_ElemInfoString) != 0)
        memo->elemInfoString = new GS::UniString(element->elementId);
    return NoError;
}

GSErrCode DisposeElemMemoHdls(UInt64 context, API_ElementMemo* memo)
{
    if (const GSErrCode error = EnterService("ACAPI_DisposeElemMemoHdls", context))
        return error;
    if (memo == nullptr)
        return APIERR_BADPARS;
    return DisposeMemo(memo);
}

// The element record and the mask are not looked at: a parameter change writes the parameter list
// whatever the mask says.
GSErrCode ElementChangeParameters(UInt64 context, const API_Elem_Head* heads, Int32 count, const API_Element*,
                                  const API_ElementMemo* memo, const API_Element*)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_ChangeParameters", context))
        return error;
    if (heads == nullptr || count < 0 || memo == nullptr || memo->params == nullptr)
        return APIERR_BADPARS;
    Application& host = Application::Current();
    GSErrCode result = NoError;
    for (Int32 i = 0; i < count; ++i) {
        Model::Element* element = ElementInCurrentDatabase(heads[i].guid);
        if (element == nullptr || element->head.typeID != API_ObjectID) {
            result = APIERR_BADID;
            continue;
        }
        if (IsLocked(*element)) {
            result = APIERR_REFUSEDCMD;
            continue;
        }
        element->object.parameters = host.Project().ParametersOf(*element);
        ReadParameterHandle(memo->params, element->object.parameters);
        if (!host.InUndoableCommand())
            Runtime::Get().journal.Record(
                "model", "parameters of " + GuidText(element->head.guid) + " changed outside an undoable command");
        if (const GSErrCode scriptError = RunPartScript(host, *element))
            result = scriptError;
    }
    return result;
}

}  // namespace

Model::Element* ElementInCurrentDatabase(const API_Guid& guid)
{
    Model::Project& project = Application::Current().Project();
    Model::Element* element = project.FindElement(guid);
    return element != nullptr && element->database == project.currentDatabase ? element : nullptr;
}

GSErrCode RunPartScript(Application& host, Model::Element& object)
{
    const Model::Project& project = host.Project();
    const Model::LibraryPart* part = project.LibraryPartAt(project.SearchLibraryPart(object.object.libraryPart));
    if (part == nullptr)
        return APIERR_BADID;
    object.object.parameters = project.ParametersOf(object);
    if (const GSErrCode injected = Runtime::Get().faults.Trip("ParameterScript"))
        return injected;
    if (part->script.empty())
        return NoError;
    const ParameterScript* script = host.Scripts().Find(part->script);
    return script == nullptr ? APIERR_GENERAL : (*script)(object.object);
}

GSErrCode RunParameterScriptService(void* head, void* option)
{
    const auto* elementHead = static_cast<const API_Elem_Head*>(head);
    if (elementHead == nullptr || option == nullptr)
        return APIERR_BADPARS;
    Model::Element* element = ElementInCurrentDatabase(elementHead->guid);
    if (element == nullptr || element->head.typeID != API_ObjectID)
        return APIERR_BADID;
    return RunPartScript(Application::Current(), *element);
}

void InstallElementServices(API_HostFunctionTable& table)
{
    table.elementGet = ElementGet;
    table.elementGetMemo = ElementGetMemo;
    table.disposeElemMemoHdls = DisposeElemMemoHdls;
    table.elementChangeParameters = ElementChangeParameters;
}

}  // namespace Host
