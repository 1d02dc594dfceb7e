#pragma once
// The host's preference store between runs: the add-on's record in a JSON file
// {"version": 256, "platform": "WW", "bytes": [1, 0, 0, 0, 5, 0, 0, 0]}; "platform" is the
// writer's sign, "WW" (little-endian) or "MM" (big-endian). Sessions preset a record in the same form.

#include <filesystem>
#include <optional>

#include "HostApp/StoredPreferences.hpp"
#include "Model/JsonField.hpp"

namespace HostSim {

// The record the node describes; refuses a node that is none.
Host::StoredPreferences PreferencesOf(const Model::JsonField& node);

// The record kept in the file, or none when there is no file. Throws Model::RefusedFile for a file
// that holds no record.
std::optional<Host::StoredPreferences> LoadPreferences(const std::filesystem::path& file);
// Keeps the record in the file; no record removes the file.
void SavePreferences(const std::filesystem::path& file, const std::optional<Host::StoredPreferences>& preferences);

}  // namespace HostSim
