#pragma once
// Runs a program as a child process, the way a user or a script runs hostsim: in a folder, with its
// output kept, its exit status read, and killed when it runs longer than it may.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace Tests {

struct ProcessResult {
    int exitStatus = -1;  // the exit status, or -1 when the program did not exit by itself
    bool timedOut = false;
    std::string out;
    std::string err;
};

// A sanitizer report in the child makes it exit with this status.
inline constexpr int kSanitizerExitStatus = 86;

// Runs the program with these arguments in the folder, with the sanitizers set to exit with
// kSanitizerExitStatus, and kills it once the time is up.
ProcessResult RunProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& folder, std::chrono::milliseconds timeLimit);

// Whether the child's error output holds a sanitizer report.
bool HoldsSanitizerReport(const ProcessResult& result);

}  // namespace Tests
