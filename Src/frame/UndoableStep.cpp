/*
 * Runs a body inside the host's undoable command and detects a refusal by a flag set when the body
 * starts, not by an error code.
 */
#include "frame/UndoableStep.hpp"

#include "ACAPI.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/Report.hpp"

bool RunUndoableStep(const GS::UniString& name, const std::function<GSErrCode()>& body)
{
    bool ran = false;
    ACAPI_CallUndoableCommand(name, [&] {
        ran = true;
        return body();
    });
    if (!ran)
        ReportMessage(MessageEntry::kNothingWritten);
    return ran;
}
