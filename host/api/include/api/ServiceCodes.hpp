#pragma once
// The four-character codes of the host's multiplexed services.

#include "api/Types.hpp"

namespace EnvCode {
inline constexpr API_ServiceCode hWND = FourCC("hWND");  // the host's main window: HWND*
inline constexpr API_ServiceCode ISSG = FourCC("ISSG");  // is suspend groups on: bool*
inline constexpr API_ServiceCode GLIB = FourCC("GLIB");  // the project's libraries: GS::Array<API_LibraryInfo>*
inline constexpr API_ServiceCode ALIB = FourCC("ALIB");  // adds a library: const IO::Location* of its container
inline constexpr API_ServiceCode GSTO = FourCC("GSTO");  // the story settings: API_StoryInfo*
inline constexpr API_ServiceCode GSPF = FourCC("GSPF");  // a special folder: const API_SpecFolderID*, IO::Location*
}  // namespace EnvCode

namespace InterfaceCode {
inline constexpr API_ServiceCode IPOI = FourCC("IPOI");  // point input: API_GetPointType*
inline constexpr API_ServiceCode DRLI = FourCC("DRLI");  // rubber line, from a feedback: const API_RubberLineType*
inline constexpr API_ServiceCode IPWD = FourCC("IPWD");  // open progress: const GS::UniString* title, Int32* phases
inline constexpr API_ServiceCode SPRP = FourCC("SPRP");  // phase: const GS::UniString* title, Int32* max, bool*
inline constexpr API_ServiceCode SPRV = FourCC("SPRV");  // set value: Int32*
inline constexpr API_ServiceCode IPRV = FourCC("IPRV");  // advance the value by one
inline constexpr API_ServiceCode CANC = FourCC("CANC");  // answers APIERR_CANCEL once the user cancelled
inline constexpr API_ServiceCode CPWD = FourCC("CPWD");  // close progress
inline constexpr API_ServiceCode SUCC = FourCC("SUCC");  // host control in a dialog item: const API_UCCallbackType*
// The object settings dialog of a tool: const API_ElemTypeID*, const API_ElemVariationID*; answers
// APIERR_CANCEL when the user cancels. OK makes the user's settings the tool's defaults.
inline constexpr API_ServiceCode SETD = FourCC("SETD");
// Highlights elements: const GS::HashTable<API_Guid, API_RGBAColor>*, const bool*; no table removes
// every highlight.
inline constexpr API_ServiceCode HGEL = FourCC("HGEL");
}  // namespace InterfaceCode

namespace GoodiesCode {
inline constexpr API_ServiceCode NTOE = FourCC("NTOE");  // selection entry -> element head
inline constexpr API_ServiceCode RPAS =
    FourCC("RPAS");  // runs an object's parameter script: API_Elem_Head*, UInt32* option
// The option word of RPAS that runs the parameter script; the host refuses any other.
inline constexpr UInt32 RunParameterScriptOption = 0x10000000;
}  // namespace GoodiesCode

namespace DatabaseCode {
inline constexpr API_ServiceCode GDAT = FourCC("GDAT");  // the current window's database: API_DatabaseInfo*
inline constexpr API_ServiceCode CABO = FourCC("CABO");  // an element's 3D bounds: const API_Elem_Head*, API_Box3D*
inline constexpr API_ServiceCode NDAT =
    FourCC("NDAT");  // new detail drawing: API_DatabaseInfo* (type, name, ref in; ID out)
inline constexpr API_ServiceCode GDDI = FourCC("GDDI");  // the detail drawings: GS::Array<API_DatabaseUnId>*
inline constexpr API_ServiceCode GDBI = FourCC("GDBI");  // a database by its ID: API_DatabaseInfo*
// The detail drawings named as the record's name, or with its reference ID, each compared as its
// database record holds it: const API_DatabaseInfo* (name, ref), GS::Array<API_DatabaseUnId>*.
inline constexpr API_ServiceCode GDDN = FourCC("GDDN");
inline constexpr API_ServiceCode RZOM = FourCC("RZOM");  // resets the current window's zoom: const Int32*
}  // namespace DatabaseCode

namespace AutomateCode {
inline constexpr API_ServiceCode CHWD = FourCC("CHWD");  // makes a database's window current: const API_DatabaseInfo*
inline constexpr API_ServiceCode ZOOM = FourCC("ZOOM");  // zooms the current window: const API_Box*
inline constexpr API_ServiceCode RBLD = FourCC("RBLD");  // rebuilds the current window: const bool*
inline constexpr API_ServiceCode SAVE = FourCC("SAVE");  // saves the view: API_FileSavePars*, API_SavePars_Picture*
}  // namespace AutomateCode

namespace ElementToolCode {
inline constexpr API_ServiceCode SUSP = FourCC("SUSP");  // toggles suspend groups
}  // namespace ElementToolCode
