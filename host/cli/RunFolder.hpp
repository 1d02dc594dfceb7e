#pragma once
// The host's temporary folder for one run of hostsim: made empty at the start, removed with what it
// holds at the end.

#include <filesystem>

namespace HostSim {

class RunFolder {
public:
    RunFolder();
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace HostSim
