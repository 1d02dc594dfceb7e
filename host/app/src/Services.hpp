#pragma once
// Shared by the files that implement the host's services.

#include <string>
#include <string_view>

#include "HostApp/Application.hpp"
#include "api/ElementLists.hpp"

namespace Host {

// Begins a service call: counts it, checks its context and the fault switch. Answers the error the
// call must fail with, or NoError.
GSErrCode EnterService(std::string_view service, UInt64 context);

// Changes of the model outside undoable commands are allowed, and recorded as such.
void NoteModelChange(const Application& host, const std::string& change);

// The element with this GUID in the current window's database, or null: to read, and to change
// (the running undo step keeps its state).
const Model::Element* ElementInCurrentDatabase(const API_Guid& guid);
Model::Element* ElementToChangeInCurrentDatabase(const API_Guid& guid);

// Whether the element meets every filter bit given (APIFilt_OnVisLayer, APIFilt_OnActFloor).
bool PassesFilter(const Model::Project& project, const Model::Element& element, API_ElemFilterFlags filterBits);
// The same for an element of that database, layer and story.
bool PassesFilter(const Model::Project& project, const API_Guid& database, Int16 layer, Int16 story,
                  API_ElemFilterFlags filterBits);

// Tells the add-on's selection-change handler about the first selected element.
void NotifySelectionChange(Application& host);

// The library list services of the environment: GLIB fills a GS::Array<API_LibraryInfo>, ALIB adds
// the library container at an IO::Location unless the list holds it already.
GSErrCode GetLibraries(void* libraries);
GSErrCode AddLibrary(const void* container);

// Runs the parameter script of an object's library part on the object (RPAS, and after changes).
GSErrCode RunPartScript(Application& host, Model::Element& object);
// RPAS: the object of an element head, and a pointer to the option word.
GSErrCode RunParameterScriptService(void* head, void* option);

void InstallFrameServices(API_HostFunctionTable& table);
void InstallEnvironmentServices(API_HostFunctionTable& table);
void InstallUndoServices(API_HostFunctionTable& table);
void InstallSelectionServices(API_HostFunctionTable& table);
void InstallInterfaceServices(API_HostFunctionTable& table);
void InstallAttributeServices(API_HostFunctionTable& table);

// The point input and the rubber lines its feedback draws (InterfaceCode::IPOI, InterfaceCode::DRLI).
GSErrCode PointInputService(API_ServiceCode code, void* par1);
void InstallLibraryServices(API_HostFunctionTable& table);
void InstallElementServices(API_HostFunctionTable& table);
void InstallElementListServices(API_HostFunctionTable& table);
void InstallDatabaseServices(API_HostFunctionTable& table);
void InstallModel3DServices(API_HostFunctionTable& table);
void InstallAutomateServices(API_HostFunctionTable& table);
void InstallPreferenceServices(API_HostFunctionTable& table);
void InstallUserDataServices(API_HostFunctionTable& table);

// The current window's view: ZOOM with a const API_Box*, RZOM and RBLD (their argument is not read).
GSErrCode ZoomService(const void* box);
GSErrCode ResetZoomService();
GSErrCode RebuildService();
// SAVE: the view as a picture file, with the API_FileSavePars and the API_SavePars_Picture.
GSErrCode SaveViewService(const void* filePars, const void* picturePars);

// The services of slabs and walls as hosts of reinforcement.
void InstallElementLinkServices(API_HostFunctionTable& table);
void InstallElementRelationServices(API_HostFunctionTable& table);
void InstallElementDeleteServices(API_HostFunctionTable& table);
void InstallObjectSettingsServices(API_HostFunctionTable& table);
// The object settings dialog (InterfaceCode::SETD): the tool's element type.
GSErrCode ObjectSettingsService(const void* type);
// Highlights (InterfaceCode::HGEL): a table of elements and colours, or none to remove them all.
GSErrCode HighlightService(const void* table, const void* flag);

}  // namespace Host
