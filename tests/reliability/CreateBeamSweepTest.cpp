// Create Beam through the palette walked once without faults to count its host calls and cancel
// queries, then once for every call failing and every cancel query answered with a cancel, each on a
// fresh host. Every run must keep the command's promises: nothing changed outside its undo steps but
// the members' reading, the detail drawing and the links on the members; layers, suspend groups and
// the current window as they were; no progress window open; every memory handle handed out freed;
// at most one of the add-on's messages; no object half-written; and the undo steps give back the
// project.

#include <gtest/gtest.h>

#include <regex>

#include "BeamRoad.hpp"
#include "FaultSweep.hpp"

namespace {

using Reliability::BeamRoad;
using Reliability::BrokenPromises;
using Reliability::Fault;

constexpr int kShards = 8;

// Changes of the model outside the undo steps that the command may make: its reading writes the
// members' parameters, the detail drawing is created, and the links are stored on the members.
bool MayChangeOutsideUndo(const std::string& change)
{
    static const std::regex allowed(
        R"((parameters of [0-9A-F-]+ changed|detail drawing ".*" created|user data of [0-9A-F-]+ stored) outside an undoable command)");
    return std::regex_match(change, allowed);
}

struct Baseline {
    std::vector<std::string> calls;
    int cancelQueries = 0;
    std::vector<std::string> newElements;
    std::size_t undoSteps = 0;
    std::vector<std::string> reports;
};

const Baseline& TheBaseline()
{
    static const Baseline baseline = [] {
        BeamRoad road;
        auto& faults = Host::Runtime::Get().faults;
        faults.RecordCalls();
        road.Walk();
        return Baseline{faults.Calls(), road.host.Progress().cancelQueries, road.NewElements(),
                        road.host.Undo().Steps().size(), Host::Runtime::Get().journal.TextsOf("report")};
    }();
    return baseline;
}

std::vector<std::string> WalkWithFault(const Baseline& baseline, const Fault& fault)
{
    BrokenPromises promises;
    BeamRoad road;
    const std::vector<std::string> membersBefore = road.Members();
    const Reliability::HostWatch watch(road.host);

    Reliability::Arm(fault);
    road.Walk();
    Reliability::Disarm();

    watch.ExpectKept(promises, MayChangeOutsideUndo);

    // A member the collection passed over keeps its values; the others are written as one group.
    const std::vector<std::string> members = road.Members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        promises.Expect(members[i] == membersBefore[i] || members[i].find("strIronID \"B1 - ") != std::string::npos,
                        "member " + std::to_string(i) + " as before or written:\n    is     " + members[i]);
    }
    for (const std::string& made : road.NewElements()) {
        promises.Expect(road.IsWhole(made, members), "a new element made whole:\n    " + made);
    }
    promises.Expect(road.host.Undo().Steps().size() <= baseline.undoSteps, "no further undo steps");

    while (road.host.Undo().Undo(road.host.Project())) {
    }
    promises.ExpectSameLines(road.Members(), membersBefore, "undone");
    promises.Expect(road.NewElements().empty(), "undoing removes every element made");
    return promises.List();
}

TEST(CreateBeamRoad, WalkedWithoutFaultsMakesTheBeamItsDrawingAndItsList)
{
    const Baseline& baseline = TheBaseline();
    EXPECT_TRUE(baseline.reports.empty());
    EXPECT_EQ(baseline.undoSteps, 4u);
    EXPECT_EQ(baseline.newElements.size(), 7u) << "the beam, five copies and the list";
}

class CreateBeamSweep : public testing::TestWithParam<int> {};

TEST_P(CreateBeamSweep, EveryFaultKeepsThePromises)
{
    const Baseline& baseline = TheBaseline();
    const std::vector<Fault> faults = Reliability::EveryFault(baseline.calls, baseline.cancelQueries, false);
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < faults.size(); i += kShards) {
        for (const std::string& broken : WalkWithFault(baseline, faults[i]))
            ADD_FAILURE() << faults[i].Name() << ": " << broken;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, CreateBeamSweep, testing::Range(0, kShards));

}  // namespace
