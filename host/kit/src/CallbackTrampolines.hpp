#pragma once
// The handlers the add-on registers with the host reach the host only through trampolines: the kit
// keeps the add-on's handler and hands the host its own, which calls the handler behind the
// exception barrier (an exception becomes APIERR_GENERAL and a report).

#include "api/AddOn.hpp"
#include "api/PointInput.hpp"

namespace AddOnKit {

// Each keeps the add-on's handler and answers the trampoline to hand the host in its place; a null
// handler answers null.
APIMenuCommandProc* GuardMenuHandler(Int16 menuStrResID, APIMenuCommandProc* handler);
APIElementEventHandlerProc* GuardElementObserver(APIElementEventHandlerProc* handler);
APISelectionChangeHandlerProc* GuardSelectionHandler(APISelectionChangeHandlerProc* handler);
APIPaletteControlCallBackProc* GuardPaletteCallBack(Int32 referenceID, APIPaletteControlCallBackProc* callBack);
void ForgetPaletteCallBack(Int32 referenceID);

// Runs an undoable command's body, a std::function<GSErrCode()> behind the closure pointer.
GSErrCode RunUndoableBody(const void* closure);

// For as long as it lives, the point input's feedback callback is the kit's trampoline to the
// add-on's; it puts the add-on's back when it goes.
class GuardedFeedback {
public:
    explicit GuardedFeedback(API_GetPointType& pointInput);
    ~GuardedFeedback();
    GuardedFeedback(const GuardedFeedback&) = delete;
    GuardedFeedback& operator=(const GuardedFeedback&) = delete;

private:
    API_GetPointType& pointInput_;
    APIRubberLineFeedbackProc* feedback_;
    APIRubberLineFeedbackProc* outerFeedback_;
};

}  // namespace AddOnKit
