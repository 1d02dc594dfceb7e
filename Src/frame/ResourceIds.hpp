/*
 * Gives names to the numbers of the add-on's string lists, menus and dialogs.
 */
#pragma once
// The add-on's resource ids.

#include "api/Types.hpp"

namespace ResId {

inline constexpr Int16 kMessages = 130;
inline constexpr Int16 kOtherTexts = 131;
inline constexpr Int16 kPaletteLabels = 201;
inline constexpr Int16 kPaletteTips = 202;
inline constexpr Int16 kAddOnName = 32501;

inline constexpr Int16 kLoadLibraryMenu = 32511;
inline constexpr Int16 kUserManualMenu = 32512;
inline constexpr Int16 kPaletteMenu = 32515;

// Numbers are shared between kinds: 32511 and 32512 are each both a menu and a dialog, so an id
// means something only together with its kind.
inline constexpr Int16 kLockedLayersDialog = 32510;
inline constexpr Int16 kDefineIdDialog = 32511;
inline constexpr Int16 kEditObjectDialog = 32512;
inline constexpr Int16 kReinforceAlert = 32520;

}  // namespace ResId
