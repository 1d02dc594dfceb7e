// The point input: the scripted user moves the cursor over the given positions and then clicks or
// cancels; at each position, the click included, the host calls the add-on's feedback, whose
// rubber lines it records.

#include <algorithm>
#include <cstdio>

#include "Services.hpp"
#include "api/ServiceCodes.hpp"

namespace Host {
namespace {

std::string TextOf(const API_Coord3D& point)
{
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g)", point.x, point.y, point.z);
    return text;
}

// The entry is added before the callback runs, because DrawRubberLine appends its lines to the
// last entry. Without a callback the cursor position is still logged.
void DrawFeedback(PointInputLog& log, APIRubberLineFeedbackProc* feedback, const API_Coord3D& cursor)
{
    log.inputs.back().feedback.push_back({cursor, {}});
    if (feedback == nullptr)
        return;
    // DrawRubberLine accepts lines only while this flag is set, that is, during the callback.
    log.drawingFeedback = true;
    feedback(&cursor);
    log.drawingFeedback = false;
}

// Runs one point input from the scripted answer. The request's pos is written only on a click; a
// cancelled input leaves it as it was.
GSErrCode GetPoint(API_GetPointType* request)
{
    PointInputLog& log = Application::Current().PointInputs();
    if (request == nullptr || log.open)
        return APIERR_BADPARS;
    auto& runtime = Runtime::Get();
    const std::string prompt = "\"" + request->prompt.ToUtf8() + "\"";
    runtime.journal.Record("point input", prompt);
    PointInput& input = log.inputs.emplace_back();
    input.prompt = request->prompt.Text();
    std::copy(std::begin(request->cursorSettings), std::end(request->cursorSettings), input.cursorSettings.begin());
    input.useCursorSettings = request->useCursorSettings;
    // The journal entry and the logged input come first, so an input without a scripted answer
    // still leaves a trace before it fails.
    const std::optional<PointAnswer> answer = runtime.user.Take<PointAnswer>("point input " + prompt);
    if (!answer)
        return APIERR_GENERAL;

    // While open is set, a point input started from within the feedback is refused. That keeps
    // inputs.back() pointing at this input until the click is stored.
    log.open = true;
    for (const API_Coord3D& cursor : answer->cursor)
        DrawFeedback(log, request->feedback, cursor);
    if (answer->click)
        DrawFeedback(log, request->feedback, *answer->click);
    log.open = false;

    if (!answer->click) {
        runtime.journal.Record("point input", "cancelled");
        return APIERR_CANCEL;
    }
    log.inputs.back().clicked = *answer->click;
    request->pos = *answer->click;
    runtime.journal.Record("point input", "clicked " + TextOf(request->pos));
    return NoError;
}

GSErrCode DrawRubberLine(const API_RubberLineType* line)
{
    PointInputLog& log = Application::Current().PointInputs();
    if (line == nullptr || !log.drawingFeedback)
        return APIERR_BADPARS;
    log.inputs.back().feedback.back().lines.push_back(*line);
    Runtime::Get().journal.Record("rubber line", TextOf(line->c1) + " to " + TextOf(line->c2));
    return NoError;
}

}  // namespace

// Every code other than IPOI is handled as a rubber line, so par1 must then point to an
// API_RubberLineType.
GSErrCode PointInputService(API_ServiceCode code, void* par1)
{
    if (code == InterfaceCode::IPOI)
        return GetPoint(static_cast<API_GetPointType*>(par1));
    return DrawRubberLine(static_cast<const API_RubberLineType*>(par1));
}

}  // namespace Host
