/*
 * Stands in for two system calls without their real effect: Sleep moves the host clock forward and
 * returns at once, and ShellExecuteA launches nothing. Both are counted by the fault switch, and
 * the journal receives what was asked for, as UTF-8 whatever the default code page is.
 */
#include "Win/System.hpp"

#include <cstdint>
#include <string>

#include "Host/CodePage.hpp"
#include "Host/MainWindow.hpp"
#include "Host/Runtime.hpp"

namespace {

// ShellExecute signals success with a value above 32, so callers can tell this answer from the two
// failures below.
constexpr std::intptr_t kShellOpened = 42;
constexpr std::intptr_t kShellFileNotFound = 2;
constexpr std::intptr_t kShellNoAssociation = 31;

HINSTANCE ShellAnswer(std::intptr_t code) { return reinterpret_cast<HINSTANCE>(code); }

// An 8-bit text of the add-on as the journal shows it.
std::string TextOf(const char* text) { return Host::ToUtf8(Host::Decode(text, Host::DefaultCodePage())); }
std::string Quoted(const char* text) { return "\"" + TextOf(text) + "\""; }

std::string WindowName(HWND window)
{
    if (window == nullptr)
        return "none";
    return window == Host::MainWindow() ? "main window" : "another window";
}

}  // namespace

void Sleep(UInt32 milliseconds)
{
    auto& runtime = Host::Runtime::Get();
    // Sleep has no result to fail with, so the call is counted and any planned error is dropped.
    runtime.faults.Trip("Sleep");
    runtime.clock.Advance(milliseconds);
    runtime.journal.Record("wait", std::to_string(milliseconds) + " ms");
}

HINSTANCE ShellExecuteA(HWND parent, const char* operation, const char* file, const char* parameters,
                        const char* directory, Int32 showCommand)
{
    auto& runtime = Host::Runtime::Get();
    // Any injected code gives the same answer, and the call leaves no journal entry.
    if (runtime.faults.Trip("ShellExecuteA") != NoError)
        return ShellAnswer(kShellNoAssociation);
    // Must come before Quoted(file), because a string view cannot be made from a null pointer.
    if (file == nullptr)
        return ShellAnswer(kShellFileNotFound);
    std::string call = (operation != nullptr ? TextOf(operation) : "(default verb)") + " " + Quoted(file);
    if (parameters != nullptr)
        call += " with parameters " + Quoted(parameters);
    if (directory != nullptr)
        call += " in " + Quoted(directory);
    call += " (show " + std::to_string(showCommand) + ", parent: " + WindowName(parent) + ")";
    runtime.journal.Record("shell", call);
    return ShellAnswer(kShellOpened);
}
