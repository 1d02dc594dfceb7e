/*
 * Converts text between UTF-16 and the default 8-bit code page, into buffers the caller owns. Both
 * directions check the destination first and store an empty string before they look at the source,
 * so a rejected source still leaves terminated text behind. An incomplete conversion to 8-bit
 * answers -1 with the encoded part stored, while the other direction answers the shortened count.
 */
#include "CH/CharConversion.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "Host/CodePage.hpp"

Int32 CHUnicode2ANSI(const char16_t* source, Int32 sourceLength, char* destination, Int32 destinationSize, GSCharCode)
{
    if (destination == nullptr || destinationSize <= 0)
        return -1;
    destination[0] = '\0';
    if (source == nullptr || sourceLength < 0)
        return -1;
    const std::u16string_view text(source, static_cast<std::size_t>(sourceLength));
    const auto encoded = Host::Encode(text, Host::DefaultCodePage(), static_cast<std::size_t>(destinationSize - 1));
    std::memcpy(destination, encoded.bytes.data(), encoded.bytes.size());
    destination[encoded.bytes.size()] = '\0';
    return encoded.complete ? static_cast<Int32>(encoded.bytes.size()) : -1;
}

Int32 CHANSI2Unicode(const char* source, Int32 sourceLength, char16_t* destination, Int32 destinationSize, GSCharCode)
{
    if (destination == nullptr || destinationSize <= 0)
        return 0;
    destination[0] = u'\0';
    if (source == nullptr || sourceLength < 0)
        return 0;
    const std::u16string text =
        Host::Decode(std::string_view(source, static_cast<std::size_t>(sourceLength)), Host::DefaultCodePage());
    std::size_t count = std::min(text.size(), static_cast<std::size_t>(destinationSize - 1));
    // A cut must not split a surrogate pair: when the last unit that fits is a high half, it is
    // dropped too.
    if (count > 0 && count < text.size() && text[count - 1] >= 0xD800 && text[count - 1] <= 0xDBFF)
        --count;
    std::copy_n(text.begin(), count, destination);
    destination[count] = u'\0';
    return static_cast<Int32>(count);
}
