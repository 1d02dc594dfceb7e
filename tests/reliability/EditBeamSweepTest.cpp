// The road the Edit Beam fault sweep walks: the beam B1 created as the Create Beam road does, one
// member moved, the members selected and Edit chosen in the Beam push menu, the picker's row
// selected and OK clicked. Walked without faults, it rewrites the beam in one undo step.

#include <gtest/gtest.h>

#include <set>

#include "BeamRoad.hpp"
#include "TempFolder.hpp"

namespace {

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
        const auto cancel = user.progressCancel;
        user.Clear();
        user.progressCancel = cancel;
    }

    std::vector<std::string> Elements() { return Reliability::DescribeElements(road.host.Project()); }

    Reliability::BeamRoad road;

private:
    Tests::TempFolder pictures_;
};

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

TEST(EditBeamRoad, WalkedWithoutFaultsRewritesTheBeamInOneUndoStep)
{
    const Baseline& baseline = TheBaseline();
    EXPECT_TRUE(baseline.reports.empty()) << testing::PrintToString(baseline.reports);
    EXPECT_EQ(baseline.undoStepsAdded, 1u);
    EXPECT_NE(baseline.elementsAfter, baseline.elementsBefore);
}

}  // namespace
