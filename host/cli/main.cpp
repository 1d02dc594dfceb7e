// hostsim: loads one deliverable as the host does, plays a session of user actions on a project
// and prints what the user would see.
//
// Exit status: 0 when the session was played as written; 1 when it was not (an interaction left
// unanswered, an action that found nothing to act on), when the add-on does not load or the project
// cannot be saved; 2 for bad usage and for a project, session, library or preferences file that is
// refused, which is refused before anything runs, with one line that names the file, the JSON path
// and the value. With --preferences, the host's preference store is kept in that file between runs;
// with --keep-pictures, the pictures the add-on saved in the host's temporary folder are copied out
// before the folder goes, into a folder made (or found) before anything runs.

#include <iostream>

#include "CommandLine.hpp"
#include "HostApp/Application.hpp"
#include "HostApp/FreshFolder.hpp"
#include "HostApp/MissingParts.hpp"
#include "JournalPrinter.hpp"
#include "KeptPictures.hpp"
#include "Model/ProjectFile.hpp"
#include "PreferenceStore.hpp"
#include "SessionPlayer.hpp"

namespace {

constexpr int kNotAsWritten = 1;
constexpr int kRefused = 2;

int Run(const HostSim::RunOptions& options, HostSim::JournalPrinter& printer)
{
    Model::Project project = options.project ? Model::LoadProject(*options.project) : Model::Project::Empty();
    const std::vector<HostSim::SessionStep> steps = HostSim::ReadSessionFile(options.session);

    const Host::FreshFolder temporaryFolder("hostsim-");
    Host::Application host;
    host.temporaryFolder = temporaryFolder.Path();
    if (options.preferences)
        host.preferences = HostSim::LoadPreferences(*options.preferences);
    Host::Runtime::Get().journal.SetListener([&printer](const Host::JournalEntry& entry) { printer.Print(entry); });
    host.SetProject(std::move(project));
    if (!host.Project().libraries.empty())
        Host::ReportObjectsWithoutPart(host.Project());
    const bool loaded = host.Load(options.addOn);
    printer.EndStep();
    if (!loaded)
        return kNotAsWritten;
    const bool asWritten = HostSim::PlaySession(host, steps, [&printer] { printer.EndStep(); });
    host.Unload();
    if (options.saveAs)
        Model::SaveProject(host.Project(), *options.saveAs);
    if (options.preferences)
        HostSim::SavePreferences(*options.preferences, host.preferences);
    if (options.keptPictures)
        HostSim::KeepPictures(temporaryFolder.Path(), *options.keptPictures);
    printer.EndStep();
    host.ReleaseAtExit();
    return asWritten ? 0 : kNotAsWritten;
}

}  // namespace

int main(int argc, char** argv)
{
    HostSim::CommandLine line;
    try {
        line = HostSim::ParseCommandLine(argc, argv);
        if (line.options.keptPictures)
            HostSim::MakeKeptPicturesFolder(*line.options.keptPictures);
    } catch (const HostSim::UsageError& error) {
        std::cerr << "hostsim: " << error.what() << '\n' << HostSim::kUsage;
        return kRefused;
    }
    switch (line.request) {
    case HostSim::CommandLine::Request::Usage:
        std::cout << HostSim::kUsage;
        return 0;
    case HostSim::CommandLine::Request::Version:
        std::cout << HostSim::VersionLine() << '\n';
        return 0;
    case HostSim::CommandLine::Request::Run:
        break;
    }
    HostSim::JournalPrinter printer(std::cout, line.options.verbose);
    try {
        return Run(line.options, printer);
    } catch (const Model::RefusedFile& refused) {
        printer.EndStep();
        std::cerr << "hostsim: refused " << refused.what() << '\n';
        return kRefused;
    } catch (const std::exception& error) {
        printer.EndStep();
        std::cerr << "hostsim: " << error.what() << '\n';
        return kNotAsWritten;
    }
}
