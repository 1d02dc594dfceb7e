#pragma once
// The four-character codes of the host's multiplexed services.

#include "api/Types.hpp"

namespace EnvCode {
inline constexpr API_ServiceCode ISSG = FourCC("ISSG");  // is suspend groups on: bool*
}  // namespace EnvCode

namespace GoodiesCode {
inline constexpr API_ServiceCode NTOE = FourCC("NTOE");  // selection entry -> element head
}  // namespace GoodiesCode

namespace ElementToolCode {
inline constexpr API_ServiceCode SUSP = FourCC("SUSP");  // toggles suspend groups
}  // namespace ElementToolCode
