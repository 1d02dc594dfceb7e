// Each road (everything into a new list, the selection only, an existing list filled) walked once
// without faults to count its host calls and cancel queries, then once for every call failing and
// every cancel query answered with a cancel, and on the main road once for every call failing
// together with the next call of its service (the add-on's retry), each on a fresh host. Every run
// must keep the add-on's promises: layers locked again (or the lost lock said), suspend groups and
// the current window as they were, no progress window left open, at most one of the add-on's
// messages for each failing call, no object half-written, undo steps that give back the project, no
// half-written export file and nothing left beside it, and a fault-free walk afterwards on the same
// host that ends as the fault-free one did.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "FaultSweep.hpp"
#include "MainRoad.hpp"
#include "TempFolder.hpp"

namespace {

using Reliability::BrokenPromises;
using Reliability::Fault;
using Reliability::MainRoad;
using Reliability::Road;

constexpr int kShards = 16;
constexpr const char* kLockLost = "A locked layer could not be locked again!";

std::optional<std::string> FileText(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

// What the fault-free walk does and leaves.
struct Baseline {
    std::vector<std::string> calls;  // the service of each host call of the walk, in order
    int cancelQueries = 0;
    std::vector<std::string> elements;
    std::vector<std::string> reports;
    std::vector<std::string> layers;
    std::string exported;
};

Baseline Walked(Road road)
{
    MainRoad walker(nullptr, road);
    const Tests::TempFolder folder;
    auto& faults = Host::Runtime::Get().faults;
    faults.RecordCalls();
    walker.Walk(folder.Path() / "list.txt");
    Baseline walked;
    walked.calls = faults.Calls();
    walked.cancelQueries = walker.host.Progress().cancelQueries;
    walked.elements = walker.Elements();
    walked.reports = walker.Reports();
    walked.layers = Reliability::DescribeLayers(walker.host.Project());
    walked.exported = FileText(folder.Path() / "list.txt").value_or("");
    return walked;
}

const Baseline& TheBaseline(Road road)
{
    static const Baseline baselines[] = {Walked(Road::NewList), Walked(Road::SelectionOnly),
                                         Walked(Road::ExistingList)};
    return baselines[static_cast<std::size_t>(road)];
}

std::vector<std::string> WalkWithFault(Road way, const Baseline& baseline, const Fault& fault)
{
    BrokenPromises promises;
    MainRoad road(nullptr, way);
    const Tests::TempFolder folder;
    const std::filesystem::path target = folder.Path() / "list.txt";
    const std::vector<std::string> elementsBefore = road.Elements();
    const std::vector<std::string> layersBefore = Reliability::DescribeLayers(road.host.Project());
    const bool suspendGroupsBefore = road.host.suspendGroups;
    const API_Guid windowBefore = road.host.Project().currentDatabase;

    Reliability::Arm(fault);
    road.Walk(target);
    Reliability::Disarm();

    // A layer the host would not lock again, even on the retry, is said; every other one is locked.
    const std::vector<std::string> reports = road.Reports();
    const bool lockLostSaid = reports == std::vector<std::string>{kLockLost};
    if (!lockLostSaid)
        promises.ExpectSameLines(Reliability::DescribeLayers(road.host.Project()), layersBefore, "layers");
    // What the host refuses on the retry too stays as the host left it: the suspend-groups switch, the
    // progress window's closing, a temporary file's removal.
    const bool retryRefused = fault.kind == Fault::Kind::FailingCallAndRetry;
    promises.Expect(
        road.host.suspendGroups == suspendGroupsBefore || (retryRefused && fault.service == "ACAPI_Element_Tool"),
        "suspend groups as before");
    promises.Expect(!road.host.Progress().AnyOpen() || (retryRefused && fault.service == "ACAPI_Interface"),
                    "no progress window open");
    promises.Expect(road.host.Project().currentDatabase == windowBefore, "the current window as before");
    // Each fault ends at most one command with a message.
    const std::size_t failingCalls = retryRefused ? 2 : 1;
    promises.Expect(reports.size() <= baseline.reports.size() + failingCalls,
                    "at most one report more than walked for each failing call: " + testing::PrintToString(reports));
    for (const std::string& report : reports)
        promises.Expect(road.IsAddOnMessage(report), "a report of the add-on's: " + report);

    const std::vector<std::string> elementsAfter = road.Elements();
    promises.Expect(elementsAfter.size() >= elementsBefore.size(), "no element lost");
    // The list a run fills holds what the run could read; it is checked whole below.
    const std::optional<API_Guid> list = road.TheList();
    for (std::size_t i = 0; i < std::min(elementsBefore.size(), elementsAfter.size()); ++i) {
        if (list && road.host.Project().elements[i].head.guid == *list)
            continue;
        promises.Expect(elementsAfter[i] == elementsBefore[i] || elementsAfter[i] == baseline.elements.at(i),
                        "object " + std::to_string(i) + " as before or as walked:\n    is     " + elementsAfter[i] +
                            "\n    before " + elementsBefore[i] + "\n    walked " + baseline.elements.at(i));
    }
    if (list)
        promises.Expect(road.HoldsWholeRows(*list), "the list written whole");
    if (const std::optional<std::string> written = FileText(target)) {
        promises.Expect(list && Reliability::HoldsWholeTable(*written, road.TableOf(*list)),
                        "the whole list exported: " + *written);
        if (list && road.Elements() == baseline.elements)
            promises.Expect(*written == baseline.exported, "the list as walked exported as walked: " + *written);
    }
    const bool removalRefused = retryRefused && fault.service == "IO::DeleteFile";
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        promises.Expect(entry.path() == target || removalRefused,
                        "nothing left beside the export: " + entry.path().string());

    while (road.host.Undo().Undo(road.host.Project())) {
    }
    promises.ExpectSameLines(road.Elements(), elementsBefore, "undone");

    road.Walk(folder.Path() / "again.txt");
    promises.ExpectSameLines(road.Elements(), baseline.elements, "walked again");
    promises.Expect(FileText(folder.Path() / "again.txt").value_or("") == baseline.exported, "exported again");
    return promises.List();
}

// The first cell of each line of an export.
std::vector<std::string> Marks(const std::string& exported)
{
    std::vector<std::string> marks;
    std::istringstream lines(exported);
    for (std::string line; std::getline(lines, line);)
        marks.push_back(line.substr(0, line.find_first_of("\t\r")));
    return marks;
}

// The export of the main road's new list, byte for byte.
constexpr std::string_view kMainRoadExport =
    "Mark\tQuality\tDiameter\tShape lengths\tPieces\tLength per piece\tTotal length\tTotal weight\r\n"
    "1\tB500B\t12\t5.20 / 0.60\t2\t5.80\t11.60\t10.30\r\n"
    "A1\tB500B\t12\t3.60 / 0.60\t3\t4.20\t12.60\t11.19\r\n"
    "K1\tB500B\t8\t0.25 / 0.45 / 0.25 / 0.45 / 0.10 / 0.10\t1\t1.60\t1.60\t0.63\r\n"
    "Totals per diameter\t\tDiameter\t\t\tWeight per metre\tTotal length\tTotal weight\r\n"
    "\t\t8\t\t\t0.395\t1.60\t0.63\r\n"
    "\t\t12\t\t\t0.888\t24.20\t21.49\r\n";

TEST(MainRoad, WalkedWithoutFaultsListsExportsAndLocksTheLayerAgain)
{
    const Baseline& baseline = TheBaseline(Road::NewList);
    EXPECT_TRUE(baseline.reports.empty()) << "a new list is placed without a closing message";
    EXPECT_EQ(baseline.exported, kMainRoadExport);
    EXPECT_EQ(baseline.layers, (std::vector<std::string>{"1 Layer 1 flags 0", "2 Rebars flags 2"}));
    EXPECT_EQ(baseline.elements.size(), 7u) << "six objects and the new list";
}

TEST(MainRoad, OtherRoadsListTheSelectionOnlyOrFillTheExistingList)
{
    const Baseline& selection = TheBaseline(Road::SelectionOnly);
    EXPECT_TRUE(selection.reports.empty());
    EXPECT_EQ(Marks(selection.exported), (std::vector<std::string>{"Mark", "B2", "Totals per diameter", ""}))
        << "only the selected rebar on the unlocked layer";
    const Baseline& existing = TheBaseline(Road::ExistingList);
    EXPECT_EQ(existing.reports, std::vector<std::string>{"Optimalization finished!"});
    EXPECT_EQ(existing.exported, kMainRoadExport);
    EXPECT_EQ(existing.elements.size(), 7u) << "no list placed";
}

struct Sweep {
    Road road;
    bool retriesToo;
    int shard;
};

void PrintTo(const Sweep& sweep, std::ostream* out)
{
    *out << "road " << static_cast<int>(sweep.road) << (sweep.retriesToo ? " with retries" : "") << " shard "
         << sweep.shard;
}

std::vector<Sweep> Sweeps()
{
    std::vector<Sweep> sweeps;
    for (const auto& [road, retriesToo] :
         {std::pair{Road::NewList, false}, std::pair{Road::NewList, true}, std::pair{Road::SelectionOnly, false},
          std::pair{Road::ExistingList, false}}) {
        for (int shard = 0; shard < kShards; ++shard)
            sweeps.push_back({road, retriesToo, shard});
    }
    return sweeps;
}

class FaultSweep : public testing::TestWithParam<Sweep> {};

TEST_P(FaultSweep, EveryFaultKeepsThePromises)
{
    const Sweep& sweep = GetParam();
    const Baseline& baseline = TheBaseline(sweep.road);
    const std::vector<Fault> faults = Reliability::EveryFault(baseline.calls, baseline.cancelQueries, sweep.retriesToo);
    for (std::size_t i = static_cast<std::size_t>(sweep.shard); i < faults.size(); i += kShards) {
        for (const std::string& broken : WalkWithFault(sweep.road, baseline, faults[i]))
            ADD_FAILURE() << faults[i].Name() << ": " << broken;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, FaultSweep, testing::ValuesIn(Sweeps()));

}  // namespace
