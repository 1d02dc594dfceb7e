#pragma once
// The user's manual: the first PDF file in the add-on's folder, opened by the shell.

#include "GS/UniString.hpp"
#include "IO/Folder.hpp"

// Opens the manual with the shell's "open" verb; does nothing, silently, when there is none.
void OpenUserManual();

// The folder-enumeration callback of OpenUserManual: userData is the location to point at the first
// PDF file met. Answers false, to stop, once it has.
bool FindManualPdf(const IO::Folder& folder, const GS::UniString& entryName, bool isFolder, void* userData);
