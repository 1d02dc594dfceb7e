#pragma once
// An element's user data as the project file writes it, in the form of the host's preference file:
// {"version": 256, "platform": "WW", "flags": 0, "bytes": [1, 0, ...]}, every field always written.

#include "JsonWriter.hpp"
#include "Model/JsonText.hpp"
#include "Model/Project.hpp"

namespace Model {

// Refuses a version beyond Int16, flags beyond UInt32, a sign that is neither "WW" nor "MM" and
// bytes beyond 0 to 255 or more of them than a stored record holds.
UserData UserDataFromJson(const JsonTextField& node);
// Throws JsonWriteError for user data the reader would refuse.
void WriteUserData(const UserData& data, JsonWriter& writer);

}  // namespace Model
