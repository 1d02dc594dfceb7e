/*
 * Keeps the one running host: its project, the element index, the undo history and the add-on it
 * has loaded. Connect trades the add-on's export record for the host's function table, Load then
 * takes it through its environment check, interface registration and initialization, and Unload
 * undoes this. The services in the table find the host through Current and check their caller with
 * EnterService. Element edits pass through ElementToChange, AddElement and RemoveElement, which
 * tell the index and the change record; RunUndoableCommand decides whether the recorded changes
 * become an undo step or are rolled back.
 */
#include "HostApp/Application.hpp"

#include <algorithm>
#include <cassert>
#include <string>

#include "Host/CodePage.hpp"
#include "Host/ResourceSet.hpp"
#include "HostApp/AddOnLibrary.hpp"
#include "HostApp/StatedRecord.hpp"
#include "Services.hpp"

namespace Host {
namespace {

// Set by the constructor and cleared by the destructor. The services are plain functions in a
// table and carry no host pointer, so they reach the host through this one.
Application* g_current = nullptr;

// The context value the host hands to its add-on with Initialize.
constexpr UInt64 kAddOnContext = 0x51A7C0DE00000001ull;

// The oldest function table this host still serves; the table is append-only, so every version from
// this one up to its own is a prefix of the host's table.
constexpr UInt32 kOldestServedFunctionTableVersion = 1;

std::string Hex(UInt32 value)
{
    // Room for "0x", eight hex digits and the terminator; 255 gives "0xFF".
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

// The size of the first export record, whose fields this host needs whole; the fields later versions
// appended are read when the record states them.
constexpr UInt32 kOldestExportRecordSize = sizeof(API_ExportRecord);

// The build's export record as far as this host knows it; throws when the record is shorter than the
// oldest one.
API_ExportRecord ReadExportRecord(const API_ExportRecord& stated)
{
    // The header is read by itself first, because a record shorter than the struct must be refused
    // before its fields are touched.
    const StatedHeader header = ReadStatedHeader(&stated);
    if (header.size < kOldestExportRecordSize)
        throw AddOnLoadError("its export record (version " + std::to_string(header.version) + ", " +
                             std::to_string(header.size) + " bytes) is shorter than the " +
                             std::to_string(kOldestExportRecordSize) + " bytes of the oldest record this host reads");
    return ReadUpToStatedSize<API_ExportRecord>(&stated);
}

// Throws when the build that handed over the record was made against a function table the host does
// not serve.
void CheckServable(const API_ExportRecord& record)
{
    // A build for a newer table could call entries this host's table does not have, so it is
    // refused at load and not at its first such call.
    if (record.functionTableVersion < kOldestServedFunctionTableVersion ||
        record.functionTableVersion > kFunctionTableVersion)
        throw AddOnLoadError("it was built for function table version " + std::to_string(record.functionTableVersion) +
                             "; this host serves versions " + std::to_string(kOldestServedFunctionTableVersion) +
                             " to " + std::to_string(kFunctionTableVersion));
}

// What a host left to the end of the process.
struct LeftToProcessEnd {
    Model::Project project;
    UndoHistory undo;
};

// Never destroyed, and reachable from here.
std::vector<LeftToProcessEnd>& LeftToProcessEndKeeper()
{
    // The static is only a reference, so the end of the process runs no destructor for the vector
    // behind it.
    static std::vector<LeftToProcessEnd>& kept = *new std::vector<LeftToProcessEnd>;
    return kept;
}

}  // namespace

// The fault is tripped even when the context is then refused, but a foreign context wins: the
// caller gets APIERR_GENERAL, whatever was injected. A service stops at any answer other than
// NoError.
GSErrCode EnterService(std::string_view service, UInt64 context)
{
    Application& host = Application::Current();
    const GSErrCode injected = Runtime::Get().faults.Trip(service);
    if (!host.AcceptsContext(context)) {
        Runtime::Get().journal.Record("error", std::string(service) + " called with a foreign context");
        return APIERR_GENERAL;
    }
    return injected;
}

// The table has to be complete here, since Connect hands it to the add-on as it stands. Version
// and size go in with it, so that the add-on can tell how far it reaches.
Application::Application()
{
    assert(g_current == nullptr && "one host at a time");
    g_current = this;
    Runtime::Get().Reset();
    table_.version = kFunctionTableVersion;
    table_.size = sizeof(API_HostFunctionTable);
    InstallFrameServices(table_);
    InstallEnvironmentServices(table_);
    InstallUndoServices(table_);
    InstallSelectionServices(table_);
    InstallInterfaceServices(table_);
    InstallAttributeServices(table_);
    InstallLibraryServices(table_);
    InstallElementServices(table_);
    InstallElementListServices(table_);
    InstallDatabaseServices(table_);
    InstallModel3DServices(table_);
    InstallPreferenceServices(table_);
    InstallAutomateServices(table_);
    InstallUserDataServices(table_);
    InstallElementLinkServices(table_);
    InstallElementRelationServices(table_);
    InstallElementDeleteServices(table_);
    InstallObjectSettingsServices(table_);
    IndexProject();
}

// The assignment replaces the whole project, so the index must be attached to the new one and
// built afresh; what it knew belongs to the old elements.
void Application::SetProject(Model::Project project)
{
    project_ = std::move(project);
    IndexProject();
}

void Application::IndexProject()
{
    project_.Listen(&index_);
    index_.Rebuild(project_);
}

// The add-on is unloaded while g_current is still set, because its closing callbacks and freeData
// may call services that look the host up.
Application::~Application()
{
    Unload();
    g_current = nullptr;
}

Application& Application::Current()
{
    assert(g_current != nullptr);
    return *g_current;
}

// Zero is accepted until Initialize has returned, as the add-on has no context value before that.
// During Initialize both zero and the new value pass; afterwards only the new one does.
bool Application::AcceptsContext(UInt64 context) const
{
    return context == context_ || (context == 0 && !addOn_.initialized);
}

// When the library cannot be opened the answer is false and an add-on loaded earlier stays,
// because the unloading happens later, in Connect.
bool Application::Load(const std::filesystem::path& file, Int32 applicationCode)
{
    std::unique_ptr<AddOnModule> module;
    try {
        module = std::make_unique<AddOnLibrary>(file);
    } catch (const AddOnLoadError& error) {
        Runtime::Get().journal.Record("load", "cannot load " + file.string() + ": " + error.what());
        return false;
    }
    return Load(std::move(module), applicationCode);
}

// Unloads the previous add-on first, then reads the export record, checks it and only then hands
// over the function table. Any AddOnLoadError on the way ends in the same place: it is journaled
// and the half-filled state is dropped, library included.
bool Application::Connect(std::unique_ptr<AddOnModule> module)
{
    Unload();
    auto& journal = Runtime::Get().journal;
    // Taken before the module is moved away, since the catch block still needs the name.
    const std::string name = module->File().filename().string();
    try {
        addOn_.library = std::move(module);
        const API_ExportRecord* stated = nullptr;
        if (addOn_.library->GetExportedFuncAddrs(stated) != NoError || stated == nullptr)
            throw AddOnLoadError("the export record cannot be read");
        addOn_.exports = ReadExportRecord(*stated);
        CheckServable(addOn_.exports);
        addOn_.resources = addOn_.library->ResourceModule();
        journal.Record("load", name + " built for host version " + Hex(addOn_.exports.hostVersionWord) + " (" +
                                   std::to_string(addOn_.exports.hostVersionNumber) + ")");
        if (addOn_.library->SetImportedFuncAddrs(table_) != NoError)
            throw AddOnLoadError("the function table was refused");
    } catch (const AddOnLoadError& error) {
        journal.Record("load", "cannot load " + name + ": " + error.what());
        addOn_ = AddOnState{};
        return false;
    }
    return true;
}

bool Application::Load(std::unique_ptr<AddOnModule> module, Int32 applicationCode)
{
    if (!Connect(std::move(module)))
        return false;
    auto& journal = Runtime::Get().journal;
    const std::string name = addOn_.library->File().filename().string();
    API_EnvirParams environment;
    environment.applicationCode = applicationCode;
    // An add-on that declines has not been initialized, so it is dropped without freeData, unlike
    // in Unload.
    if (addOn_.exports.checkEnvironment(&environment) == APIAddon_DontLoad) {
        journal.Record("load", name + " declined to load");
        ForgetResources(addOn_.resources);
        addOn_ = AddOnState{};
        return false;
    }
    addOn_.info = environment.addOnInfo;
    journal.Record("add-on", addOn_.info.name.ToUtf8() + ": " + addOn_.info.description.ToUtf8());

    // A failed registration or initialization is journaled but does not stop the load; Load still
    // answers true, and the result of Initialize is kept in the state.
    if (const GSErrCode error = addOn_.exports.registerInterface(); error != NoError)
        journal.Record("load", "RegisterInterface answered " + Hex(static_cast<UInt32>(error)));
    // With its id, by which a session picks it in every language.
    for (const auto& menu : addOn_.menus)
        journal.Record("menu", ToUtf8(menu.title) + " > " + ToUtf8(menu.itemText) + " (id " +
                                   std::to_string(menu.menuId) + ")");

    // Set before the call, so that services the add-on uses inside Initialize already accept the
    // value.
    context_ = kAddOnContext;
    addOn_.initializeResult = addOn_.exports.initialize(context_);
    if (addOn_.initializeResult != NoError)
        journal.Record("load", "Initialize answered " + Hex(static_cast<UInt32>(addOn_.initializeResult)));
    addOn_.initialized = true;
    return true;
}

void Application::Unload()
{
    if (!IsLoaded())
        return;
    constexpr Int32 kCloseMessage = 1;
    // The windows are told to close before freeData, and both run before the state is reset, since
    // the callbacks are code inside the library that the state holds.
    for (const ModelessWindow window : addOn_.modelessWindows)
        window.callback(window.referenceId, kCloseMessage, 0);
    addOn_.exports.freeData();
    Runtime::Get().journal.Record("load", addOn_.library->File().filename().string() + " unloaded");
    ForgetResources(addOn_.resources);
    addOn_ = AddOnState{};
    // From here on a call that still carries the unloaded add-on's context is refused.
    context_ = 0;
}

// Moves the project and the undo history out instead of destroying them, so the host's own
// destructor is left with empty ones. The add-on goes first, while the project is still in place.
void Application::ReleaseAtExit()
{
    Unload();
    LeftToProcessEndKeeper().push_back({std::move(project_), std::move(undo_)});
    project_ = Model::Project::Empty();
    undo_ = UndoHistory{};
}

bool Application::PickMenu(std::u16string_view itemText)
{
    for (const auto& menu : addOn_.menus) {
        if (menu.itemText == itemText)
            return PickMenu(menu.menuId, 1);
    }
    Runtime::Get().journal.Record("unanswered", "no menu item " + ToUtf8(itemText));
    return false;
}

// The first menu with the id is taken. True means that its handler was called, not that the
// command succeeded; false means an unknown id or an item without a handler.
bool Application::PickMenu(Int16 menuId, Int32 itemIndex)
{
    for (const auto& menu : addOn_.menus) {
        if (menu.menuId != menuId)
            continue;
        Runtime::Get().journal.Record("menu", "picked " + ToUtf8(menu.title) + " > " + ToUtf8(menu.itemText));
        if (menu.handler == nullptr) {
            Runtime::Get().journal.Record("menu", "the item has no handler");
            return false;
        }
        API_MenuParams params;
        params.menuItemRef = {menuId, itemIndex};
        menu.handler(&params);
        return true;
    }
    return false;
}

// Both lists are in place before the notification, so a handler that asks for the selection sees
// the new one.
void Application::Select(const std::vector<API_Guid>& elements, const std::vector<API_Guid>& partly)
{
    project_.selection = elements;
    project_.partlySelected = partly;
    NotifySelectionChange(*this);
}

// Runs the body as one undo step, or rolls everything back when it fails. A command started inside
// another joins the outer step: its error is only returned, and the outer body's own result
// decides about the rollback.
GSErrCode Application::RunUndoableCommand(const std::u16string& name, APIUndoableBodyProc* body, const void* closure)
{
    if (runningStep_ != nullptr)
        return body(closure);
    // Changes made outside a command are recorded in the last step done, so its open entry is
    // closed now, before this body can alter the same element.
    if (ElementChanges* previous = undo_.LastDone())
        previous->Close(project_);
    // The elements are left out of the copy because the step records them change by change.
    UndoStep step{name, {}, project_.CopyWithoutElements()};
    runningStep_ = &step;
    const GSErrCode result = body(closure);
    runningStep_ = nullptr;
    step.elements.Close(project_);
    if (result != NoError) {
        step.Undo(project_);
        // The rollback puts elements back directly in the project, past the calls that tell the
        // index of each change.
        index_.Reset();
        Runtime::Get().journal.Record("undo", "rolled back \"" + ToUtf8(name) + "\"");
        return result;
    }
    if (ElementChanges* previous = undo_.LastDone())
        previous->Close(project_);
    undo_.Push(std::move(step));
    Runtime::Get().journal.Record("undo", "step \"" + ToUtf8(name) + "\"");
    return NoError;
}

// The record that an edit belongs to now: the running step's, or outside a command that of the
// last step done. It can be null, so callers check.
ElementChanges* Application::ChangeRecord()
{
    return runningStep_ != nullptr ? &runningStep_->elements : undo_.LastDone();
}

// To be called before the element is written to, because the record copies its state at this
// moment. Null when the GUID is unknown.
Model::Element* Application::ElementToChange(const API_Guid& guid)
{
    Model::Element* element = project_.FindElement(guid);
    index_.Changed(guid);
    if (ElementChanges* record = ChangeRecord(); element != nullptr && record != nullptr)
        record->Changing(project_, *element);
    return element;
}

Model::Element& Application::AddElement(Model::Element element)
{
    Model::Element& added = project_.AddElement(std::move(element));
    index_.Changed(added.head.guid);
    if (ElementChanges* record = ChangeRecord())
        record->Added(added);
    return added;
}

// Index and record are told before the erase, while the element can still be copied. Its position
// goes along so that undo can put it back there: the third element is recorded at 2. An unknown
// GUID is ignored.
void Application::RemoveElement(const API_Guid& guid)
{
    auto& elements = project_.elements;
    const auto found = std::find_if(elements.begin(), elements.end(),
                                    [&guid](const Model::Element& e) { return e.head.guid == guid; });
    if (found == elements.end())
        return;
    index_.Changed(guid);
    if (ElementChanges* record = ChangeRecord())
        record->Removing(project_, *found, static_cast<std::size_t>(found - elements.begin()));
    elements.erase(found);
}

// Without the Host:: qualifier the name would find this member and not the free function.
GSErrCode Application::RunPartScript(Model::Element& object) { return Host::RunPartScript(*this, object); }

}  // namespace Host
