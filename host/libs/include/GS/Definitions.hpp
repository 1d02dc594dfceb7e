#pragma once
// The basic types and error codes of the host libraries, which the host's programming interface and
// the add-ons build on.

#include <cstddef>
#include <cstdint>

using Int8 = std::int8_t;
using UInt8 = std::uint8_t;
using Int16 = std::int16_t;
using UInt16 = std::uint16_t;
using Int32 = std::int32_t;
using UInt32 = std::uint32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using GSErrCode = Int32;
using GSPtr = char*;
using GSHandle = char**;
using GSConstHandle = const char* const*;
using GSSize = Int32;

inline constexpr GSErrCode NoError = 0;
inline constexpr GSErrCode APIERR_GENERAL = static_cast<GSErrCode>(0x81060001u);
inline constexpr GSErrCode APIERR_CANCEL = static_cast<GSErrCode>(0x81060003u);
inline constexpr GSErrCode APIERR_BADPARS = static_cast<GSErrCode>(0x81060004u);
inline constexpr GSErrCode APIERR_NOSEL = static_cast<GSErrCode>(0x810600CEu);
inline constexpr GSErrCode APIERR_BADID = static_cast<GSErrCode>(0x81060008u);       // no such element or part
inline constexpr GSErrCode APIERR_REFUSEDCMD = static_cast<GSErrCode>(0x8106000Bu);  // the element is locked

// The 16 bytes of a GUID as the host stores them; GS::Guid is the libraries' class around them.
struct API_Guid {
    UInt32 time_low = 0;
    UInt16 time_mid = 0;
    UInt16 time_hi_and_version = 0;
    UInt8 clock_seq_hi_and_reserved = 0;
    UInt8 clock_seq_low = 0;
    UInt8 node[6] = {};

    friend bool operator==(const API_Guid&, const API_Guid&) = default;
};
static_assert(sizeof(API_Guid) == 16 && offsetof(API_Guid, time_mid) == 4 &&
              offsetof(API_Guid, time_hi_and_version) == 6 && offsetof(API_Guid, clock_seq_hi_and_reserved) == 8 &&
              offsetof(API_Guid, clock_seq_low) == 9 && offsetof(API_Guid, node) == 10);

inline constexpr API_Guid APINULLGuid{};

// A point of the plan and of the model, as the host and its libraries pass them.
struct API_Coord {
    double x = 0.0;
    double y = 0.0;
};
static_assert(sizeof(API_Coord) == 16 && offsetof(API_Coord, y) == 8);

struct API_Coord3D {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
static_assert(sizeof(API_Coord3D) == 24 && offsetof(API_Coord3D, y) == 8 && offsetof(API_Coord3D, z) == 16);
