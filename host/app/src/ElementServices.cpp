// Elements: their records, memos and parameters, and the parameter scripts of objects.

#include <algorithm>
#include <cstring>

#include "GS/Guid.hpp"
#include "HostElementRecords.hpp"
#include "MaskFields.hpp"
#include "Model/Guids.hpp"
#include "Model/ModelRange.hpp"
#include "ParameterRecords.hpp"
#include "Services.hpp"
#include "api/ServiceCodes.hpp"

namespace Host {
namespace {

bool IsLayerLocked(const Model::Layer& layer) { return (layer.flags & Model::kLayerLocked) != 0; }

// An element whose layer the project does not find counts as unlocked.
bool IsLocked(const Model::Element& element)
{
    const Model::Layer* layer = Application::Current().Project().FindLayer(element.head.layer);
    return layer != nullptr && IsLayerLocked(*layer);
}

std::string GuidText(const API_Guid& guid) { return GS::Guid(guid).ToUniString().ToUtf8(); }

// Notes a change of an element, "<what> <its GUID> <how>"; the text is made only when it is recorded.
void NoteElementChange(const Application& host, const char* what, const API_Guid& element, const char* how)
{
    // NoteModelChange makes the same test for its other callers; testing here as well spares
    // building the GUID text inside an undoable command.
    if (!host.InUndoableCommand())
        NoteModelChange(host, std::string(what) + " " + GuidText(element) + " " + how);
}

// Takes one field of the record when the mask marks it.
template <class Field, class Target>
void TakeIfMarked(const Field& mark, const Field& value, Target& target)
{
    if (IsMarked(mark))
        target = value;
}

// The fields a change takes: every field without a mask, else those the mask marks.
const API_Element& MarksOf(const API_Element* mask)
{
    // Filling every byte with 0xFF makes each field count as marked whatever its type, so a
    // missing mask needs no branch of its own in the code that takes fields. It is built once, on
    // first use.
    static const API_Element everyField = [] {
        API_Element marks;
        std::memset(static_cast<void*>(&marks), 0xFF, sizeof marks);
        return marks;
    }();
    return mask != nullptr ? *mask : everyField;
}

// Whether the values that place the object, of those the change takes, lie within the model's range.
bool PlacesInModelRange(const API_Element& record, const API_Element* mask)
{
    // An unmarked value is not checked, because it will not be taken: with a mask that marks only
    // the level, a position out of range in the record does not matter. The angle is not part of
    // this test.
    const API_Element& marks = MarksOf(mask);
    const auto inRange = [](const auto& mark, double value) { return !IsMarked(mark) || Model::InModelRange(value); };
    return (!IsMarked(marks.object.pos) || Model::InModelRange(record.object.pos)) &&
           inRange(marks.object.level, record.object.level) && inRange(marks.object.a, record.object.a) &&
           inRange(marks.object.b, record.object.b);
}

// Takes the record's head and object fields, except the library part, into the element (MarksOf).
void TakeRecord(const API_Element& record, const API_Element* mask, Model::Element& element)
{
    const API_Element& marks = MarksOf(mask);
    Model::PlacedObject& object = element.object;
    TakeIfMarked(marks.header.layer, record.header.layer, element.head.layer);
    TakeIfMarked(marks.header.floorInd, record.header.floorInd, element.head.floorInd);
    TakeIfMarked(marks.header.groupGuid, record.header.groupGuid, element.head.groupGuid);
    TakeIfMarked(marks.object.pos, record.object.pos, object.position);
    TakeIfMarked(marks.object.level, record.object.level, object.level);
    TakeIfMarked(marks.object.angle, record.object.angle, object.angle);
    TakeIfMarked(marks.object.reflected, record.object.reflected, object.mirrored);
    TakeIfMarked(marks.object.a, record.object.a, object.a);
    TakeIfMarked(marks.object.b, record.object.b, object.b);
}

// Takes the memo parts the mask chooses into the object. With withDel, a chosen part the memo does
// not hold is deleted. False, with the parameters as they were, when a number they would take is not
// finite.
bool TakeMemo(const API_ElementMemo* memo, UInt64 memoMask, bool withDel, const Model::Project& project,
              Model::Element& element)
{
    // The library part must already be set in the element, because CompleteParameters works on the
    // element as it stands. This part also comes before the info string, so a refusal returns
    // before the string is touched.
    if ((memoMask & APIMemoMask_AddPars) != 0) {
        if (memo != nullptr && memo->params != nullptr) {
            project.CompleteParameters(element);
            if (!ReadParameterHandle(memo->params, element.object.parameters))
                return false;
        } else if (withDel) {
            element.object.parameters.clear();
        }
    }
    // A null memo is treated like one that holds nothing: without withDel the ID stays, with
    // withDel it is cleared.
    if ((memoMask & APIMemoMask_ElemInfoString) != 0) {
        if (memo != nullptr && memo->elemInfoString != nullptr)
            element.elementId = memo->elemInfoString->Text();
        else if (withDel)
            element.elementId.clear();
    }
    return true;
}

// The values are given by position and must follow the field order of API_ObjectType. The object
// keeps its library part by unique ID, while the record carries an index, which is looked up
// afresh on each call.
API_ObjectType ObjectRecordOf(const Model::PlacedObject& object)
{
    return {Application::Current().Project().PartIndexOf(object),
            object.position,
            object.level,
            object.angle,
            object.mirrored,
            object.a,
            object.b};
}

GSErrCode ElementGet(UInt64 context, API_Element* element)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_Get", context))
        return error;
    if (element == nullptr)
        return APIERR_BADPARS;
    // Only the GUID of the incoming record is read. It has to be used before the record is
    // cleared, and an unknown GUID leaves the record as it was passed.
    const Model::Element* found = ElementInCurrentDatabase(element->header.guid);
    if (found == nullptr)
        return APIERR_BADID;
    *element = {};
    element->header = found->head;
    if (found->head.typeID == API_ObjectID)
        element->object = ObjectRecordOf(found->object);
    FillHostElementRecord(*found, *element);
    return NoError;
}

// Frees what the memo holds, not the memo itself, which stays the caller's. Setting the string
// pointer to null lets the same memo be disposed again without deleting the string twice.
GSErrCode DisposeMemo(API_ElementMemo* memo)
{
    DisposeParameterHandle(&memo->params);
    delete memo->elemInfoString;
    memo->elemInfoString = nullptr;
    DisposeHostElementMemo(*memo);
    return NoError;
}

// The memo is cleared without freeing what it held, so a memo in use must be disposed before it is
// passed in again. The parts filled in here belong to the caller until DisposeElemMemoHdls takes
// them back.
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
    // Asking for parameters of an element that is not an object is no error; params simply stays
    // null here.
    if ((mask & APIMemoMask_AddPars) != 0 && element->head.typeID == API_ObjectID) {
        Application& host = Application::Current();
        Model::ParameterList scratch;
        memo->params = NewParameterHandle(host.Project().ReadParameters(*element, scratch));
        if (memo->params == nullptr)
            return APIERR_GENERAL;
        // An optional hook, so it is tested before the call; when set, it gets the new handle
        // before the caller does.
        if (host.handOutParameters)
            host.handOutParameters(memo->params);
    }
    // Made even when the element's ID is empty, so a pointer that is not null does not mean there
    // is text.
    if ((mask & APIMemoMask_ElemInfoString) != 0)
        memo->elemInfoString = new GS::UniString(element->elementId);
    return FillHostElementMemo(*element, mask, *memo);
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
// whatever the mask says. An object whose list would take a number that is not finite keeps its list.
GSErrCode ElementChangeParameters(UInt64 context, const API_Elem_Head* heads, Int32 count, const API_Element*,
                                  const API_ElementMemo* memo, const API_Element*)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_ChangeParameters", context))
        return error;
    // The parameter handle is required even when count is 0, while a count of 0 with valid
    // pointers does nothing and answers NoError.
    if (heads == nullptr || count < 0 || memo == nullptr || memo->params == nullptr)
        return APIERR_BADPARS;
    Application& host = Application::Current();
    GSErrCode result = NoError;
    // Each object is handled on its own, and the answer is the last error met. If the second of
    // three objects is locked, the first and third are still changed and the answer is
    // APIERR_REFUSEDCMD.
    for (Int32 i = 0; i < count; ++i) {
        Model::Element* element = ElementToChangeInCurrentDatabase(heads[i].guid);
        if (element == nullptr || element->head.typeID != API_ObjectID) {
            result = APIERR_BADID;
            continue;
        }
        if (IsLocked(*element)) {
            result = APIERR_REFUSEDCMD;
            continue;
        }
        host.Project().CompleteParameters(*element);
        if (!ReadParameterHandle(memo->params, element->object.parameters)) {
            result = APIERR_BADPARS;
            continue;
        }
        NoteElementChange(host, "parameters of", element->head.guid, "changed");
        // The new values are already in the list, so a script error is reported but does not take
        // them back, and the loop goes on with the next object.
        if (const GSErrCode scriptError = RunPartScript(host, *element))
            result = scriptError;
    }
    return result;
}

