/*
 * Answers the host's calls over the add-on's life: the environment check fills in name and
 * description or refuses to load, registration announces the menus, initialisation attaches the
 * handlers and the palette's window, and release takes the window away. One table of menus feeds
 * both registration and handler installation, so the two stay in step. The window must be
 * registered and unregistered under the same PaletteRefId.
 */
#include "vasalas/EntryPoints.hpp"

#include <cstdio>
#include <string>

#include "ACAPI.hpp"
#include "RS/Resources.hpp"
#include "Win/System.hpp"
#include "complex/ObjectModifier.hpp"
#include "frame/AddOnVersion.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/ParameterNames.hpp"
#include "frame/ResourceIds.hpp"
#include "paletta/PaletteIdentity.hpp"
#include "paletta/PaletteMessages.hpp"
#include "paletta/VasalasPaletta.hpp"
#include "slabwall/HostElementEventHandler.hpp"
#include "vasalas/MenuCommandHandler.hpp"

namespace {

constexpr UInt32 kReleasePauseMs = 3000;
constexpr Int32 kPaletteWindowFlags = 0x97;

// MenuCommandHandler switches on the same menuId, so a new row in the table also needs a case
// there, or choosing its menu does nothing.
struct MenuRegistration {
    Int16 menuId;
    Int32 positionCode;
    Int32 flags;
};

constexpr MenuRegistration kMenus[] = {
    {ResId::kLoadLibraryMenu, 0, 2},
    {ResId::kUserManualMenu, 0, 1},
    {ResId::kPaletteMenu, 12, 0},
};

// Installs the menu handler for each menu, the notification handlers and the palette's window,
// stopping at the first failure.
GSErrCode InstallHandlers()
{
    for (const MenuRegistration& menu : kMenus) {
        if (const GSErrCode error = ACAPI_Install_MenuHandler(menu.menuId, MenuCommandHandler))
            return error;
    }
    if (const GSErrCode error = ACAPI_Notify_InstallElementObserver(HostElementEventHandler))
        return error;
    if (const GSErrCode error = ACAPI_Notify_CatchSelectionChange(SelectionChangeHandler))
        return error;
    // The window comes last and its code is the answer, so Initialize sees NoError only when every
    // step before it went through as well.
    return ACAPI_RegisterModelessWindow(PaletteRefId(), PaletteControlCallBack, kPaletteWindowFlags,
                                        PaletteGuid().ToAPIGuid());
}

}  // namespace

Int32 CheckEnvironment(API_EnvirParams* environment)
{
    // The null test must stay first, since the second test reads the environment.
    if (environment == nullptr || environment->applicationCode != kApplicationArchitecture)
        return APIAddon_DontLoad;

    const GSResModule resources = ACAPI_GetOwnResModule();
    RSGetIndUniString(environment->addOnInfo.name, ResId::kAddOnName, AddOnNameEntry::kName, resources);
    GS::UniString descriptionBase;
    RSGetIndUniString(descriptionBase, ResId::kAddOnName, AddOnNameEntry::kDescription, resources);
    char description[1024];
    // snprintf cuts the text to 1023 characters and a terminating zero; a base text of "Rebars"
    // with a version of 5 would give "Rebars v5".
    std::snprintf(description, sizeof description, "%s v%d", descriptionBase.ToCStr(CC_Default).Get(), kAddOnVersion);
    environment->addOnInfo.description = GS::UniString(description, CC_Default);

    ACAPI_KeepInMemory(true);
    return APIAddon_Normal;
}

GSErrCode RegisterInterface()
{
    GSErrCode error = NoError;
    for (const MenuRegistration& menu : kMenus)
        error = ACAPI_Register_Menu(menu.menuId, menu.menuId, menu.positionCode, menu.flags);
    ACAPI_KeepInMemory(true);
    return error;
}

GSErrCode Initialize()
{
    ObjectModifier::ForgetReportedPictureFailure();
    const GSErrCode error = InstallHandlers();
    // The index is asked for only once all handlers are in place, and its result does not change
    // the answer to the host.
    if (error == NoError) {
        // The IDs in use are asked of the host's index: it reads them as projects open, not at the
        // first question.
        const std::string idParameter(ParameterName::kStrIronID);
        ACAPI_Element_IndexParameterTexts(idParameter.c_str());
    }
    ACAPI_KeepInMemory(true);
    return error;
}

GSErrCode FreeData()
{
    // This blocks the calling thread, so the host waits at least 3 seconds for the release, and
    // the window stays registered meanwhile.
    Sleep(kReleasePauseMs);
    ACAPI_UnregisterModelessWindow(PaletteRefId());
    return NoError;
}
