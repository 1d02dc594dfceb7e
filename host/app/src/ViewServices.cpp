// The current window's view: zooming (ACAPI_Automate) and highlighting elements.

#include <cstdio>

#include "GS/Guid.hpp"
#include "GS/HashTable.hpp"
#include "Services.hpp"
#include "api/ServiceCodes.hpp"

namespace Host {
namespace {

std::string TextOf(double a, double b)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g)", a, b);
    return text;
}

GSErrCode Zoom(const API_Box* box)
{
    if (box == nullptr)
        return APIERR_BADPARS;
    Application::Current().View().zooms.push_back(*box);
    Runtime::Get().journal.Record("zoom", TextOf(box->xMin, box->yMin) + " to " + TextOf(box->xMax, box->yMax));
    return NoError;
}

GSErrCode Automate(UInt64 context, API_ServiceCode code, void* par1, void*)
{
    if (const GSErrCode error = EnterService("ACAPI_Automate", context))
        return error;
    if (code == AutomateCode::ZOOM)
        return Zoom(static_cast<const API_Box*>(par1));
    return APIERR_BADPARS;
}

}  // namespace

GSErrCode HighlightService(const void* table, const void*)
{
    HostView& view = Application::Current().View();
    auto& journal = Runtime::Get().journal;
    if (table == nullptr) {
        view.highlights.clear();
        journal.Record("highlight", "none");
        return NoError;
    }
    for (const auto& [guid, color] : *static_cast<const GS::HashTable<API_Guid, API_RGBAColor>*>(table)) {
        view.highlights.push_back({guid, color});
        char components[96];
        std::snprintf(components, sizeof components, " in (%g, %g, %g, %g)", color.f_red, color.f_green,
                      color.f_blue, color.f_alpha);
        journal.Record("highlight", GS::Guid(guid).ToUniString().ToUtf8() + components);
    }
    return NoError;
}

void InstallViewServices(API_HostFunctionTable& table) { table.automate = Automate; }

}  // namespace Host