GSErrCode ElementChange(UInt64 context, API_Element* element, const API_Element* mask, const API_ElementMemo* memo,
                        UInt64 memoMask, bool withDel)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_Change", context))
        return error;
    if (element == nullptr)
        return APIERR_BADPARS;
    Application& host = Application::Current();
    Model::Project& project = host.Project();
    Model::Element* target = ElementToChangeInCurrentDatabase(element->header.guid);
    if (target == nullptr || target->head.typeID != API_ObjectID)
        return APIERR_BADID;
    // The library part changes only when a mask marks libInd; without a mask it stays. An index
    // that leads to no part is refused here, before anything is written.
    const bool changesPart = mask != nullptr && IsMarked(mask->object.libInd);
    const Model::LibraryPart* part = changesPart ? project.LibraryPartAt(element->object.libInd) : nullptr;
    if (changesPart && part == nullptr)
        return APIERR_BADID;
    const bool changesLayer = mask != nullptr && IsMarked(mask->header.layer);
    const Model::Layer* newLayer = changesLayer ? project.FindLayer(element->header.layer) : nullptr;
    if (changesLayer && newLayer == nullptr)
        return APIERR_BADPARS;
    // An object on a locked layer cannot be changed, and a mask that marks the layer cannot move
    // it onto a locked one.
    if (IsLocked(*target) || (newLayer != nullptr && IsLayerLocked(*newLayer)))
        return APIERR_REFUSEDCMD;
    if (!PlacesInModelRange(*element, mask))
        return APIERR_BADPARS;

    // Made on a copy, so that a memo refused leaves the element as it was.
    Model::Element changed = *target;
    // The order matters: the record first, then the new library part, then the memo, so that
    // TakeMemo completes the parameters of the part the object will have.
    TakeRecord(*element, mask, changed);
    if (part != nullptr)
        changed.object.libraryPart = part->uniqueId;
    if (!TakeMemo(memo, memoMask, withDel, project, changed))
        return APIERR_BADPARS;
    *target = std::move(changed);
    // The pointer still leads to the project's element, since the copy was moved into it and not
    // put in its place. From here on the change stands, even if the script then returns an error.
    NoteElementChange(host, "element", target->head.guid, "changed");
    return RunPartScript(host, *target);
}

