// The cutting-list run of each workload through the host and the palette, from the host's start to
// its exit, against the straight program in the same run. Reported per rebar: the run's time, its
// host calls, the heap the opened project holds and what of it is not its objects' parameters, and
// the most heap the run holds beyond the opened project (counted in one more run, since counting
// takes time); then the time of the host's exit, and the ratio of the run's time to the straight
// program's, run as a process of its own too. The straight program's cutting list must be the
// exported file byte for byte.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "AddOnListing.hpp"
#include "ForkedRun.hpp"
#include "Growth.hpp"
#include "HostApp/FreshFolder.hpp"
#include "StraightListing.hpp"
#include "Workload.hpp"

namespace {

namespace fs = std::filesystem;
using Bench::IdMode;
using Bench::Workload;

// Each road at its sizes; the growth over them is printed after the benchmark.
const Workload kWorkloads[] = {
    {"three IDs per shape", 10000, 200, IdMode::FewPerShape, false},
    {"three IDs per shape", 100000, 200, IdMode::FewPerShape, false},
    {"three IDs per shape", 200000, 200, IdMode::FewPerShape, false},
    {"empty IDs", 10000, 200, IdMode::Empty, false},
    {"empty IDs", 100000, 200, IdMode::Empty, false},
    {"empty IDs", 200000, 200, IdMode::Empty, false},
    {"distinct IDs", 10000, 200, IdMode::Distinct, false},
    {"distinct IDs", 100000, 200, IdMode::Distinct, false},
    {"distinct IDs", 200000, 200, IdMode::Distinct, false},
    {"all 1 in 1000 shapes", 10000, 1000, IdMode::AllOne, false},
    {"half on a locked layer", 10000, 200, IdMode::FewPerShape, true},
};

std::string FileBytes(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

// The straight program as a process of its own, as the add-on's run is: it writes its cutting list
// to the file and answers its time.
double StraightRun(const fs::path& project, const fs::path& library, const fs::path& list)
{
    return Bench::RunForked<double>([&] {
        const auto start = std::chrono::steady_clock::now();
        std::ofstream(list, std::ios::binary) << Bench::StraightCuttingList(project, library);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    });
}

void CuttingList(benchmark::State& state, const Workload& workload)
{
    const Host::FreshFolder workFolder("tolvane-bench-");
    const fs::path& folder = workFolder.Path();
    const fs::path project = folder / "project.json";
    Bench::WriteProject(workload, project);
    const fs::path library = fs::path(TOLVANE_AC22_INT).parent_path() / "Quarn_Reinforcement.lcf";
    double addOnSeconds = 0.0;
    double straightSeconds = 0.0;
    double exitSeconds = 0.0;
    const fs::path exported = folder / "cutting-list.txt";
    const fs::path straightList = folder / "straight-list.txt";
    Bench::AddOnRun measured;
    try {
        for (auto _ : state) {
            const Bench::AddOnRun run =
                Bench::RunAddOn(TOLVANE_AC22_INT, project, workload.lockedLayer, exported, false);
            const double straightRun = StraightRun(project, library, straightList);
            if (FileBytes(straightList) != FileBytes(exported)) {
                state.SkipWithError("the straight program's cutting list is not the exported one");
                break;
            }
            state.SetIterationTime(run.seconds);
            addOnSeconds += run.seconds;
            exitSeconds += run.exitSeconds;
            straightSeconds += straightRun;
            Bench::RecordRun("CuttingList/" + workload.road, workload.rebars, run.seconds);
            Bench::RecordRun("CuttingList/" + workload.road + " (straight)", workload.rebars, straightRun);
        }
        measured = Bench::RunAddOn(TOLVANE_AC22_INT, project, workload.lockedLayer, exported, true);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
    const double rebars = workload.rebars;
    const double runs = static_cast<double>(state.iterations());
    state.counters["us_per_rebar"] = 1e6 * addOnSeconds / runs / rebars;
    state.counters["calls_per_rebar"] = static_cast<double>(measured.hostCalls) / rebars;
    state.counters["peak_B_per_rebar"] = static_cast<double>(measured.runPeakBytes) / rebars;
    state.counters["project_B_per_rebar"] = static_cast<double>(measured.projectBytes) / rebars;
    state.counters["element_B_beyond_parameters"] =
        static_cast<double>(measured.projectBytes - measured.parameterBytes) / rebars;
    state.counters["exit_ms"] = 1e3 * exitSeconds / runs;
    state.counters["straight_ms"] = 1e3 * straightSeconds / runs;
    state.counters["ratio"] = addOnSeconds / straightSeconds;
}

const bool kRegistered = [] {
    for (const Workload& workload : kWorkloads) {
        const std::string name = "CuttingList/" + workload.road + "/" + std::to_string(workload.rebars);
        benchmark::RegisterBenchmark(name.c_str(), CuttingList, workload)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(std::max(1, 30000 / workload.rebars))
            // Memory-bound runs vary from one to the next on a shared machine: the median of three
            // repetitions is shown, with their spread; a file written with --benchmark_out holds each.
            ->Repetitions(3)
            ->DisplayAggregatesOnly(true);
    }
    return true;
}();

}  // namespace
