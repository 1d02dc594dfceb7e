#pragma once
// The element record and the element memo: what the host hands out about one element.

#include "GS/UniString.hpp"
#include "api/Elements.hpp"
#include "api/Parameters.hpp"
#include "api/Types.hpp"

// The fields of a placed object (type 6); its layer and story are in the element's head.
struct API_ObjectType {
    Int32 libInd = 0;  // the library index of its library part, 0 when the part is missing
    API_Coord pos;
    double level = 0.0;
    double angle = 0.0;  // radians
    bool reflected = false;
    double a = 0.0;  // the a and b sizes
    double b = 0.0;
};

struct API_Element {
    API_Elem_Head header;
    API_ObjectType object;
};

// The element's memo parts; each is handed out by the host and freed by ACAPI_DisposeElemMemoHdls.
// An add-on that gives a memo a part the host did not hand out makes the parameter list with the
// host's memory handles and the ID text with new, so that the host can free them with the memo.
struct API_ElementMemo {
    API_AddParType** params = nullptr;
    GS::UniString* elemInfoString = nullptr;  // the element ID text
};

inline constexpr UInt64 APIMemoMask_AddPars = 0x0000000000000004ull;
inline constexpr UInt64 APIMemoMask_ElemInfoString = 0x0000000010000000ull;
inline constexpr UInt64 APIMemoMask_All = 0x07FFFFFFBFFFFFFFull;
