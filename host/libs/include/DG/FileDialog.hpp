#pragma once
// The dialog manager's file dialog: the user picks a file to open or to save, offered through filters
// of registered file types.

#include <vector>

#include "FTM/FileTypeManager.hpp"
#include "GS/Definitions.hpp"
#include "GS/UniString.hpp"
#include "IO/Location.hpp"

namespace DG {

class FileDialog {
public:
    enum Type : Int32 { OpenFile = 1, Save = 4 };
    // AppendExtension: a name the user gives without an extension gets the filter's one.
    enum FilterOption : Int32 { KeepName = 0, AppendExtension = 1 };

    explicit FileDialog(Type type) : type_(type) {}

    // Adds a filter for a registered file type; answers its index, from 0.
    Int32 AddFilter(FTM::TypeID type, FilterOption option = KeepName);
    // The text the filter shows, such as "*.txt".
    void SetFilterText(Int32 filter, const GS::UniString& text);

    // Shows the dialog and lets the user choose; false when the user cancels.
    bool Invoke();
    Int32 GetSelectionCount() const { return static_cast<Int32>(selected_.size()); }
    // A chosen file, or an empty location past the last one.
    IO::Location GetSelectedFile(Int32 index) const;

private:
    struct Filter {
        FTM::TypeID type = FTM::UnknownType;
        FilterOption option = KeepName;
        GS::UniString text;
    };

    IO::Location Completed(IO::Location chosen) const;

    Type type_;
    std::vector<Filter> filters_;
    std::vector<IO::Location> selected_;
};

}  // namespace DG
