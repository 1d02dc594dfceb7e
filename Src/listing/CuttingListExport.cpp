#include "listing/CuttingListExport.hpp"

#include <optional>
#include <string>

#include "ACAPI.hpp"
#include "DG/FileDialog.hpp"
#include "FTM/FileTypeManager.hpp"
#include "frame/LibraryPartIds.hpp"
#include "frame/MemoOwner.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/ParameterNames.hpp"
#include "frame/Parameters.hpp"
#include "frame/Report.hpp"
#include "frame/SelectionReader.hpp"
#include "listing/ReplacingFile.hpp"

namespace {

enum class ListSelection { Unreadable, NotOneList, OneList };

// Whether the selection is exactly one cutting-list object on a visible layer; `list` is that object.
ListSelection ReadSelectedList(Int32 listIndex, API_Guid& list)
{
    SelectionRead selection = ReadSelection();
    if (selection.error != NoError && selection.error != APIERR_NOSEL)
        return ListSelection::Unreadable;
    if (selection.error == APIERR_NOSEL || selection.entries.size() != 1)
        return ListSelection::NotOneList;
    API_Elem_Head head;
    if (ACAPI_Goodies(GoodiesCode::NTOE, &selection.entries.front(), &head) != NoError || head.typeID != API_ObjectID ||
        !ACAPI_Element_Filter(head.guid, APIFilt_OnVisLayer))
        return ListSelection::NotOneList;
    API_Element element{};
    element.header = head;
    if (ACAPI_Element_Get(&element) != NoError || element.object.libInd != listIndex)
        return ListSelection::NotOneList;
    list = head.guid;
    return ListSelection::OneList;
}

// The file the user picks in the save dialog, offered as text files.
std::optional<IO::Location> ChooseExportFile()
{
    FTM::FileType textFile;
    textFile.extension = "txt";
    FTM::FileTypeManager manager("MyManager");
    FTM::TypeID type = FTM::FileTypeManager::SearchForType(textFile, FTM::RootGroup);
    if (type == FTM::UnknownType)
        type = manager.AddType(textFile, FTM::RootGroup);
    DG::FileDialog dialog(DG::FileDialog::Save);
    const Int32 filter = dialog.AddFilter(type, DG::FileDialog::AppendExtension);
    dialog.SetFilterText(filter, GS::UniString(u"*.txt"));
    if (!dialog.Invoke())
        return std::nullopt;
    return dialog.GetSelectedFile(0);
}

// Writes the table's rows in the file, as many as its strings reach: a row its strings end in is
// ended there, and the rows after it are not written. A table with no columns gives one empty line
// per row.
void WriteTable(const API_AddParType& table, ReplacingFile& file)
{
    const auto cells = Parameters::ReadUnicodeTexts(table);
    if (!cells)
        return;
    std::size_t next = 0;
    for (Int32 row = 0; row < table.dim1; ++row) {
        if (table.dim2 > 0 && next == cells->size())
            return;
        std::string line;
        for (Int32 column = 0; column < table.dim2 && next < cells->size(); ++column) {
            if (column > 0)
                line += '\t';
            line += GS::UniString((*cells)[next++]).ToCStr(CC_System).Get();
        }
        line += "\r\n";
        if (file.Write(line) != NoError)
            return;
    }
}

}  // namespace

void ExportCuttingList()
{
    Int32 listIndex = 0;
    if (SearchLibraryPart(LibraryPartIdOf(LibraryPart::List), listIndex) != NoError)
        return ReportMessage(MessageEntry::kListPartMissing);
    API_Guid list;
    switch (ReadSelectedList(listIndex, list)) {
    case ListSelection::Unreadable:
        return;
    case ListSelection::NotOneList:
        return ReportMessage(MessageEntry::kSelectOneList);
    case ListSelection::OneList:
        break;
    }
    const std::optional<IO::Location> target = ChooseExportFile();
    if (!target)
        return;

    // The list is read before the file is touched: a list the host cannot deliver leaves the file as
    // it was, and is reported like a file that cannot be written.
    MemoOwner memo(list, APIMemoMask_All);
    if (memo.Result() != NoError)
        return ReportMessage(MessageEntry::kCannotWriteFile);
    ReplacingFile file(*target);
    if (file.Open() == NoError) {
        if (const API_AddParType* table = Parameters::Find(memo.Memo().params, ParameterName::kTableContentTexts))
            WriteTable(*table, file);
    }
    if (file.Commit() != NoError)
        ReportMessage(MessageEntry::kCannotWriteFile);
}
