#pragma once
// The projects the benchmark lists: rebars in a number of shapes, with IDs given in one of the ways
// users give them, written as a project file.

#include <filesystem>
#include <string>

#include "Model/Project.hpp"

namespace Bench {

enum class IdMode {
    FewPerShape,  // each shape under three IDs of its own, A1, A2, A3 for the first ...
    Empty,        // no ID, as the library places rebars
    AllOne,       // every rebar "1"
    Distinct,     // every rebar its own ID
};

struct Workload {
    std::string road;  // what its rebars are like; a road is measured at several sizes
    int rebars = 0;
    int shapes = 0;
    IdMode ids = IdMode::FewPerShape;
    bool lockedLayer = false;  // every second rebar lies on a locked layer, which the user unlocks for the run
};

// Writes the workload's project: its rebars of the shipped library's rf_rebar, one after another.
void WriteProject(const Workload& workload, const std::filesystem::path& file);
// The workload's project as the host holds it once the add-on has written its rebars: each with its
// part's whole parameter list, the values its script computes among them.
Model::Project ListedProject(const Workload& workload, const std::filesystem::path& library);

}  // namespace Bench
