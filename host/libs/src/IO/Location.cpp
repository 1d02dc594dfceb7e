#include "IO/Location.hpp"

namespace IO {

void Location::AppendToLocal(const GS::UniString& name) { path_ /= std::filesystem::path(name.ToUtf8()); }

GS::UniString Location::GetLastLocalName() const
{
    return GS::UniString(path_.filename().u16string());
}

}  // namespace IO
