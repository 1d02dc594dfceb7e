/*
 * Finds a PDF beside the add-on and hands its path to the shell. One location carries the search:
 * it starts as the add-on's own file, the enumeration callback replaces its last name on meeting a
 * PDF, and its extension then tells whether one was found.
 */
#include "frame/UserManual.hpp"

#include <cstring>
#include <vector>

#include "ACAPI.hpp"
#include "CH/CharConversion.hpp"
#include "Win/System.hpp"

namespace {

constexpr char kPdfExtension[] = "pdf";

// Exactly "pdf", in lower case.
bool HasPdfExtension(const GS::UniString& name)
{
    return std::strcmp(IO::ExtensionOf(name).ToCStr(CC_Default).Get(), kPdfExtension) == 0;
}

// The location's path as 8-bit text; false when the code page cannot hold it.
bool PathInCodePage(const IO::Location& location, std::vector<char>& path)
{
    const GS::UniString text = location.ToPath();
    constexpr Int32 kMaxBytesPerUnit = 3;  // a UTF-16 unit takes at most three bytes in any 8-bit page
    // Room for the longest result plus the terminator: a path of 100 units gets 301 bytes.
    path.assign(static_cast<std::size_t>(text.GetLength()) * kMaxBytesPerUnit + 1, '\0');
    return CHUnicode2ANSI(text.ToUStr(), static_cast<Int32>(text.GetLength()), path.data(),
                          static_cast<Int32>(path.size()), CC_Default) >= 0;
}

}  // namespace

bool FindManualPdf(const IO::Folder&, const GS::UniString& entryName, bool isFolder, void* userData)
{
    auto* manual = static_cast<IO::Location*>(userData);
    // Answering true moves the enumeration on to the next entry; a folder whose name ends in .pdf
    // is passed over too.
    if (manual == nullptr || isFolder || !HasPdfExtension(entryName))
        return true;
    manual->SetLastLocalName(entryName);
    return false;
}

void OpenUserManual()
{
    IO::Location manual;
    if (ACAPI_GetOwnLocation(&manual) != NoError)
        return;
    // Only the copy is cut back to the folder, because the callback needs a last name in manual to
    // replace.
    IO::Location addOnFolder = manual;
    addOnFolder.DeleteLastLocalName();
    IO::Folder(addOnFolder, IO::Folder::FollowLinks).Enumerate(FindManualPdf, &manual, IO::Folder::WithHiddenEntries);

    std::vector<char> path;
    // When no PDF was met, the last name is still the add-on's own and fails this test.
    if (!HasPdfExtension(manual.GetLastLocalName()) || !PathInCodePage(manual, path))
        return;
    HWND mainWindow = nullptr;
    ACAPI_Environment(EnvCode::hWND, &mainWindow);
    ShellExecuteA(mainWindow, "open", path.data(), nullptr, nullptr, SW_SHOWDEFAULT);
}
