/*
 * Plays a file dialog: Invoke journals the filters and takes the chosen path from the scripted
 * user. Filters and their texts have to be set before Invoke, and GetSelectedFile reads the result
 * afterwards. The path may gain the first filter's extension on the way.
 */
#include "DG/FileDialog.hpp"

#include "Host/CodePage.hpp"
#include "Host/Runtime.hpp"

namespace DG {

Int32 FileDialog::AddFilter(FTM::TypeID type, FilterOption option)
{
    filters_.push_back({type, option, {}});
    // The filter's position, counted from 0, which SetFilterText takes to name it.
    return static_cast<Int32>(filters_.size()) - 1;
}

void FileDialog::SetFilterText(Int32 filter, const GS::UniString& text)
{
    if (filter >= 0 && static_cast<std::size_t>(filter) < filters_.size())
        filters_[static_cast<std::size_t>(filter)].text = text;
}

bool FileDialog::Invoke()
{
    auto& runtime = Host::Runtime::Get();
    // Cleared before anything can fail, so a cancelled or failed call leaves no earlier choice to
    // be read.
    selected_.clear();
    if (runtime.faults.Trip("DG::FileDialog::Invoke") != NoError)
        return false;
    std::string shown = type_ == Save ? "save" : "open";
    for (const Filter& filter : filters_)
        shown += " [" + filter.text.ToUtf8() + "]";
    runtime.journal.Record("file dialog", shown);

    const auto answer = runtime.user.Take<Host::FileAnswer>("file dialog");
    if (!answer || !answer->chosen) {
        runtime.journal.Record("file dialog", "cancelled");
        return false;
    }
    selected_.push_back(Completed(IO::Location(*answer->chosen)));
    runtime.journal.Record("file dialog", "chose " + selected_.back().Path().string());
    return true;
}

IO::Location FileDialog::GetSelectedFile(Int32 index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= selected_.size())
        return {};
    return selected_[static_cast<std::size_t>(index)];
}

// The first filter is the one the dialog shows.
IO::Location FileDialog::Completed(IO::Location chosen) const
{
    // A name that already has an extension is kept, even one of another type. With extension
    // "jpg", "plan" becomes "plan.jpg" but "plan.png" stays.
    if (filters_.empty() || filters_.front().option != AppendExtension ||
        !IO::ExtensionOf(chosen.GetLastLocalName()).IsEmpty())
        return chosen;
    const FTM::FileType* type = FTM::FileTypeManager::GetType(filters_.front().type);
    if (type == nullptr || type->extension.empty())
        return chosen;
    chosen.SetLastLocalName(GS::UniString(chosen.GetLastLocalName().Text() + Host::FromUtf8("." + type->extension)));
    return chosen;
}

}  // namespace DG
