#pragma once
// The host's own controls that an add-on can put into an item of its dialog (InterfaceCode::SUCC).

#include "api/Types.hpp"

inline constexpr Int32 APIUserControlType_Layer = 18;  // the layer pop-up: its value is a layer index

struct API_UCCallbackType {
    Int32 type = 0;
    short dialogID = 0;
    short itemID = 0;
};
static_assert(sizeof(API_UCCallbackType) == 8 && offsetof(API_UCCallbackType, dialogID) == 4 &&
              offsetof(API_UCCallbackType, itemID) == 6);
