// hostsim: loads one deliverable as the host does, plays a session of user actions on a project
// and prints what the user would see.

#include <iostream>
#include <optional>
#include <string>

#include "HostApp/Application.hpp"
#include "Model/ProjectFile.hpp"
#include "RunFolder.hpp"
#include "SessionPlayer.hpp"

namespace {

struct Options {
    std::filesystem::path addOn;
    std::optional<std::filesystem::path> project;
    std::optional<std::filesystem::path> saveAs;
    std::filesystem::path session;
};

constexpr const char* kUsage = "usage: hostsim --addon FILE.so [--project FILE] [--save FILE] SESSION.json\n";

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
    const nlohmann::json session = HostSim::ReadSessionFile(options.session);
    const HostSim::RunFolder temporaryFolder;
    Host::Application host;
    host.temporaryFolder = temporaryFolder.Path();
    Host::Runtime::Get().journal.SetListener(
        [](const Host::JournalEntry& entry) { std::cout << entry.kind << ": " << entry.text << '\n'; });
    if (options.project)
        host.SetProject(Model::LoadProject(*options.project));
    if (!host.Load(options.addOn))
        return 1;
    HostSim::SessionPlayer(host).Play(session);
    host.Unload();
    if (options.saveAs)
        Model::SaveProject(host.Project(), *options.saveAs);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        return Run(*options);
    } catch (const std::exception& error) {
        std::cerr << "hostsim: " << error.what() << '\n';
        return 1;
    }
}
