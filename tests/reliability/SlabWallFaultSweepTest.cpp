// The slab and wall road walked once without faults to count its host calls, cancel queries and
// cancellable answers, then once for every call failing, every progress cancel and every cancel of a
// settings dialog or side pick, each on a fresh host. Every run must keep the add-on's promises:
// nothing placed outside an undo step, links and objects that hold together, no highlight left, the
// palette's suspend groups as they were, no progress window open, at most one of the add-on's
// messages, every memory handle handed out freed, the layers and the current window as they were, undo
// steps that give back the project, and a fault-free walk afterwards on the same host that ends as the
// fault-free one did.

#include <gtest/gtest.h>

#include <cstdio>

#include "FaultSweep.hpp"
#include "Host/Runtime.hpp"
#include "SlabWallRoad.hpp"

namespace {

using Reliability::SlabWallRoad;

constexpr int kShards = 8;

struct Baseline {
    std::vector<std::string> calls;
    int cancelQueries = 0;
    std::vector<std::string> elements;
};

const Baseline& TheBaseline()
{
    static const Baseline baseline = [] {
        SlabWallRoad road;
        auto& faults = Host::Runtime::Get().faults;
        faults.RecordCalls();
        road.Walk();
        Baseline walked;
        walked.calls = faults.Calls();
        walked.cancelQueries = road.host.Progress().cancelQueries;
        walked.elements = road.Elements();
        return walked;
    }();
    return baseline;
}

struct Fault {
    enum class Kind { FailingCall, ProgressCancel, UserCancel };
    Kind kind = Kind::FailingCall;
    int number = 0;
    GSErrCode code = APIERR_GENERAL;
    std::string service;

    std::string Name() const
    {
        char code16[16];
        std::snprintf(code16, sizeof code16, "0x%X", static_cast<UInt32>(code));
        switch (kind) {
        case Kind::ProgressCancel:
            return "the user cancels at cancel query " + std::to_string(number);
        case Kind::UserCancel:
            return "the user cancels answer " + std::to_string(number);
        case Kind::FailingCall:
            break;
        }
        return "call " + std::to_string(number) + " (" + service + ") fails with " + code16;
    }
};

std::vector<Fault> EveryFault(const Baseline& baseline)
{
    std::vector<Fault> faults;
    for (std::size_t k = 0; k < baseline.calls.size(); ++k) {
        const int number = static_cast<int>(k + 1);
        faults.push_back({Fault::Kind::FailingCall, number, APIERR_GENERAL, baseline.calls[k]});
        if (baseline.calls[k] == "ACAPI_Selection_Get")
            faults.push_back({Fault::Kind::FailingCall, number, APIERR_NOSEL, baseline.calls[k]});
    }
    for (int n = 1; n <= baseline.cancelQueries; ++n)
        faults.push_back({Fault::Kind::ProgressCancel, n, APIERR_CANCEL, {}});
    for (int n = 1; n <= SlabWallRoad::kCancellableAnswers; ++n)
        faults.push_back({Fault::Kind::UserCancel, n, APIERR_CANCEL, {}});
    return faults;
}

std::vector<std::string> WalkWithFault(const Baseline& baseline, const Fault& fault)
{
    Reliability::BrokenPromises promises;
    SlabWallRoad road;
    const std::vector<std::string> before = road.Elements();
    const Reliability::HostWatch watch(road.host);
    auto& runtime = Host::Runtime::Get();
    if (fault.kind == Fault::Kind::FailingCall)
        runtime.faults.FailCall(runtime.faults.CallCount() + fault.number, fault.code);
    else if (fault.kind == Fault::Kind::ProgressCancel)
        runtime.user.progressCancel = Host::ProgressCancel{.atQuery = fault.number, .inPhase = {}};
    road.Walk(fault.kind == Fault::Kind::UserCancel ? std::optional<int>(fault.number) : std::nullopt);
    Reliability::Disarm();

    // The road changes nothing outside its undo steps; its observer's changes join the user's edits.
    watch.ExpectKept(promises, [](const std::string& change) {
        return change.find("outside an undoable command") == std::string::npos;
    });
    for (const std::string& link : road.BrokenLinks())
        promises.Expect(false, link);
    promises.Expect(road.host.View().highlights.empty(), "no highlight left");
    for (const std::string& report : road.Reports())
        promises.Expect(road.IsAddOnMessage(report), "a report of the add-on's: " + report);

    while (road.host.Undo().Undo(road.host.Project())) {
    }
    promises.Expect(road.Elements() == before, "undone to the project as it was");
    road.Walk();
    promises.ExpectSameLines(road.Elements(), baseline.elements, "walked again, the elements");
    return promises.List();
}

TEST(SlabWallRoad, WalkedWithoutFaultsReinforcesFollowsAndDeletes)
{
    SlabWallRoad road;
    road.Walk();
    EXPECT_TRUE(road.Reports().empty());
    EXPECT_TRUE(road.BrokenLinks().empty());
    // The wall, its window and door, and its two objects; the slab went with its object.
    ASSERT_EQ(road.host.Project().elements.size(), 5u);
    EXPECT_EQ(road.project.Element(road.wall).links.size(), 2u);
    EXPECT_EQ(road.host.Project().FindElement(road.slab), nullptr);
}

class SlabWallFaultSweep : public testing::TestWithParam<int> {};

TEST_P(SlabWallFaultSweep, EveryFaultOnTheSlabAndWallRoadKeepsThePromises)
{
    const Baseline& baseline = TheBaseline();
    const std::vector<Fault> faults = EveryFault(baseline);
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < faults.size(); i += kShards) {
        for (const std::string& broken : WalkWithFault(baseline, faults[i]))
            ADD_FAILURE() << faults[i].Name() << ": " << broken;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, SlabWallFaultSweep, testing::Range(0, kShards));

}  // namespace
