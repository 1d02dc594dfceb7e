// The elements the current window highlights (InterfaceCode::HGEL).

#include <cstdio>

#include "GS/Guid.hpp"
#include "GS/HashTable.hpp"
#include "Services.hpp"

namespace Host {

GSErrCode HighlightService(const void* table, const void*)
{
    ViewState& view = Application::Current().View();
    auto& journal = Runtime::Get().journal;
    // A null table is the request to clear. A table that is given adds its entries to the
    // highlights already kept.
    if (table == nullptr) {
        view.highlights.clear();
        journal.Record("highlight", "none");
        return NoError;
    }
    for (const auto& [guid, color] : *static_cast<const GS::HashTable<API_Guid, API_RGBAColor>*>(table)) {
        view.highlights.push_back({guid, color});
        // %g writes at most 13 characters, as in -1.23457e-308, so four numbers with the text
        // around them take 64 characters and fit the buffer.
        char components[96];
        std::snprintf(components, sizeof components, " in (%g, %g, %g, %g)", color.f_red, color.f_green, color.f_blue,
                      color.f_alpha);
        journal.Record("highlight", GS::Guid(guid).ToUniString().ToUtf8() + components);
    }
    return NoError;
}

}  // namespace Host
