// Edit Beam through the picker walked once without faults to count its host calls and cancel queries,
// then once for every call failing and every cancel query answered with a cancel, each on a fresh
// host. The road: the beam B1 created as the Create Beam road does, one member moved, the members
// selected and Edit chosen in the Beam push menu, the picker's row selected and OK clicked. Every run
// must keep the edit's promises: nothing changed outside its one undo step but the members'
// reading; layers, suspend groups and the current window as they were; no progress window open;
// every memory handle handed out freed; every object either as before or as the fault-free edit
// leaves it; and undoing the step gives back the project.

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "BeamRoad.hpp"
#include "FaultSweep.hpp"
#include "TempFolder.hpp"

namespace {

using Reliability::BrokenPromises;
using Reliability::Fault;

constexpr int kShards = 8;
constexpr Int16 kPicker = 32512;

// The Create Beam road walked without faults, then one member moved 1 m and the members selected
// again, so that the edit has a copy to bring up to date.
class EditBeamRoad {
public:
    EditBeamRoad()
    {
        road.host.temporaryFolder = pictures_.Path();
        road.Walk();
        if (!road.host.Undo().Steps().empty() && !road.NewElements().empty()) {
            road.project.Element(road.MemberGuids()[1]).object.position.x += 1.0;
            road.project.Select(road.MemberGuids());
            return;
        }
        throw std::runtime_error("the beam to edit was not created");
    }

    // Edit in the Beam push menu; the user selects the picker's first row and clicks OK.
    void Walk()
    {
        Host::ScriptedUser& user = Host::Runtime::Get().user;
        user.Queue(Host::DialogAnswer{
            kPicker, {{Host::DialogStep::Action::SetValue, 4, u"", 1}, {Host::DialogStep::Action::Click, 1, u"", 0}}});
        road.palette.ChooseLabelled(u"Beam", 2);
        user.DropAnswers();
    }

    std::vector<std::string> Elements() { return Reliability::DescribeElements(road.host.Project()); }

    Reliability::BeamRoad road;

private:
    Tests::TempFolder pictures_;
};

// The one change the edit may make outside its undo step: its reading writes the members' parameters.
bool IsReading(const std::string& change)
{
    static const std::regex reading(R"(parameters of [0-9A-F-]+ changed outside an undoable command)");
    return std::regex_match(change, reading);
}

struct Baseline {
    std::vector<std::string> calls;
    int cancelQueries = 0;
    std::vector<std::string> elementsBefore;
    std::vector<std::string> elementsAfter;
    std::vector<std::string> elementsUndone;
    std::size_t undoStepsAdded = 0;
    std::vector<std::string> reports;
};

const Baseline& TheBaseline()
{
    static const Baseline baseline = [] {
        EditBeamRoad edit;
        const std::vector<std::string> before = edit.Elements();
        const std::size_t steps = edit.road.host.Undo().Steps().size();
        auto& journal = Host::Runtime::Get().journal;
        const std::size_t journalBefore = journal.Entries().size();
        auto& faults = Host::Runtime::Get().faults;
        faults.RecordCalls();
        edit.Walk();
        std::vector<std::string> reports;
        for (std::size_t i = journalBefore; i < journal.Entries().size(); ++i) {
            if (journal.Entries()[i].kind == "report")
                reports.push_back(journal.Entries()[i].text);
        }
        const std::vector<std::string> after = edit.Elements();
        const std::size_t stepsAdded = edit.road.host.Undo().Steps().size() - steps;
        edit.road.host.Undo().Undo(edit.road.host.Project());
        return Baseline{
            faults.Calls(), edit.road.host.Progress().cancelQueries, before, after, edit.Elements(), stepsAdded,
            reports};
    }();
    return baseline;
}

std::vector<std::string> WalkWithFault(const Baseline& baseline, const Fault& fault)
{
    BrokenPromises promises;
    EditBeamRoad edit;
    Host::Application& host = edit.road.host;
    const std::vector<std::string> elementsBefore = edit.Elements();
    const std::size_t stepsBefore = host.Undo().Steps().size();
    const Reliability::HostWatch watch(host);

    Reliability::Arm(fault);
    edit.Walk();
    Reliability::Disarm();

    watch.ExpectKept(promises, IsReading);

    // Every object as before or as the fault-free edit leaves it; none gone that the edit keeps.
    const std::set<std::string> before(elementsBefore.begin(), elementsBefore.end());
    const std::set<std::string> edited(baseline.elementsAfter.begin(), baseline.elementsAfter.end());
    const std::vector<std::string> after = edit.Elements();
    const std::set<std::string> now(after.begin(), after.end());
    for (const std::string& element : after) {
        promises.Expect(before.count(element) > 0 || edited.count(element) > 0,
                        "an object as before or as edited:\n    is     " + element);
    }
    for (const std::string& element : elementsBefore) {
        promises.Expect(now.count(element) > 0 || edited.count(element) == 0,
                        "an object the edit keeps kept:\n    was    " + element);
    }
    const std::size_t stepsAdded = host.Undo().Steps().size() - stepsBefore;
    promises.Expect(stepsAdded <= 1, "at most the edit's one undo step");
    if (stepsAdded == 1)
        host.Undo().Undo(host.Project());
    // Undone, every object is as before, or as the reading left it when the edit got as far.
    const std::vector<std::string> undone = edit.Elements();
    const std::set<std::string> read(baseline.elementsUndone.begin(), baseline.elementsUndone.end());
    promises.Expect(undone.size() == elementsBefore.size(), "undoing leaves as many objects as before");
    for (const std::string& element : undone) {
        promises.Expect(before.count(element) > 0 || read.count(element) > 0,
                        "undone, an object as before:\n    is     " + element);
    }
    return promises.List();
}

TEST(EditBeamRoad, WalkedWithoutFaultsRewritesTheBeamInOneUndoStep)
{
    const Baseline& baseline = TheBaseline();
    EXPECT_TRUE(baseline.reports.empty()) << testing::PrintToString(baseline.reports);
    EXPECT_EQ(baseline.undoStepsAdded, 1u);
    EXPECT_NE(baseline.elementsAfter, baseline.elementsBefore);
}

class EditBeamSweep : public testing::TestWithParam<int> {};

TEST_P(EditBeamSweep, EveryFaultKeepsThePromises)
{
    const Baseline& baseline = TheBaseline();
    const std::vector<Fault> faults = Reliability::EveryFault(baseline.calls, baseline.cancelQueries, false);
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < faults.size(); i += kShards) {
        for (const std::string& broken : WalkWithFault(baseline, faults[i]))
            ADD_FAILURE() << faults[i].Name() << ": " << broken;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, EditBeamSweep, testing::Range(0, kShards));

}  // namespace
