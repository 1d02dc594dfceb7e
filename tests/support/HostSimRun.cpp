/*
 * Prepares a folder with a session and, optionally, a project, then runs hostsim there through
 * RunProcess. The files are passed by bare name, which works because the child's working folder is
 * that same folder.
 */
#include "HostSimRun.hpp"

#include <fstream>

namespace Tests {

std::filesystem::path HostSimProgram() { return HOSTSIM; }
std::filesystem::path ExampleProject() { return std::filesystem::path(EXAMPLES) / "project.json"; }
std::filesystem::path ExampleSession() { return std::filesystem::path(EXAMPLES) / "session.json"; }

std::string FileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ProcessResult RunHostSim(const TempFolder& folder, const std::optional<std::string>& project,
                         const std::string& session, const std::vector<std::string>& extra, Build build)
{
    constexpr std::chrono::seconds kTimeLimit{30};
    std::vector<std::string> arguments{"--addon", DeliverablePath(build).string()};
    if (project) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the child starts.
        std::ofstream(folder.Path() / "project.json", std::ios::binary) << *project;
        arguments.insert(arguments.end(), {"--project", "project.json"});
    }
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    std::ofstream(folder.Path() / "session.json", std::ios::binary) << session;
    // The session comes last, after the options and any extra arguments.
    arguments.push_back("session.json");
    return RunProcess(HostSimProgram(), arguments, folder.Path(), kTimeLimit);
}

}  // namespace Tests
