// The object tool's settings: the settings dialog the user answers, and the add-on's change of the
// tool's defaults.

#include "MaskFields.hpp"
#include "ParameterRecords.hpp"
#include "Services.hpp"

namespace Host {
namespace {

// The part the user names in the dialog: by unique ID, else by name, in library order.
const Model::LibraryPart* ChosenPart(const Model::Project& project, const std::string& named)
{
    // A search that finds nothing gives an index for which LibraryPartAt answers null, so the
    // lookup falls through to the names. Where parts share a name, the first one in library order
    // wins.
    if (const Model::LibraryPart* byId = project.LibraryPartAt(project.SearchLibraryPart(named)))
        return byId;
    for (const Model::Library& library : project.libraries) {
        for (const Model::LibraryPart& part : library.parts) {
            if (part.name == named)
                return &part;
        }
    }
    return nullptr;
}

// The part's name for the journal. The ID is looked up again on each call, so an object whose part
// is in no library yields "no part" rather than a null access.
std::string PartName(const Model::Project& project, const Model::PlacedObject& object)
{
    const Model::LibraryPart* part = project.LibraryPartAt(project.SearchLibraryPart(object.libraryPart));
    return part != nullptr ? part->name : "no part";
}

// A number goes into a number parameter, a text into a text one; false for any other pair.
bool SetValue(Model::Parameter& parameter, const std::variant<double, std::u16string>& value)
{
    // Array parameters are refused for either kind of value, as the answer can carry only a number
    // or a text.
    if (std::holds_alternative<double>(value) && std::holds_alternative<double>(parameter.value)) {
        parameter.value = std::get<double>(value);
        return true;
    }
    if (std::holds_alternative<std::u16string>(value) && std::holds_alternative<std::u16string>(parameter.value)) {
        parameter.value = std::get<std::u16string>(value);
        return true;
    }
    return false;
}

}  // namespace

// Plays the settings dialog for the object tool with an answer prepared beforehand. It edits a
// copy of the defaults and stores it in the last step, so a cancelled dialog, an unknown part or a
// value that does not fit leaves the tool as it was.
GSErrCode ObjectSettingsService(const void* type)
{
    if (type == nullptr || *static_cast<const API_ElemTypeID*>(type) != API_ObjectID)
        return APIERR_BADPARS;
    auto& runtime = Runtime::Get();
    Model::Project& project = Application::Current().Project();
    Model::ObjectToolDefaults& defaults = project.objectDefaults;
    runtime.journal.Record("dialog", "object settings of the object tool: " + PartName(project, defaults.object));
    // A missing answer ends as a general error, which callers can tell from APIERR_CANCEL, the
    // user's own cancelling.
    const auto answer = runtime.user.Take<ObjectSettingsAnswer>("object settings dialog");
    if (!answer)
        return APIERR_GENERAL;
    if (answer->cancel) {
        runtime.journal.Record("dialog", "object settings cancelled");
        return APIERR_CANCEL;
    }
    // ParametersOf takes an element, so the tool's object is wrapped in an otherwise empty one.
    Model::Element tool;
    tool.object = defaults.object;
    if (answer->part) {
        const Model::LibraryPart* part = ChosenPart(project, *answer->part);
        if (part == nullptr) {
            runtime.journal.Record("unanswered", "object settings dialog offers no part " + *answer->part);
            return APIERR_GENERAL;
        }
        // Another part starts from its own defaults; the tool's own part keeps its settings.
        if (part->uniqueId != defaults.object.libraryPart)
            tool.object = {part->uniqueId,
                           {},
                           defaults.object.position,
                           defaults.object.level,
                           defaults.object.angle,
                           defaults.object.mirrored,
                           part->a,
                           part->b};
    }
    // Read once the part is settled, so that the answer's names are looked up among the parameters
    // of the chosen part, not the previous one.
    Model::ParameterList parameters = project.ParametersOf(tool);
    for (const auto& [name, value] : answer->parameters) {
        Model::Parameter* parameter = Model::FindParameter(parameters, name);
        if (parameter == nullptr || !SetValue(*parameter, value)) {
            runtime.journal.Record("unanswered", "object settings dialog has no such value for " + name);
            return APIERR_GENERAL;
        }
    }
    tool.object.parameters = std::move(parameters);
    defaults.object = std::move(tool.object);
    runtime.journal.Record("dialog", "object settings OK: " + PartName(project, defaults.object));
    return NoError;
}

namespace {

// Takes the library part, a and b from the element where the mask marks them, or all three when
// there is no mask, and the parameters from the memo. Other fields of the element are ignored. The
// changes gather in a copy that is stored only after each check has passed.
GSErrCode ElementChangeDefaults(UInt64 context, API_Element* element, API_ElementMemo* memo, const API_Element* mask)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_ChangeDefaults", context))
        return error;
    if (element == nullptr || element->header.typeID != API_ObjectID)
        return APIERR_BADPARS;
    Model::Project& project = Application::Current().Project();
    Model::PlacedObject changed = project.objectDefaults.object;
    if (mask == nullptr || IsMarked(mask->object.libInd)) {
        const Model::LibraryPart* part = project.LibraryPartAt(element->object.libInd);
        if (part == nullptr)
            return APIERR_BADID;
        // Must compare before the ID is overwritten below. Values set for the old part are
        // dropped; the same part given again keeps them.
        if (part->uniqueId != changed.libraryPart)
            changed.parameters.clear();
        changed.libraryPart = part->uniqueId;
    }
    // The new part's own a and b are not fetched here, unlike in the dialog: with only libInd
    // marked, the tool keeps its previous a and b.
    if (mask == nullptr || IsMarked(mask->object.a))
        changed.a = element->object.a;
    if (mask == nullptr || IsMarked(mask->object.b))
        changed.b = element->object.b;
    // The mask has no say over the parameters; a memo that has them is enough. The list is made
    // from the changed object, so the records are matched by name against the new part's
    // parameters.
    if (memo != nullptr && memo->params != nullptr) {
        Model::Element tool;
        tool.object = changed;
        changed.parameters = project.ParametersOf(tool);
        if (!ReadParameterHandle(memo->params, changed.parameters))
            return APIERR_BADPARS;
    }
    project.objectDefaults.object = std::move(changed);
    return NoError;
}

}  // namespace

void InstallObjectSettingsServices(API_HostFunctionTable& table)
{
    table.elementChangeDefaults = ElementChangeDefaults;
}

}  // namespace Host
