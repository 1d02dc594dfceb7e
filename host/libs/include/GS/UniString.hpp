#pragma once
// The host's Unicode string: UTF-16 text, convertible to and from 8-bit text.

#include <string>
#include <string_view>

#include "GS/CharCode.hpp"

namespace GS {

class UniString {
public:
    // An 8-bit copy of a string, valid as long as the holder lives.
    class CStr {
    public:
        explicit CStr(std::string bytes) : bytes_(std::move(bytes)) {}
        const char* Get() const { return bytes_.c_str(); }

    private:
        std::string bytes_;
    };

    UniString() = default;
    UniString(const char16_t* text);
    UniString(std::u16string text) : text_(std::move(text)) {}
    UniString(const char* text, GSCharCode code = CC_Default);

    UInt32 GetLength() const { return static_cast<UInt32>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    const char16_t* ToUStr() const { return text_.c_str(); }
    const std::u16string& Text() const { return text_; }

    // Converts to 8-bit text; characters the code page cannot hold become '?'.
    CStr ToCStr(GSCharCode code = CC_Default) const;
    std::string ToUtf8() const;

    friend bool operator==(const UniString&, const UniString&) = default;

private:
    std::u16string text_;
};

}  // namespace GS
