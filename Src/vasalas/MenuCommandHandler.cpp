#include "vasalas/MenuCommandHandler.hpp"

#include "DG/Dialogs.hpp"
#include "frame/LibraryLoading.hpp"
#include "frame/ResourceIds.hpp"
#include "vasalas/SuspendGroupsGuard.hpp"

GSErrCode MenuCommandHandler(const API_MenuParams* menuParams)
{
    SuspendGroupsGuard suspendGroups;
    DGResetDialogRectangles();
    if (menuParams == nullptr)
        return NoError;
    switch (menuParams->menuItemRef.menuResID) {
    case ResId::kLoadLibraryMenu:
    case ResId::kPaletteMenu:
        LoadLibraryCommand();
        break;
    default:
        break;
    }
    return NoError;
}
