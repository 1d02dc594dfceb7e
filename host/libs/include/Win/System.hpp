#pragma once
// The operating-system services add-ons call directly.

#include "GS/Definitions.hpp"

struct HWND__;
using HWND = HWND__*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;

inline constexpr Int32 SW_SHOWDEFAULT = 10;

// Suspends the calling thread; on this host the wait advances the host's clock.
void Sleep(UInt32 milliseconds);

// Hands a file to the shell with a verb such as "open". On this host the call is recorded and opens
// nothing. Answers a value above 32 on success.
HINSTANCE ShellExecuteA(HWND parent, const char* operation, const char* file, const char* parameters,
                        const char* directory, Int32 showCommand);
