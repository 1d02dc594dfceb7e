#pragma once
// The records of the host's point input and of the rubber lines a feedback callback draws.

#include "GS/UniString.hpp"
#include "api/Types.hpp"

// Called by the host with the cursor's position while a point input is open. What it draws is
// not looked at: a callback with a result of its own is wrapped by the caller.
using APIRubberLineFeedbackProc = void(const API_Coord3D* cursor);

// A point-input request (InterfaceCode::IPOI). The host fills pos with the clicked point.
struct API_GetPointType {
    GS::UniString prompt;
    APIRubberLineFeedbackProc* feedback = nullptr;
    Int32 cursorSettings[8] = {};  // how the host shows the cursor; taken only with useCursorSettings
    bool useCursorSettings = false;
    API_Coord3D pos;
};
static_assert(sizeof(API_GetPointType) == 104 && offsetof(API_GetPointType, feedback) == 32 &&
              offsetof(API_GetPointType, cursorSettings) == 40 && offsetof(API_GetPointType, useCursorSettings) == 72 &&
              offsetof(API_GetPointType, pos) == 80);

// One rubber line (InterfaceCode::DRLI), only drawn from inside a feedback callback.
struct API_RubberLineType {
    API_Coord3D c1;
    API_Coord3D c2;
    Int32 drawFlags = 0;
};
static_assert(sizeof(API_RubberLineType) == 56 && offsetof(API_RubberLineType, c2) == 24 &&
              offsetof(API_RubberLineType, drawFlags) == 48);
