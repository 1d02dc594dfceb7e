#include "vasalas/MenuCommandHandler.hpp"

#include "DG/Dialogs.hpp"
#include "vasalas/SuspendGroupsGuard.hpp"

GSErrCode MenuCommandHandler(const API_MenuParams*)
{
    SuspendGroupsGuard suspendGroups;
    DGResetDialogRectangles();
    return NoError;
}
