#include "complex/ExistingDetailDrawing.hpp"

#include <algorithm>

#include "ACAPI.hpp"
#include "CH/CharConversion.hpp"
#include "listing/ListingConventions.hpp"

namespace {

std::string EightBit(const char16_t* text)
{
    const auto units = static_cast<Int32>(std::char_traits<char16_t>::length(text));
    std::string buffer(kListingTextSize, '\0');
    CHUnicode2ANSI(text, units, buffer.data(), static_cast<Int32>(buffer.size()), CC_Default);
    buffer.resize(std::char_traits<char>::length(buffer.c_str()));
    return buffer;
}

void SetText(char16_t (&field)[API_UniLongNameLen], const std::string& text)
{
    CHANSI2Unicode(text.c_str(), static_cast<Int32>(text.size()), field, API_UniLongNameLen, CC_Default);
}

// The drawings that can have the name or the ID. A '?' stands for any character the code page cannot
// hold, and such a drawing is found only in the list of them all; any other 8-bit text converts from
// one text only, so the host's search by the name and the ID finds every drawing that can match.
bool Candidates(const std::string& id, const std::string& name, GS::Array<API_DatabaseUnId>& drawings)
{
    if (id.find('?') == std::string::npos && name.find('?') == std::string::npos) {
        API_DatabaseInfo wanted{};
        wanted.typeID = APIWind_DetailID;
        SetText(wanted.name, name);
        SetText(wanted.ref, id);
        if (ACAPI_Database(DatabaseCode::GDDN, &wanted, &drawings) == NoError)
            return true;
    }
    return ACAPI_Database(DatabaseCode::GDDI, &drawings) == NoError;
}

}  // namespace

bool DetailDrawingExists(const std::string& id, const std::string& name)
{
    GS::Array<API_DatabaseUnId> drawings;
    if (!Candidates(id, name, drawings))
        return false;
    return std::any_of(drawings.begin(), drawings.end(), [&](const API_DatabaseUnId& drawing) {
        API_DatabaseInfo info{};
        info.databaseUnId = drawing.elemSetId;
        if (ACAPI_Database(DatabaseCode::GDBI, &info) != NoError)
            return false;
        return EightBit(info.name) == name || EightBit(info.ref) == id;
    });
}
