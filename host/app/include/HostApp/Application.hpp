#pragma once
// The host application: it loads one add-on, hands it the function table, drives it through menus
// and keeps the project the add-on works on.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Host/Runtime.hpp"
#include "HostApp/AddOnModule.hpp"
#include "HostApp/ParameterScripts.hpp"
#include "HostApp/PlanIndex.hpp"
#include "HostApp/PointInputLog.hpp"
#include "HostApp/ProgressLog.hpp"
#include "HostApp/StoredPreferences.hpp"
#include "HostApp/UndoHistory.hpp"
#include "HostApp/ViewState.hpp"
#include "Model/Project.hpp"
#include "api/AddOn.hpp"
#include "api/FunctionTable.hpp"

namespace Host {

struct RegisteredMenu {
    Int16 menuId = 0;
    Int16 promptId = 0;
    Int32 positionCode = 0;
    Int32 flags = 0;
    std::u16string title;
    std::u16string itemText;  // the item as shown: the list's item, or its title when it has none
    APIMenuCommandProc* handler = nullptr;
};

struct ModelessWindow {
    Int32 referenceId = 0;
    APIPaletteControlCallBackProc* callback = nullptr;
    Int32 controlFlags = 0;
    API_Guid guid;
};

// What the host keeps of the loaded add-on's registrations and requests.
struct AddOnState {
    std::unique_ptr<AddOnModule> library;
    API_ExportRecord exports{};
    GSResModule resources = nullptr;
    API_AddOnInfo info;
    GSErrCode initializeResult = NoError;
    bool initialized = false;
    bool keepInMemory = false;
    std::vector<RegisteredMenu> menus;
    APIElementEventHandlerProc* elementObserver = nullptr;
    APISelectionChangeHandlerProc* selectionHandler = nullptr;
    std::vector<ModelessWindow> modelessWindows;
};

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one running host, for the services the add-on calls.
    static Application& Current();

    // Loads an add-on as the host does; false when it cannot be loaded or declines to be.
    bool Load(const std::filesystem::path& file, Int32 applicationCode = kApplicationArchitecture);
    bool Load(std::unique_ptr<AddOnModule> module, Int32 applicationCode = kApplicationArchitecture);
    // The first half of loading: fetches the export record and hands over the function table.
    bool Connect(std::unique_ptr<AddOnModule> module);
    void Unload();
    // The host ends the process: the add-on is unloaded, and the project and the undo history, which
    // hold every element, go to a keeper that is never destroyed instead of being torn down element
    // by element, since the process end frees them at once. They stay reachable, so a leak checker
    // counts them as held, not lost. The host is left with an empty project.
    void ReleaseAtExit();
    bool IsLoaded() const { return addOn_.library != nullptr; }

    // Picks the menu item shown with this text; false when no such item is registered.
    bool PickMenu(std::u16string_view itemText);
    bool PickMenu(Int16 menuId, Int32 itemIndex);

    // The user selects elements (in this order), those in `partly` only partly, as a marquee does; the
    // add-on's selection handler hears of it.
    void Select(const std::vector<API_Guid>& elements, const std::vector<API_Guid>& partly = {});

    Model::Project& Project() { return project_; }
    // Opens the project; the index is built at once.
    void SetProject(Model::Project project);
    // Undoing and redoing change the project past the index, which so starts again.
    UndoHistory& Undo()
    {
        index_.Reset();
        return undo_;
    }
    PlanIndex& Index() { return index_; }
    ProgressLog& Progress() { return progress_; }
    AddOnState& AddOn() { return addOn_; }
    PointInputLog& PointInputs() { return pointInputs_; }
    ParameterScripts& Scripts() { return scripts_; }
    ViewState& View() { return view_; }

    // Whether a service call carries the context handed to the add-on (or none yet before Initialize).
    bool AcceptsContext(UInt64 context) const;
    UInt64 Context() const { return context_; }

    bool suspendGroups = false;
    // The add-on's record in the preference store; hostsim keeps it in a file between runs.
    std::optional<StoredPreferences> preferences;
    // The host's temporary folder (special folder 7); none when the host has none.
    std::optional<std::filesystem::path> temporaryFolder;
    // A test's last change of every parameter list the host hands out in a memo, to give the add-on
    // records that no project holds, such as a text array without its final zero.
    std::function<void(API_AddParType** parameters)> handOutParameters;
    // While the element observer hears of a change: the element as it was before it.
    std::optional<Model::Element> elementBeforeChange;
    bool InUndoableCommand() const { return runningStep_ != nullptr; }
    GSErrCode RunUndoableCommand(const std::u16string& name, APIUndoableBodyProc* body, const void* closure);

    // The element a service is about to change, or null; the running undo step keeps its state
    // before the change. Outside undoable commands the last step done keeps it, so that undoing
    // that step gives the project back as it was before the step, as a copy of it would.
    Model::Element* ElementToChange(const API_Guid& guid);
    // Appends an element a service made to the project, into the undo step as above.
    Model::Element& AddElement(Model::Element element);
    // Takes the element out of the project (the undo step as above keeps it to put it back).
    void RemoveElement(const API_Guid& guid);

    // Runs the parameter script of an object's library part on it, as the host does when an object
    // is created or changed; a run that fails or would leave a number that is not finite leaves the
    // object as it was and answers an error.
    GSErrCode RunPartScript(Model::Element& object);

private:
    AddOnState addOn_;
    API_HostFunctionTable table_{};
    Model::Project project_ = Model::Project::Empty();
    UndoHistory undo_;
    ProgressLog progress_;
    PointInputLog pointInputs_;
    ParameterScripts scripts_;
    ViewState view_;
    PlanIndex index_;
    UInt64 context_ = 0;
    // Where element changes are recorded: the running undo step, or outside one the last step done.
    ElementChanges* ChangeRecord();
    // Has the index follow the project from its elements as they stand.
    void IndexProject();

    UndoStep* runningStep_ = nullptr;
};

}  // namespace Host
