#pragma once
// A library part's or a placed object's parameters: records held back to back in one memory handle.

#include "api/Types.hpp"

inline constexpr Int32 API_NameLen = 32;         // a parameter's name, its terminating zero included
inline constexpr Int32 API_UAddParStrLen = 256;  // an inline text: 255 UTF-16 units and a zero

// The value of a parameter. Which of the three fields holds it is fixed by the parameter's
// declaration in its library part: a number, an inline text, or an array in a memory handle (row by
// row: doubles, or UTF-16 strings each followed by its terminating zero). The host fills only the
// field of the parameter's form and leaves the others zero.
struct API_AddParValue {
    double real = 0.0;
    char16_t uStr[API_UAddParStrLen] = {};
    GSHandle array = nullptr;
};
static_assert(sizeof(API_AddParValue) == 528 && offsetof(API_AddParValue, uStr) == 8 &&
              offsetof(API_AddParValue, array) == 520);

struct API_AddParType {
    char name[API_NameLen] = {};  // 8-bit, zero-terminated
    Int32 dim1 = 0;               // rows of an array value
    Int32 dim2 = 0;               // columns of an array value
    API_AddParValue value;
};
static_assert(sizeof(API_AddParType) == 568 && offsetof(API_AddParType, dim1) == 32 &&
              offsetof(API_AddParType, dim2) == 36 && offsetof(API_AddParType, value) == 40);
