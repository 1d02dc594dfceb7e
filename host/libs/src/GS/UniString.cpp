/*
 * Keeps text as UTF-16 and converts it only on the way in or out: 8-bit input and ToCStr use the
 * current default code page, ToUtf8 ignores it.
 */
#include "GS/UniString.hpp"

#include "Host/CodePage.hpp"

namespace GS {

UniString::UniString(const char16_t* text) : text_(text != nullptr ? text : u"") {}

UniString::UniString(const char* text, GSCharCode)
    : text_(Host::Decode(text != nullptr ? text : "", Host::DefaultCodePage()))
{
}

UniString::CStr UniString::ToCStr(GSCharCode) const
{
    return CStr(Host::Encode(text_, Host::DefaultCodePage(), std::string::npos).bytes);
}

std::string UniString::ToUtf8() const { return Host::ToUtf8(text_); }

}  // namespace GS
