// The current window's zoom and rebuild, recorded as the user would see them.

#include <cmath>
#include <cstdio>

#include "Services.hpp"

namespace Host {
namespace {

std::string BoxText(const API_Box& box)
{
    // %g writes at most 13 characters for a finite number, as in -1.79769e+308, so four of them
    // and the punctuation stay well below 160.
    char text[160];
    std::snprintf(text, sizeof text, "(%g, %g) to (%g, %g)", box.xMin, box.yMin, box.xMax, box.yMax);
    return text;
}

bool IsPlanBox(const API_Box& box)
{
    // The box may have no width or height, but its corners must be finite and in order.
    return std::isfinite(box.xMin) && std::isfinite(box.yMin) && std::isfinite(box.xMax) && std::isfinite(box.yMax) &&
           box.xMin <= box.xMax && box.yMin <= box.yMax;
}

}  // namespace

GSErrCode ZoomService(const void* zoomBox)
{
    const auto* box = static_cast<const API_Box*>(zoomBox);
    if (box == nullptr || !IsPlanBox(*box))
        return APIERR_BADPARS;
    ViewState& view = Application::Current().View();
    view.zoom = *box;
    // zoom is the box in force, which a reset clears; zooms also keeps the earlier ones, and a
    // reset leaves it alone.
    view.zooms.push_back(*box);
    Runtime::Get().journal.Record("view", "zoom to " + BoxText(*box));
    return NoError;
}

GSErrCode ResetZoomService()
{
    ViewState& view = Application::Current().View();
    view.zoom.reset();
    ++view.zoomResets;
    Runtime::Get().journal.Record("view", "zoom reset");
    return NoError;
}

GSErrCode RebuildService()
{
    ++Application::Current().View().rebuilds;
    Runtime::Get().journal.Record("view", "rebuild");
    return NoError;
}

}  // namespace Host
