#pragma once
// hostsim's command line: the options of a run, or a request for the usage or the version.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace HostSim {

struct RunOptions {
    std::filesystem::path addOn;
    std::optional<std::filesystem::path> project;
    std::optional<std::filesystem::path> saveAs;
    std::optional<std::filesystem::path> preferences;
    // Where the pictures the add-on saved in the host's temporary folder are copied at the end.
    std::optional<std::filesystem::path> keptPictures;
    // Every journal line printed as it comes, repeated per-element lines included.
    bool verbose = false;
    std::filesystem::path session;
};

struct CommandLine {
    enum class Request { Run, Usage, Version };
    Request request = Request::Run;
    RunOptions options;  // for a run
};

// A command line hostsim does not take; what() says what is wrong with it.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws UsageError for a command line that is neither a run nor a request.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The usage, printed for --help and after a usage error.
extern const char* const kUsage;
// The version line, printed for --version.
std::string VersionLine();

}  // namespace HostSim
