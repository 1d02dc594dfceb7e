#pragma once
// hostsim run as a user runs it: a build, a project and a session written into a folder.

#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.hpp"
#include "Deliverables.hpp"
#include "TempFolder.hpp"

namespace Tests {

std::filesystem::path HostSimProgram();
// The shipped example's project and session files.
std::filesystem::path ExampleProject();
std::filesystem::path ExampleSession();
// The bytes of a file, empty when it cannot be read.
std::string FileText(const std::filesystem::path& file);

// Writes the session (and the project, when there is one) as "session.json" and "project.json" into
// the folder and plays them there with the build (the English one unless named), with the extra
// arguments given.
ProcessResult RunHostSim(const TempFolder& folder, const std::optional<std::string>& project,
                         const std::string& session, const std::vector<std::string>& extra = {},
                         Build build = Build::English22);

}  // namespace Tests
