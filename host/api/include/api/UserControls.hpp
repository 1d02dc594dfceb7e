#pragma once
// The host's own controls that an add-on can put into an item of its dialog (InterfaceCode::SUCC).

#include "api/Types.hpp"

inline constexpr Int32 APIUserControlType_Layer = 18;  // the layer pop-up: its value is a layer index

struct API_UCCallbackType {
    Int32 type = 0;
    short dialogID = 0;
    short itemID = 0;
};
