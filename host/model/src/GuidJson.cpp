#include "GuidJson.hpp"

#include "GS/Guid.hpp"

namespace Model {

API_Guid GuidOf(const JsonField& node)
{
    const auto guid = GS::Guid::FromText(node.Text());
    if (!guid)
        node.Refuse("not a GUID");
    return guid->ToAPIGuid();
}

std::string TextOf(const API_Guid& guid) { return GS::Guid(guid).ToUniString().ToUtf8(); }

}  // namespace Model
