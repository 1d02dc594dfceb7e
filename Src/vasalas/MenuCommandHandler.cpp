/*
 * Carries out a menu choice: the library and palette menus both load the library and then open the
 * palette, the manual menu opens the manual, and any other id does nothing.
 */
#include "vasalas/MenuCommandHandler.hpp"

#include "DG/Dialogs.hpp"
#include "frame/LibraryLoading.hpp"
#include "frame/ResourceIds.hpp"
#include "frame/SuspendGroupsGuard.hpp"
#include "frame/UserManual.hpp"
#include "paletta/PaletteInstance.hpp"

GSErrCode MenuCommandHandler(const API_MenuParams* menuParams)
{
    // A named local, so it lasts until the return and covers the whole command.
    SuspendGroupsGuard suspendGroups;
    DGResetDialogRectangles();
    switch (menuParams != nullptr ? menuParams->menuItemRef.menuResID : 0) {
    case ResId::kLoadLibraryMenu:
    case ResId::kPaletteMenu:
        LoadLibraryCommand();
        OpenPalette();
        break;
    case ResId::kUserManualMenu:
        OpenUserManual();
        break;
    default:
        break;
    }
    return NoError;
}
