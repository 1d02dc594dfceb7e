#include "frame/UndoableStep.hpp"

#include "ACAPI.hpp"
#include "frame/Report.hpp"

namespace {

constexpr Int16 kNothingWritten = 60;

}  // namespace

bool RunUndoableStep(const GS::UniString& name, const std::function<GSErrCode()>& body)
{
    bool ran = false;
    ACAPI_CallUndoableCommand(name, [&] {
        ran = true;
        return body();
    });
    if (!ran)
        ReportMessage(kNothingWritten);
    return ran;
}
