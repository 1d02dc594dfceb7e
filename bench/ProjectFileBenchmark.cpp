// Opening and saving project files of 10^4 to 10^6 rebars, each rebar as the host holds it once the
// add-on has written it, against a straight program over the same bytes: a JSON parse of the file
// into a document, and the dump of that document into a file. Reported: the file's MB per second,
// the ratio of the time to the straight program's, the file's bytes per rebar, and the most heap
// the open or the save holds (counted in one more run, since counting takes time).

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>

#include "HeapCounter.hpp"
#include "HostApp/FreshFolder.hpp"
#include "Model/ProjectFile.hpp"
#include "Workload.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const int kSizes[] = {10'000, 100'000, 1'000'000};

// The project of one size, in memory and saved; one size is kept at a time, as the largest takes
// gigabytes.
struct SavedPlan {
    int rebars = 0;
    Host::FreshFolder folder{"tolvane-bench-"};
    Model::Project project;
    fs::path file;
    double megabytes = 0.0;
};

const SavedPlan& PlanOf(int rebars)
{
    static std::unique_ptr<SavedPlan> plan;
    if (!plan || plan->rebars != rebars) {
        plan.reset();
        plan = std::make_unique<SavedPlan>();
        plan->rebars = rebars;
        const fs::path library = fs::path(TOLVANE_AC22_INT).parent_path() / "Quarn_Reinforcement.lcf";
        plan->project = Bench::ListedProject({"plan", rebars, 200, Bench::IdMode::FewPerShape, false}, library);
        plan->file = plan->folder.Path() / "project.json";
        Model::SaveProject(plan->project, plan->file);
        plan->megabytes = static_cast<double>(fs::file_size(plan->file)) / 1e6;
    }
    return *plan;
}

std::string FileBytes(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

template <class Work>
double SecondsOf(Work work)
{
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The most heap the work holds beyond what was held before it.
template <class Work>
double PeakMegabytesOf(Work work)
{
    Bench::CountHeap(true);
    const std::size_t before = Bench::HeapBytes();
    work();
    const std::size_t peak = Bench::HeapPeak();
    Bench::CountHeap(false);
    return static_cast<double>(peak - before) / 1e6;
}

void Report(benchmark::State& state, const SavedPlan& plan, double seconds, double straightSeconds, double peak)
{
    const double runs = static_cast<double>(state.iterations());
    state.counters["MB_per_s"] = plan.megabytes * runs / seconds;
    state.counters["ratio"] = seconds / straightSeconds;
    state.counters["straight_MB_per_s"] = plan.megabytes * runs / straightSeconds;
    state.counters["file_B_per_rebar"] = plan.megabytes * 1e6 / plan.rebars;
    state.counters["peak_MB"] = peak;
}

void Open(benchmark::State& state, int rebars)
{
    const SavedPlan& plan = PlanOf(rebars);
    double seconds = 0.0;
    double straightSeconds = 0.0;
    // What is read is freed outside the time, as a program that opens a project goes on to use it.
    for (auto _ : state) {
        Model::Project opened;
        const double open = SecondsOf([&] { opened = Model::LoadProject(plan.file); });
        nlohmann::json document;
        straightSeconds += SecondsOf([&] { document = nlohmann::json::parse(FileBytes(plan.file)); });
        state.SetIterationTime(open);
        seconds += open;
    }
    Report(state, plan, seconds, straightSeconds,
           PeakMegabytesOf([&] { benchmark::DoNotOptimize(Model::LoadProject(plan.file)); }));
}

void Save(benchmark::State& state, int rebars)
{
    const SavedPlan& plan = PlanOf(rebars);
    const fs::path saved = plan.folder.Path() / "saved.json";
    const fs::path straightSaved = plan.folder.Path() / "straight.json";
    const nlohmann::json document = nlohmann::json::parse(FileBytes(plan.file));
    double seconds = 0.0;
    double straightSeconds = 0.0;
    for (auto _ : state) {
        const double save = SecondsOf([&] { Model::SaveProject(plan.project, saved); });
        straightSeconds += SecondsOf([&] { std::ofstream(straightSaved, std::ios::binary) << document.dump(); });
        state.SetIterationTime(save);
        seconds += save;
    }
    Report(state, plan, seconds, straightSeconds, PeakMegabytesOf([&] { Model::SaveProject(plan.project, saved); }));
}

const bool kRegistered = [] {
    for (const int rebars : kSizes) {
        const std::string size = std::to_string(rebars) + " rebars";
        using Road = void (*)(benchmark::State&, int);
        for (const auto& [name, road] : {std::pair<std::string, Road>{"ProjectFile/Open/", Open}, {"ProjectFile/Save/", Save}}) {
            benchmark::RegisterBenchmark((name + size).c_str(), road, rebars)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(std::max(1, 100'000 / rebars))
                ->Repetitions(3)
                // Each repetition goes to a file the benchmark writes (--benchmark_out), for its range.
                ->DisplayAggregatesOnly(true);
        }
    }
    return true;
}();

}  // namespace
