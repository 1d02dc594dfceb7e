// The merge, sort and compress phases of a cutting-list run over 10,000 groups, as the collection
// leaves them for each way of giving IDs; silent, so that only the phases' own work is measured.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "listing/PlacementManager.hpp"

namespace {

// The benchmark names below spell this number out and do not follow a change here.
constexpr int kGroups = 10000;
// Over 10000 groups each shape comes back 50 times, at positions 200 apart.
constexpr int kShapes = 200;

enum class Ids { Distinct, Numbered, AllOne, TwoPrefixes };

// Distinct and TwoPrefixes use the shuffled number, Numbered the position, so Numbered alone gives
// IDs that rise with the position. Under TwoPrefixes, number 4 becomes A4 and number 7 becomes B7.
std::string IdOf(Ids ids, int position, int number)
{
    switch (ids) {
    case Ids::Distinct:
        return "R" + std::to_string(number);
    case Ids::Numbered:
        return std::to_string(position + 1);
    case Ids::AllOne:
        return "1";
    case Ids::TwoPrefixes:
        return (number % 2 == 0 ? "A" : "B") + std::to_string(number);
    }
    return "";
}

// Groups of one rebar each, in 200 shapes, their IDs shuffled where the users' would be.
void AddGroups(ListingRun& run, Ids ids)
{
    std::vector<int> numbers(kGroups);
    std::iota(numbers.begin(), numbers.end(), 1);
    // The fixed seed gives the same order at each call, so all rounds work on equal input.
    std::shuffle(numbers.begin(), numbers.end(), std::mt19937(7));
    for (int position = 0; position < kGroups; ++position) {
        IronProperties& record = run.NewIronRecord();
        const int shape = position % kShapes;
        record.type = {2.0, 1.0, 2.0, 12.0};
        record.data = {1.0 + 0.25 * shape, 0.5};
        record.quality = "B500B";
        record.listing = {1.0, 1.5, 0.888, 1.5, 1.332};
        record.isListing = true;
        auto& group = *run.ironGroups.emplace_back(std::make_unique<IronArrayByProperty>(
            record, IdOf(ids, position, numbers[static_cast<std::size_t>(position)])));
        group.members.push_back(&record);
    }
}

void Phases(benchmark::State& state, Ids ids)
{
    PlacementManager manager;
    manager.silent = true;
    for (auto _ : state) {
        // Each round builds its groups anew with the clock stopped, so the phases do not meet
        // groups that an earlier round has already sorted and joined.
        state.PauseTiming();
        auto run = std::make_unique<ListingRun>();
        AddGroups(*run, ids);
        state.ResumeTiming();
        manager.MergeIronIDs(run->ironGroups);
        manager.SortIronGroups(run->ironGroups);
        manager.CompressIronGroups(run->ironGroups);
        manager.SortIronGroups(run->ironGroups);
        benchmark::DoNotOptimize(run->ironGroups.size());
        state.PauseTiming();
        // Left to the end of the loop body, the run would be freed while the clock is going.
        run.reset();
        state.ResumeTiming();
    }
}

// The macro turns its second argument into text, so these words become the case's name in the
// report.
BENCHMARK_CAPTURE(Phases, 10000 groups with distinct IDs, Ids::Distinct)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Phases, 10000 groups numbered as empty IDs are, Ids::Numbered)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Phases, 10000 groups all 1, Ids::AllOne)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Phases, 10000 groups under two prefixes, Ids::TwoPrefixes)->Unit(benchmark::kMillisecond);

}  // namespace
