/*
 * Builds and takes apart paths, converting names between UTF-16 and the UTF-8 bytes of the path,
 * whatever the default code page is.
 */
#include "IO/Location.hpp"

#include "Host/CodePage.hpp"

namespace IO {

void Location::AppendToLocal(const GS::UniString& name) { path_ /= std::filesystem::path(name.ToUtf8()); }

GS::UniString Location::GetLastLocalName() const { return GS::UniString(Host::FromUtf8(path_.filename().string())); }

void Location::SetLastLocalName(const GS::UniString& name)
{
    path_.replace_filename(std::filesystem::path(name.ToUtf8()));
}

GS::UniString Location::ToPath() const { return GS::UniString(Host::FromUtf8(path_.string())); }

GS::UniString ExtensionOf(const GS::UniString& name)
{
    const std::u16string& text = name.Text();
    const std::size_t dot = text.rfind(u'.');
    // A dot in first place starts no extension: ".profile" gives empty text, while "a.tar.gz"
    // gives "gz".
    if (dot == std::u16string::npos || dot == 0)
        return {};
    return GS::UniString(text.substr(dot + 1));
}

}  // namespace IO