GSErrCode ElementGetDefaults(UInt64 context, API_Element* element, API_ElementMemo* memo)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_GetDefaults", context))
        return error;
    // The type is the one input read from the record, and it is checked before the record is
    // cleared. Only the object tool has defaults here.
    if (element == nullptr || element->header.typeID != API_ObjectID)
        return APIERR_BADPARS;
    const Model::Project& project = Application::Current().Project();
    const Model::ObjectToolDefaults& defaults = project.objectDefaults;
    *element = {};
    element->header.typeID = API_ObjectID;
    element->header.layer = defaults.layer;
    // The story is the project's current one and not a stored default.
    element->header.floorInd = project.currentStory;
    element->object = ObjectRecordOf(defaults.object);
    if (memo == nullptr)
        return NoError;
    *memo = {};
    // ParametersOf takes an element, so the defaults are copied into a temporary one and the
    // project's own stay untouched. If the handle cannot be made, the element record is already
    // filled although the answer is APIERR_GENERAL.
    Model::Element tool;
    tool.object = defaults.object;
    memo->params = NewParameterHandle(project.ParametersOf(tool));
    return memo->params == nullptr ? APIERR_GENERAL : NoError;
}

GSErrCode ElementCreate(UInt64 context, API_Element* element, const API_ElementMemo* memo)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_Create", context))
        return error;
    if (element == nullptr || element->header.typeID != API_ObjectID)
        return APIERR_BADPARS;
    Application& host = Application::Current();
    Model::Project& project = host.Project();
    // The part, layer and range checks, and the memo below, come before AddElement, so a refused
    // creation adds nothing to the project.
    const Model::LibraryPart* part = project.LibraryPartAt(element->object.libInd);
    if (part == nullptr)
        return APIERR_BADID;
    const Model::Layer* layer = project.FindLayer(element->header.layer);
    if (layer == nullptr)
        return APIERR_BADPARS;
    if (IsLayerLocked(*layer))
        return APIERR_REFUSEDCMD;
    if (!PlacesInModelRange(*element, nullptr))
        return APIERR_BADPARS;

    Model::Element created;
    // The GUID is a new one; whatever the caller's record holds there is ignored. The zeros and
    // the empty group are only fillers, because TakeRecord without a mask overwrites layer, story
    // and group.
    created.head = {API_ObjectID, Model::NewGuid(), 0, 0, {}};
    created.database = project.currentDatabase;
    TakeRecord(*element, nullptr, created);
    created.object.libraryPart = part->uniqueId;
    // All memo parts are taken if present. A null memo is allowed and leaves the ID empty and the
    // parameters to be completed by RunPartScript.
    if (!TakeMemo(memo, APIMemoMask_All, false, project, created))
        return APIERR_BADPARS;
    // From here on the element in the project must be used, since created has been moved from.
    Model::Element& placed = host.AddElement(std::move(created));
    // Written before the script runs, so the caller can find the new element even when the
    // script's error is what the service returns.
    element->header.guid = placed.head.guid;
    NoteElementChange(host, "element", placed.head.guid, "created");
    return RunPartScript(host, placed);
}

}  // namespace

