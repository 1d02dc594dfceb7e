#pragma once
// An add-on's resource module: the files of its resource set, compiled into the add-on.

#include <cstddef>

struct GSResourceFile {
    const char* name;  // "strings.json", "dialogs.json", "32600.png", ...
    const unsigned char* data;
    std::size_t size;
};

struct GSResModuleData {
    const GSResourceFile* files;
    std::size_t count;
};

using GSResModule = const GSResModuleData*;
