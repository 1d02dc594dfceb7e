#pragma once
// The host's record of a modal dialog: its items as the user last saw them, and how it closed.

#include <string>
#include <vector>

#include "api/Types.hpp"

namespace Host {

struct DialogItemState {
    std::string type;
    std::u16string text;
    Int32 value = 0;
    bool visible = true;
    bool enabled = true;
};

struct DialogRecord {
    Int16 dialogId = 0;
    std::u16string title;
    std::vector<DialogItemState> items;  // item 1 first
    short result = 0;
};

// Every modal dialog shown since the runtime was reset, the open ones last.
std::vector<DialogRecord> ShownDialogs();
void ForgetShownDialogs();

}  // namespace Host
