// hostsim: loads one deliverable as the host does, plays a session of user actions on a project
// and prints what the user would see.
//
// Exit status: 0 when the session was played as written; 1 when it was not (an interaction left
// unanswered, an action that found nothing to act on), when the add-on does not load or the project
// cannot be saved; 2 for bad usage and for a project, session, library or preferences file that is
// refused, which is refused before anything runs, with one line that names the file, the JSON path
// and the value. With --preferences, the host's preference store is kept in that file between runs.

#include <iostream>
#include <optional>
#include <string>

#include "HostApp/Application.hpp"
#include "HostApp/FreshFolder.hpp"
#include "HostApp/MissingParts.hpp"
#include "Model/ProjectFile.hpp"
#include "PreferenceStore.hpp"
#include "SessionPlayer.hpp"

namespace {

struct Options {
    std::filesystem::path addOn;
    std::optional<std::filesystem::path> project;
    std::optional<std::filesystem::path> saveAs;
    std::optional<std::filesystem::path> preferences;
    std::filesystem::path session;
};

constexpr const char* kUsage =
    "usage: hostsim --addon FILE.so [--project FILE] [--save FILE] [--preferences FILE] SESSION.json\n";
constexpr int kNotAsWritten = 1;
constexpr int kRefused = 2;

std::optional<Options> ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--addon" && hasValue)
            options.addOn = argv[++i];
        else if (argument == "--project" && hasValue)
            options.project = argv[++i];
        else if (argument == "--save" && hasValue)
            options.saveAs = argv[++i];
        else if (argument == "--preferences" && hasValue)
            options.preferences = argv[++i];
        else if (!argument.starts_with("--") && options.session.empty())
            options.session = argument;
        else
            return std::nullopt;
    }
    if (options.addOn.empty() || options.session.empty())
        return std::nullopt;
    return options;
}

int Run(const Options& options)
{
    Model::Project project = options.project ? Model::LoadProject(*options.project) : Model::Project::Empty();
    const std::vector<HostSim::SessionStep> steps = HostSim::ReadSessionFile(options.session, project);

    const Host::FreshFolder temporaryFolder("hostsim-");
    Host::Application host;
    host.temporaryFolder = temporaryFolder.Path();
    if (options.preferences)
        host.preferences = HostSim::LoadPreferences(*options.preferences);
    Host::Runtime::Get().journal.SetListener(
        [](const Host::JournalEntry& entry) { std::cout << entry.kind << ": " << entry.text << '\n'; });
    host.SetProject(std::move(project));
    if (!host.Project().libraries.empty())
        Host::ReportObjectsWithoutPart(host.Project());
    if (!host.Load(options.addOn))
        return kNotAsWritten;
    const bool asWritten = HostSim::PlaySession(host, steps);
    host.Unload();
    if (options.saveAs)
        Model::SaveProject(host.Project(), *options.saveAs);
    if (options.preferences)
        HostSim::SavePreferences(*options.preferences, host.preferences);
    host.ReleaseAtExit();
    return asWritten ? 0 : kNotAsWritten;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return kRefused;
    }
    try {
        return Run(*options);
    } catch (const Model::RefusedFile& refused) {
        std::cerr << "hostsim: refused " << refused.what() << '\n';
        return kRefused;
    } catch (const std::exception& error) {
        std::cerr << "hostsim: " << error.what() << '\n';
        return kNotAsWritten;
    }
}
