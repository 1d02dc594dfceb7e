#pragma once
// The host's record of a modal dialog: its items as the user last saw them, and how it closed.

#include <string>
#include <vector>

#include "DG/Image.hpp"
#include "GS/Definitions.hpp"

namespace Host {

struct ListViewRow {
    std::u16string text;
    DG::Image image;
    bool selected = false;
};

// What a list view item holds and how it draws its rows.
struct ListViewState {
    std::vector<ListViewRow> rows;  // row 1 first
    Int16 rowWidth = 0;
    Int16 rowHeight = 0;
    Int16 imageWidth = 0;
    Int16 imageHeight = 0;
    bool drawing = true;
};

// One value a pop-up offers, with the text it shows for it.
struct DialogChoice {
    Int32 value = 0;
    std::u16string text;
};

struct DialogItemState {
    std::string type;
    std::u16string text;
    Int32 value = 0;
    bool visible = true;
    bool enabled = true;
    Int32 redraws = 0;
    ListViewState listView;             // for a list view
    std::vector<DialogChoice> choices;  // a host pop-up's values; its text is the chosen one's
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

// Turns an item of an open dialog into a host pop-up offering the choices: the user can choose only
// these values, and the item shows the chosen one's text. False when no open dialog has the item.
bool MakeChoicePopUp(short dialogId, short item, std::vector<DialogChoice> choices);

}  // namespace Host
