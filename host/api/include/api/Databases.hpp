#pragma once
// Databases (the windows of the project), stories, and an element's 3D bounds.

#include "api/Types.hpp"

enum API_DatabaseTypeID : Int32 {
    APIWind_FloorPlanID = 1,
    APIWind_DetailID = 3,
};

inline constexpr Int32 API_UniLongNameLen = 256;  // 255 UTF-16 units and a terminating zero

// A database's unique ID, as the list of the project's detail drawings holds it (DatabaseCode::GDDI).
struct API_DatabaseUnId {
    API_Guid elemSetId;
};
static_assert(sizeof(API_DatabaseUnId) == 16);

struct API_DatabaseInfo {
    API_DatabaseTypeID typeID = APIWind_FloorPlanID;
    API_Guid databaseUnId;
    char16_t name[API_UniLongNameLen] = {};
    char16_t ref[API_UniLongNameLen] = {};  // the reference ID of a detail drawing
};
static_assert(sizeof(API_DatabaseInfo) == 1044 && offsetof(API_DatabaseInfo, databaseUnId) == 4 &&
              offsetof(API_DatabaseInfo, name) == 20 && offsetof(API_DatabaseInfo, ref) == 532);

// The story settings (EnvCode::GSTO): the range of story indexes and the current story.
struct API_StoryInfo {
    Int16 firstStory = 0;
    Int16 lastStory = 0;
    Int16 actStory = 0;
};
static_assert(sizeof(API_StoryInfo) == 6 && offsetof(API_StoryInfo, lastStory) == 2 &&
              offsetof(API_StoryInfo, actStory) == 4);

struct API_Box3D {
    double xMin = 0.0;
    double yMin = 0.0;
    double zMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
    double zMax = 0.0;
};
static_assert(sizeof(API_Box3D) == 48 && offsetof(API_Box3D, yMin) == 8 && offsetof(API_Box3D, zMin) == 16 &&
              offsetof(API_Box3D, xMax) == 24 && offsetof(API_Box3D, yMax) == 32 && offsetof(API_Box3D, zMax) == 40);
