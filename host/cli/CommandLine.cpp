/*
 * Turns hostsim's arguments into the options of a run, or into a request for the usage or the
 * version. One pass over the arguments fills the options, and what a run cannot do without is
 * checked after it, so options and session file may come in whatever order. A refused command line
 * leaves by UsageError, whose text names the problem.
 */
#include "CommandLine.hpp"

#include <string_view>

#include "api/AddOn.hpp"
#include "api/FunctionTable.hpp"

namespace HostSim {

const char* const kUsage =
    "usage: hostsim --addon FILE.so [--project FILE] [--save FILE] [--preferences FILE]\n"
    "               [--keep-pictures FOLDER] [--verbose] SESSION.json\n"
    "       hostsim --help | --version\n"
    "\n"
    "Loads the add-on as the host does, plays the session's steps on the project and prints what the\n"
    "user would see.\n"
    "  --addon FILE.so         the add-on to load (a bare file name is a file in the current folder)\n"
    "  --project FILE          the project to open (an empty project without one)\n"
    "  --save FILE             saves the project there after the session\n"
    "  --preferences FILE      keeps the host's preference store in this file between runs\n"
    "  --keep-pictures FOLDER  copies the pictures the add-on saved in the host's temporary folder\n"
    "                          into this folder at the end (made, when missing, before the session)\n"
    "  --verbose               prints every line of the host, also each of those repeated per element\n"
    "Exit status: 0 played as written, 1 not played as written, 2 a file or the command line refused.\n";

std::string VersionLine()
{
    // Starting from a std::string makes the following + operators join text.
    return std::string("hostsim ") + HOSTSIM_VERSION + " (function table version " +
           std::to_string(kFunctionTableVersion) + ", export record version " + std::to_string(kExportRecordVersion) +
           ")";
}

CommandLine ParseCommandLine(int argc, const char* const* argv)
{
    CommandLine line;
    RunOptions& options = line.options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // A request ends the parsing at once: arguments after it are not looked at and a missing
        // add-on does not matter, but a wrong argument before it has already thrown.
        if (argument == "--help" || argument == "-h")
            return {CommandLine::Request::Usage, {}};
        if (argument == "--version")
            return {CommandLine::Request::Version, {}};
        const auto value = [&]() -> std::filesystem::path {
            // At the last argument i + 1 equals argc, and there is nothing left to take.
            if (i + 1 == argc)
                throw UsageError(std::string(argument) + " needs a value");
            // Moves the loop's own index on, so the value is not read again as an argument. It is
            // taken whatever it looks like: "--save --verbose" saves to a file named --verbose.
            return argv[++i];
        };
        // An option given twice keeps its last value, while a second session file is refused.
        if (argument == "--addon")
            options.addOn = value();
        else if (argument == "--project")
            options.project = value();
        else if (argument == "--save")
            options.saveAs = value();
        else if (argument == "--preferences")
            options.preferences = value();
        else if (argument == "--keep-pictures")
            options.keptPictures = value();
        else if (argument == "--verbose")
            options.verbose = true;
        else if (argument.starts_with("-"))
            throw UsageError("unknown option " + std::string(argument));
        else if (!options.session.empty())
            throw UsageError("one session file only, and a second one given: " + std::string(argument));
        else
            options.session = argument;
    }
    // An empty path stands for "not given", so --addon "" ends here too.
    if (options.addOn.empty())
        throw UsageError("the add-on is missing: give it with --addon FILE.so");
    if (options.session.empty())
        throw UsageError("the session file is missing");
    return line;
}

}  // namespace HostSim
