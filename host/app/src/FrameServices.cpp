// Registration and frame services: keeping the add-on loaded, reports, menus, notification
// handlers and modeless windows.

#include <algorithm>

#include "Host/CodePage.hpp"
#include "Host/ResourceSet.hpp"
#include "Services.hpp"

namespace Host {
namespace {

// Looked up afresh at every call, so a service works on the add-on state of whichever application
// is current at that moment.
AddOnState& AddOn() { return Application::Current().AddOn(); }

GSErrCode KeepInMemory(UInt64 context, bool keepIn)
{
    // Each service in the table begins with this gate. It takes the caller's context and the
    // service's name, and a non-zero result goes straight back to the add-on before an argument is
    // checked or any state changes.
    if (const GSErrCode error = EnterService("ACAPI_KeepInMemory", context))
        return error;
    AddOn().keepInMemory = keepIn;
    return NoError;
}

GSErrCode GetOwnLocation(UInt64 context, IO::Location* ownFileLoc)
{
    if (const GSErrCode error = EnterService("ACAPI_GetOwnLocation", context))
        return error;
    // Without a library there is no file to ask for its path, so a missing library is answered
    // like a missing output pointer.
    if (ownFileLoc == nullptr || !AddOn().library)
        return APIERR_BADPARS;
    // The host names the add-on by its normalised location, whatever path it was loaded by.
    const std::filesystem::path& file = AddOn().library->File();
    std::error_code error;
    // The error-code overload reports a failure instead of throwing. The fallback then works on
    // the text of the path alone: /a/b/../c becomes /a/c, even where b is a link to another place.
    const std::filesystem::path own = std::filesystem::weakly_canonical(file, error);
    *ownFileLoc = IO::Location(error ? std::filesystem::absolute(file).lexically_normal() : own);
    return NoError;
}

GSErrCode WriteReport(UInt64 context, const GS::UniString* text, bool withDial)
{
    if (const GSErrCode error = EnterService("ACAPI_WriteReport", context))
        return error;
    // Only a null pointer is refused; an empty text is still recorded as an entry of its own.
    if (text == nullptr)
        return APIERR_BADPARS;
    // The flag decides nothing but the kind of the journal entry. The text goes in as UTF-8 either
    // way, and no dialog opens here.
    Runtime::Get().journal.Record(withDial ? "report" : "report-line", text->ToUtf8());
    return NoError;
}

// The item of a menu as the host shows it: the text before the control codes.
std::u16string ShownItem(const std::u16string& item) { return item.substr(0, item.find(u'^')); }

GSErrCode RegisterMenu(UInt64 context, Int16 menuStrResID, Int16 promptStrResID, Int32 menuPosCode, Int32 menuFlags)
{
    if (const GSErrCode error = EnterService("ACAPI_Register_Menu", context))
        return error;
    // The first string of the list is the menu's title and the second its item. An empty list is
    // refused because even the title would be missing.
    const std::vector<std::u16string> entries = ResourcesOf(AddOn().resources).List(menuStrResID);
    if (entries.empty())
        return APIERR_BADPARS;
    RegisteredMenu menu;
    menu.menuId = menuStrResID;
    menu.promptId = promptStrResID;
    menu.positionCode = menuPosCode;
    menu.flags = menuFlags;
    menu.title = entries[0];
    // With the strings "Tools" and "Export^E3" the title is "Tools" and the item "Export". An item
    // without a caret stays whole, since substr then runs to the end, and a list with one string
    // uses it for both title and item.
    menu.itemText = entries.size() > 1 ? ShownItem(entries[1]) : entries[0];
    AddOn().menus.push_back(std::move(menu));
    return NoError;
}

GSErrCode InstallMenuHandler(UInt64 context, Int16 menuStrResID, APIMenuCommandProc* handlerProc)
{
    if (const GSErrCode error = EnterService("ACAPI_Install_MenuHandler", context))
        return error;
    auto& menus = AddOn().menus;
    // The handler is stored in the menu's own entry, so the menu has to be registered before its
    // handler is installed; an unknown id is an error.
    const auto menu = std::find_if(menus.begin(), menus.end(),
                                   [menuStrResID](const RegisteredMenu& m) { return m.menuId == menuStrResID; });
    if (menu == menus.end() || handlerProc == nullptr)
        return APIERR_BADPARS;
    menu->handler = handlerProc;
    return NoError;
}

GSErrCode InstallElementObserver(UInt64 context, APIElementEventHandlerProc* handlerProc)
{
    if (const GSErrCode error = EnterService("ACAPI_Notify_InstallElementObserver", context))
        return error;
    // One observer is kept at a time. A later call replaces the earlier one, and a null pointer is
    // accepted and leaves no observer.
    AddOn().elementObserver = handlerProc;
    return NoError;
}

GSErrCode CatchSelectionChange(UInt64 context, APISelectionChangeHandlerProc* handlerProc)
{
    if (const GSErrCode error = EnterService("ACAPI_Notify_CatchSelectionChange", context))
        return error;
    // As with the element observer, the last call wins and null takes the handler away.
    AddOn().selectionHandler = handlerProc;
    return NoError;
}

GSErrCode RegisterModelessWindow(UInt64 context, Int32 referenceID, APIPaletteControlCallBackProc* callBackProc,
                                 Int32 controlFlags, const API_Guid* paletteGuid)
{
    if (const GSErrCode error = EnterService("ACAPI_RegisterModelessWindow", context))
        return error;
    if (callBackProc == nullptr || paletteGuid == nullptr)
        return APIERR_BADPARS;
    auto& windows = AddOn().modelessWindows;
    // The reference id is the key by which a window is found again, so a second window with the
    // same id is refused and the first one stays as it was.
    if (std::any_of(windows.begin(), windows.end(),
                    [referenceID](const ModelessWindow& w) { return w.referenceId == referenceID; }))
        return APIERR_BADPARS;
    windows.push_back({referenceID, callBackProc, controlFlags, *paletteGuid});
    return NoError;
}

GSErrCode UnregisterModelessWindow(UInt64 context, Int32 referenceID)
{
    if (const GSErrCode error = EnterService("ACAPI_UnregisterModelessWindow", context))
        return error;
    auto& windows = AddOn().modelessWindows;
    // remove_if only moves the windows to keep towards the front and returns their new end. If
    // that is still the old end, nothing matched and the id is unknown; otherwise the erase below
    // drops the leftover tail.
    const auto removed = std::remove_if(windows.begin(), windows.end(), [referenceID](const ModelessWindow& w) {
        return w.referenceId == referenceID;
    });
    if (removed == windows.end())
        return APIERR_BADPARS;
    windows.erase(removed, windows.end());
    return NoError;
}

}  // namespace

// The services have internal linkage, so the pointers stored here are how code outside gets to
// them. Entries of the table that belong to other services are left alone.
void InstallFrameServices(API_HostFunctionTable& table)
{
    table.keepInMemory = KeepInMemory;
    table.getOwnLocation = GetOwnLocation;
    table.writeReport = WriteReport;
    table.registerMenu = RegisterMenu;
    table.installMenuHandler = InstallMenuHandler;
    table.installElementObserver = InstallElementObserver;
    table.catchSelectionChange = CatchSelectionChange;
    table.registerModelessWindow = RegisterModelessWindow;
    table.unregisterModelessWindow = UnregisterModelessWindow;
}

}  // namespace Host
