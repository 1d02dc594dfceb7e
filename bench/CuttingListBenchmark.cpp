// The cutting-list run of each workload through the host and the palette, against the straight
// program in the same run. Reported per rebar: the run's time, its host calls, and the most heap it
// holds beyond the opened project (counted in one more run, since counting takes time); and the
// ratio of the run's time to the straight program's. The straight program's cutting list must be
// the exported file byte for byte.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "AddOnListing.hpp"
#include "HostApp/FreshFolder.hpp"
#include "StraightListing.hpp"
#include "Workload.hpp"

namespace {

namespace fs = std::filesystem;
using Bench::IdMode;
using Bench::Workload;

const Workload kWorkloads[] = {
    {"1000 rebars in 200 shapes", 1000, 200, IdMode::FewPerShape, false},
    {"10000 rebars in 200 shapes", 10000, 200, IdMode::FewPerShape, false},
    {"50000 rebars in 200 shapes", 50000, 200, IdMode::FewPerShape, false},
    {"10000 rebars, empty IDs", 10000, 200, IdMode::Empty, false},
    {"50000 rebars, empty IDs", 50000, 200, IdMode::Empty, false},
    {"10000 rebars all 1 in 1000 shapes", 10000, 1000, IdMode::AllOne, false},
    {"10000 rebars, distinct IDs", 10000, 200, IdMode::Distinct, false},
    {"50000 rebars, distinct IDs", 50000, 200, IdMode::Distinct, false},
    {"10000 rebars, half on a locked layer", 10000, 200, IdMode::FewPerShape, true},
};

void CuttingList(benchmark::State& state, const Workload& workload)
{
    const Host::FreshFolder workFolder("tolvane-bench-");
    const fs::path& folder = workFolder.Path();
    const fs::path project = folder / "project.json";
    Bench::WriteProject(workload, project);
    const fs::path library = fs::path(TOLVANE_AC22_INT).parent_path() / "Quarn_Reinforcement.lcf";
    double addOnSeconds = 0.0;
    double straightSeconds = 0.0;
    const fs::path exported = folder / "cutting-list.txt";
    Bench::AddOnRun measured;
    try {
        for (auto _ : state) {
            const Bench::AddOnRun run =
                Bench::RunAddOn(TOLVANE_AC22_INT, project, workload.lockedLayer, exported, false);
            const auto start = std::chrono::steady_clock::now();
            const std::string straight = Bench::StraightCuttingList(project, library);
            const double straightRun = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (straight != run.exported) {
                state.SkipWithError("the straight program's cutting list is not the exported one");
                break;
            }
            state.SetIterationTime(run.seconds);
            addOnSeconds += run.seconds;
            straightSeconds += straightRun;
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
    state.counters["straight_ms"] = 1e3 * straightSeconds / runs;
    state.counters["ratio"] = addOnSeconds / straightSeconds;
}

const bool kRegistered = [] {
    for (const Workload& workload : kWorkloads) {
        benchmark::RegisterBenchmark(("CuttingList/" + workload.name).c_str(), CuttingList, workload)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(std::max(1, 10000 / workload.rebars) * 3)
            // Memory-bound runs vary from one to the next on a shared machine: the median of three
            // repetitions is reported, with their spread.
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    }
    return true;
}();

}  // namespace