void NoteModelChange(const Application& host, const std::string& change)
{
    if (!host.InUndoableCommand())
        Runtime::Get().journal.Record("model", change + " outside an undoable command");
}

// An element of another database is treated as if it did not exist, which is why services answer
// APIERR_BADID for it.
const Model::Element* ElementInCurrentDatabase(const API_Guid& guid)
{
    const Model::Project& project = Application::Current().Project();
    const Model::Element* element = project.FindElement(guid);
    return element != nullptr && element->database == project.currentDatabase ? element : nullptr;
}

// Checks with the read-only lookup first, so ElementToChange is not called for an element that is
// unknown or lies in another database.
Model::Element* ElementToChangeInCurrentDatabase(const API_Guid& guid)
{
    Application& host = Application::Current();
    if (ElementInCurrentDatabase(guid) == nullptr)
        return nullptr;
    return host.ElementToChange(guid);
}

// Completes the object's parameters before the script sees them, and does so even when the part
// has no script. A part without a script is a success, whereas a script name that finds nothing is
// APIERR_GENERAL.
GSErrCode RunPartScript(Application& host, Model::Element& object)
{
    const Model::Project& project = host.Project();
    const Model::LibraryPart* part = project.LibraryPartAt(project.PartIndexOf(object.object));
    if (part == nullptr)
        return APIERR_BADID;
    project.CompleteParameters(object);
    // An injected fault takes the place of the script's result. It is asked for before the test
    // for an empty script, so it also reaches parts that have none.
    if (const GSErrCode injected = Runtime::Get().faults.Trip("ParameterScript"))
        return injected;
    if (part->script.empty())
        return NoError;
    const ParameterScript* script = host.Scripts().Find(part->script);
    return script == nullptr ? APIERR_GENERAL : (*script)(object.object);
}

// Both arguments come untyped, so the caller must pass an API_Elem_Head and a UInt32. The null
// tests stand before the option is read, and any option but RunParameterScriptOption is
// APIERR_BADPARS.
GSErrCode RunParameterScriptService(void* head, void* option)
{
    const auto* elementHead = static_cast<const API_Elem_Head*>(head);
    if (elementHead == nullptr || option == nullptr ||
        *static_cast<const UInt32*>(option) != GoodiesCode::RunParameterScriptOption)
        return APIERR_BADPARS;
    Model::Element* element = ElementToChangeInCurrentDatabase(elementHead->guid);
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
    table.elementChange = ElementChange;
    table.elementGetDefaults = ElementGetDefaults;
    table.elementCreate = ElementCreate;
}

}  // namespace Host
