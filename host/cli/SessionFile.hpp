#pragma once
// A session file: the user's actions in order, and the answers the scripted user gives when the
// add-on asks. The whole file is read and checked before anything runs.

#include <filesystem>
#include <functional>
#include <vector>

#include "HostApp/Application.hpp"
#include "Model/JsonFile.hpp"

namespace HostSim {

// One step, ready to be played on the host.
using SessionStep = std::function<void(Host::Application& host)>;

// The steps of a session. Throws Model::RefusedFile, naming the file, the JSON path and the value, for
// a file that is not a session as the host plays it: one without steps, an unknown step or field, a
// value out of the range of its field, a text that is not a GUID where an element goes, an element
// named twice in one step. Whether a named element exists is asked when its step is played.
std::vector<SessionStep> ReadSessionFile(const std::filesystem::path& file);

}  // namespace HostSim
