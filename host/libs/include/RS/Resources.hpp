#pragma once
// Reading an add-on's resources: string lists, and the raw files of its resource module.

#include <string_view>

#include "GS/UniString.hpp"
#include "RS/ResourceModule.hpp"

// Reads an entry (numbered from 1) of a string list as 8-bit text in the default code page, at most
// bufferSize - 1 bytes and a terminating zero. Answers false when the entry does not exist.
bool RSGetIndString(char* buffer, Int32 bufferSize, Int32 listId, Int32 entry, GSResModule module);

// Reads an entry of a string list as UTF-16 text.
bool RSGetIndUniString(GS::UniString& text, Int32 listId, Int32 entry, GSResModule module);

// The file of the module with the given name, or null.
const GSResourceFile* RSFindFile(GSResModule module, std::string_view name);
