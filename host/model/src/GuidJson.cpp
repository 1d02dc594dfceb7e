#include "GuidJson.hpp"

#include "GS/Guid.hpp"

namespace Model {

template <class Field>
API_Guid GuidOf(const Field& node)
{
    const auto guid = GS::Guid::FromText(node.Text());
    if (!guid)
        node.Refuse("not a GUID");
    return guid->ToAPIGuid();
}

template API_Guid GuidOf(const JsonField&);
template API_Guid GuidOf(const JsonTextField&);

std::string TextOf(const API_Guid& guid) { return GS::Guid(guid).ToUniString().ToUtf8(); }

}  // namespace Model
