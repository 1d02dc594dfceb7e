// Create Beam through the palette walked once without faults to count its host calls and cancel
// queries, then once for every call failing and every cancel query answered with a cancel, each on a
// fresh host. Every run must keep the command's promises: nothing changed outside its undo steps but
// the members' reading, the detail drawing and the links on the members; layers, suspend groups and
// the current window as they were; no progress window open; every memory handle handed out freed;
// at most one of the add-on's messages; no object half-written; and the undo steps give back the
// project.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "FaultSweep.hpp"
#include "Host/HandleCount.hpp"
#include "Host/PaletteUser.hpp"
#include "LinkedAddOn.hpp"
#include "MainRoad.hpp"
#include "paletta/PaletteIdentity.hpp"

namespace {

using Reliability::BrokenPromises;
using Reliability::Fault;

constexpr int kShards = 8;
constexpr Int16 kIdDialog = 32511;

// A host with the add-on loaded, four lying rebars and an upright stirrup selected on their layer,
// and a "Beams" layer for the new beam.
class BeamRoad {
public:
    BeamRoad() : palette(PaletteGuid().ToAPIGuid())
    {
        if (!host.Load(std::make_unique<Tests::LinkedAddOn>()))
            throw std::runtime_error("the add-on did not load");
        beams_ = project.AddLayer("Beams");
        for (Int32 k = 0; k < 4; ++k)
            members_.push_back(project.Place(Tests::Part::Rebar, {.at = {0.3 * (k % 2), 0.3 * (k / 2)}}));
        members_.push_back(project.Place(Tests::Part::Stirrup, {.parameters = {{"iPosition", 2.0}}}));
        project.Select(members_);
        builtElements_ = host.Project().elements.size();
    }

    // The menu opens the palette; Create in the Beam push menu names the beam B1 on the Beams layer
    // with its cutting list, and the user clicks its place and the list's.
    void Walk()
    {
        host.PickMenu(u"Load library / start toolbar");
        Host::ScriptedUser& user = Host::Runtime::Get().user;
        user.Queue(Host::DialogAnswer{kIdDialog,
                                      {{Host::DialogStep::Action::SetText, 4, u"B1", 0},
                                       {Host::DialogStep::Action::SetValue, 6, u"", beams_},
                                       {Host::DialogStep::Action::Click, 1, u"", 0}}});
        user.Queue(Host::PointAnswer{{}, API_Coord3D{10.0, 5.0, 0.0}});
        user.Queue(Host::PointAnswer{{}, API_Coord3D{20.0, 5.0, 0.0}});
        palette.ChooseLabelled(u"Beam", 1);
        const auto cancel = user.progressCancel;
        user.Clear();
        user.progressCancel = cancel;
    }

    // The elements the walk made, one line each, in a comparable order.
    std::vector<std::string> NewElements()
    {
        std::vector<std::string> lines = Reliability::DescribeElements(host.Project());
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(builtElements_));
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    // Whether a line of a new element describes what the command makes whole: the beam with as
    // many rows in each of its member arrays, the cutting list with whole rows, or a copy of a member
    // as it now stands, moved.
    bool IsWhole(const std::string& made, const std::vector<std::string>& members) const
    {
        const std::string unplaced = std::regex_replace(made, Placement(), "");
        if (std::any_of(members.begin(), members.end(), [&](const std::string& member) {
                return std::regex_replace(member, Placement(), "") == unplaced;
            }))
            return true;
        const auto rowCounts = [&made](std::initializer_list<const char*> names) {
            std::set<std::string> counts;
            for (const char* name : names) {
                std::smatch rows;
                if (!std::regex_search(made, rows, std::regex(std::string("; ") + name + R"( \[(\d+)x)")))
                    return false;
                counts.insert(rows[1]);
            }
            return counts.size() == 1;
        };
        return rowCounts({"ironType", "ironData", "ironListingData", "ironExtraData", "ironPos", "ironRotate",
                          "ironMirrored", "ironID", "IronQualityData"}) ||
               rowCounts({"ironStringData", "ironType", "ironData", "ironListingData", "ironExtraData"});
    }

    std::vector<std::string> Members()
    {
        std::vector<std::string> lines = Reliability::DescribeElements(host.Project());
        lines.resize(builtElements_);
        return lines;
    }

    Host::Application host;
    Tests::ProjectBuilder project{host};
    Host::PaletteUser palette;

private:
    static const std::regex& Placement()
    {
        static const std::regex placement(R"(, at \([^)]*\))");
        return placement;
    }

    Int16 beams_ = 0;
    std::vector<API_Guid> members_;
    std::size_t builtElements_ = 0;
};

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
    const std::vector<std::string> layersBefore = Reliability::DescribeLayers(road.host.Project());
    const bool suspendGroupsBefore = road.host.suspendGroups;
    const API_Guid windowBefore = road.host.Project().currentDatabase;
    const std::int64_t handlesBefore = Host::LiveHandleCount();
    auto& journal = Host::Runtime::Get().journal;
    const std::size_t journalBefore = journal.Entries().size();

    Reliability::Arm(fault);
    road.Walk();
    Reliability::Disarm();

    promises.ExpectSameLines(Reliability::DescribeLayers(road.host.Project()), layersBefore, "layers");
    promises.Expect(road.host.suspendGroups == suspendGroupsBefore, "suspend groups as before");
    promises.Expect(!road.host.Progress().AnyOpen(), "no progress window open");
    promises.Expect(road.host.Project().currentDatabase == windowBefore, "the current window as before");
    promises.Expect(Host::LiveHandleCount() == handlesBefore, "every handle freed");
    std::vector<std::string> reports;
    for (std::size_t i = journalBefore; i < journal.Entries().size(); ++i) {
        const Host::JournalEntry& entry = journal.Entries()[i];
        if (entry.kind == "report")
            reports.push_back(entry.text);
        if (entry.kind == "model")
            promises.Expect(MayChangeOutsideUndo(entry.text), "changed outside the undo steps: " + entry.text);
    }
    promises.Expect(reports.size() <= 1, "at most one report: " + testing::PrintToString(reports));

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
