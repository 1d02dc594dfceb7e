/*
 * Holds the single runtime, built on first use; Reset also restores state kept outside it, such as
 * the default code page and the shown dialogs.
 */
#include "Host/Runtime.hpp"

#include "Host/CodePage.hpp"
#include "Host/DialogRecord.hpp"
#include "Host/FileTypes.hpp"

namespace Host {

Runtime& Runtime::Get()
{
    static Runtime runtime;
    return runtime;
}

void Runtime::Reset()
{
    journal.Clear();
    journal.SetListener({});
    user.Clear();
    faults.Clear();
    clock = Clock{};
    SetDefaultCodePage(CodePage::Utf8);
    ForgetShownDialogs();
    ForgetFileTypes();
}

}  // namespace Host
