#pragma once
// Library parts and the project's libraries.

#include "IO/Location.hpp"
#include "api/Types.hpp"

enum API_LibTypeID : Int32 {
    API_ZombieLibID = 0,
    APILib_ObjectID = 4,
};

inline constexpr Int32 API_UniqueIDLen = 128;

struct API_LibPart {
    API_LibTypeID typeID = API_ZombieLibID;
    Int32 index = 0;                     // the library index, valid for the project's current libraries
    char ownUnID[API_UniqueIDLen] = {};  // "{main GUID}-{revision GUID}", zero-terminated
    IO::Location* location = nullptr;    // the part's file, handed out by the host; the caller deletes it
};
static_assert(sizeof(API_LibPart) == 144 && offsetof(API_LibPart, index) == 4 && offsetof(API_LibPart, ownUnID) == 8 &&
              offsetof(API_LibPart, location) == 136);

// One library of the project's library list.
struct API_LibraryInfo {
    IO::Location location;
};
static_assert(sizeof(API_LibraryInfo) == 40);
