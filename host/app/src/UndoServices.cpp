/*
 * Hands an undoable command of the add-on to the application, with the body and closure as they
 * came. The entry check runs first, so its error wins over that of a null pointer.
 */
#include "Services.hpp"

namespace Host {
namespace {

GSErrCode CallUndoableCommand(UInt64 context, const GS::UniString* undoString, APIUndoableBodyProc* body,
                              const void* closure)
{
    if (const GSErrCode error = EnterService("ACAPI_CallUndoableCommand", context))
        return error;
    if (undoString == nullptr || body == nullptr)
        return APIERR_BADPARS;
    return Application::Current().RunUndoableCommand(undoString->Text(), body, closure);
}

}  // namespace

void InstallUndoServices(API_HostFunctionTable& table) { table.callUndoableCommand = CallUndoableCommand; }

}  // namespace Host
