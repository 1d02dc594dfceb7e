/*
 * Starts a program with posix_spawn, polls until it ends or its time is up, and returns its status
 * and output. Output goes through two files in the child's folder instead of pipes, so a child
 * that writes a lot cannot block on a full pipe while the parent only waits. The file names are
 * fixed, so a folder can serve one run at a time.
 */
#include "ChildProcess.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace Tests {
namespace {

// A file that cannot be opened gives an empty text.
std::string FileText(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The environment of this process with the sanitizers' options set for the child.
std::vector<std::string> ChildEnvironment()
{
    const std::string exitStatus = "exitcode=" + std::to_string(kSanitizerExitStatus);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable(*entry);
        // Inherited settings are dropped, not just followed by new ones, since with two entries of
        // one name it would be unclear which the child reads.
        if (!variable.starts_with("ASAN_OPTIONS=") && !variable.starts_with("UBSAN_OPTIONS="))
            environment.emplace_back(variable);
    }
    environment.push_back("ASAN_OPTIONS=" + exitStatus);
    environment.push_back("UBSAN_OPTIONS=print_stacktrace=1:" + exitStatus);
    return environment;
}

// The pointers borrow from the texts, which must outlive them unchanged. The null at the end marks
// the end of the list for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ProcessResult RunProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& folder, std::chrono::milliseconds timeLimit)
{
    const std::filesystem::path out = folder / ".child-out";
    const std::filesystem::path err = folder / ".child-err";
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = ChildEnvironment();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With no input to read, the child meets the end of file at once instead of waiting for a
    // terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Actions run in the order added. The output files must be opened before the folder changes,
    // or a relative folder "run" would be looked up as run/run.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv.front().c_str(), &actions, nullptr, Pointers(argv).data(),
                                    Pointers(environment).data());
    // Released before the check, so that the throwing path frees it too.
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + program.string());

    ProcessResult result;
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    int status = 0;
    // With WNOHANG, 0 means the child is still running.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Collects the killed child, so no zombie remains and it writes nothing more before
            // its output is read.
            waitpid(child, &status, 0);
            result.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A child ended by a signal, such as a crash, has no exit status and keeps the -1.
    if (!result.timedOut && WIFEXITED(status))
        result.exitStatus = WEXITSTATUS(status);
    result.out = FileText(out);
    result.err = FileText(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return result;
}

bool HoldsSanitizerReport(const ProcessResult& result)
{
    // The status alone is not enough: UBSan by default reports a "runtime error:" and lets the
    // program run on to its normal exit.
    return result.exitStatus == kSanitizerExitStatus || result.err.find("runtime error:") != std::string::npos ||
           result.err.find("Sanitizer") != std::string::npos;
}

}  // namespace Tests
