#pragma once
// The host's GUID type.

#include <array>
#include <optional>
#include <string_view>

#include "GS/Definitions.hpp"
#include "GS/UniString.hpp"

namespace GS {

class Guid {
public:
    Guid() = default;
    explicit Guid(const API_Guid& guid) : guid_(guid) {}
    // Reads "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", with or without braces; other text gives the null GUID.
    explicit Guid(const char* text);

    static std::optional<Guid> FromText(std::string_view text);

    // Upper-case hexadecimal digits without braces.
    UniString ToUniString() const;
    const API_Guid& ToAPIGuid() const { return guid_; }
    // The four 32-bit words the GUID is stored in, in memory order.
    std::array<UInt32, 4> Words() const;

    friend bool operator==(const Guid&, const Guid&) = default;

private:
    API_Guid guid_;
};

}  // namespace GS
