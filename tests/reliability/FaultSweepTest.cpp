// The main road walked once without faults to count its host calls and cancel queries, then once for
// every call failing and every cancel query answered with a cancel, each on a fresh host. Every run
// must keep the add-on's promises: layers locked again, suspend groups and the current window as they
// were, no progress window left open, at most one of the add-on's messages, no object half-written,
// undo steps that give back the project, no half-written export file, and a fault-free walk afterwards
// on the same host that ends as the fault-free one did.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "MainRoad.hpp"
#include "TempFolder.hpp"

namespace {

using Reliability::MainRoad;

constexpr int kShards = 16;
constexpr GSErrCode kNoSelection = APIERR_NOSEL;

std::optional<std::string> FileText(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

std::string Hex(GSErrCode code)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<UInt32>(code));
    return text;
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

const Baseline& TheBaseline()
{
    static const Baseline baseline = [] {
        MainRoad road;
        const Tests::TempFolder folder;
        auto& faults = Host::Runtime::Get().faults;
        faults.RecordCalls();
        road.Walk(folder.Path() / "list.txt");
        Baseline walked;
        walked.calls = faults.Calls();
        walked.cancelQueries = road.host.Progress().cancelQueries;
        walked.elements = road.Elements();
        walked.reports = road.Reports();
        walked.layers = Reliability::DescribeLayers(road.host.Project());
        walked.exported = FileText(folder.Path() / "list.txt").value_or("");
        return walked;
    }();
    return baseline;
}

// One way the host fails the walk: a call answering an error, or the user cancelling at a query.
struct Fault {
    enum class Kind { FailingCall, Cancel };
    Kind kind = Kind::FailingCall;
    int number = 0;  // of the walk's calls, or of its cancel queries, from 1
    GSErrCode code = APIERR_GENERAL;
    std::string service;

    std::string Name() const
    {
        if (kind == Kind::Cancel)
            return "the user cancels at cancel query " + std::to_string(number);
        return "call " + std::to_string(number) + " (" + service + ") fails with " + Hex(code);
    }
};

std::vector<Fault> EveryFault(const Baseline& baseline)
{
    std::vector<Fault> faults;
    for (std::size_t k = 0; k < baseline.calls.size(); ++k) {
        const int number = static_cast<int>(k + 1);
        const std::string& service = baseline.calls[k];
        faults.push_back({Fault::Kind::FailingCall, number, APIERR_GENERAL, service});
        if (service == "ACAPI_Selection_Get")
            faults.push_back({Fault::Kind::FailingCall, number, kNoSelection, service});
    }
    for (int n = 1; n <= baseline.cancelQueries; ++n)
        faults.push_back({Fault::Kind::Cancel, n, APIERR_CANCEL, {}});
    return faults;
}

void Arm(const Fault& fault, int callsBefore)
{
    auto& runtime = Host::Runtime::Get();
    if (fault.kind == Fault::Kind::FailingCall)
        runtime.faults.FailCall(callsBefore + fault.number, fault.code);
    else
        runtime.user.progressCancel = Host::ProgressCancel{.atQuery = fault.number, .inPhase = {}};
}

void Disarm()
{
    auto& runtime = Host::Runtime::Get();
    runtime.faults.Clear();
    runtime.user.progressCancel.reset();
}

// The promises a walk broke, one line each.
class BrokenPromises {
public:
    void Expect(bool kept, const std::string& promise)
    {
        if (!kept)
            broken_.push_back(promise);
    }
    // Line by line; each line that differs is named with both of its versions.
    void ExpectSameLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected,
                         const std::string& what)
    {
        if (actual.size() != expected.size())
            broken_.push_back(what + ": " + std::to_string(actual.size()) + " lines, not " +
                              std::to_string(expected.size()));
        for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
            if (actual[i] != expected[i])
                broken_.push_back(what + ", line " + std::to_string(i) + ":\n    is        " + actual[i] +
                                  "\n    should be " + expected[i]);
        }
    }
    const std::vector<std::string>& List() const { return broken_; }

private:
    std::vector<std::string> broken_;
};

std::vector<std::string> WalkWithFault(const Baseline& baseline, const Fault& fault)
{
    BrokenPromises promises;
    MainRoad road;
    const Tests::TempFolder folder;
    const std::filesystem::path target = folder.Path() / "list.txt";
    const std::vector<std::string> elementsBefore = road.Elements();
    const std::vector<std::string> layersBefore = Reliability::DescribeLayers(road.host.Project());
    const bool suspendGroupsBefore = road.host.suspendGroups;
    const API_Guid windowBefore = road.host.Project().currentDatabase;

    Arm(fault, Host::Runtime::Get().faults.CallCount());
    road.Walk(target);
    Disarm();

    promises.ExpectSameLines(Reliability::DescribeLayers(road.host.Project()), layersBefore, "layers");
    promises.Expect(road.host.suspendGroups == suspendGroupsBefore, "suspend groups as before");
    promises.Expect(!road.host.Progress().AnyOpen(), "no progress window open");
    promises.Expect(road.host.Project().currentDatabase == windowBefore, "the current window as before");
    const std::vector<std::string> reports = road.Reports();
    promises.Expect(reports.size() <= 1, "at most one report: " + testing::PrintToString(reports));
    for (const std::string& report : reports)
        promises.Expect(road.IsAddOnMessage(report), "a report of the add-on's: " + report);

    const std::vector<std::string> elementsAfter = road.Elements();
    promises.Expect(elementsAfter.size() >= elementsBefore.size(), "no element lost");
    for (std::size_t i = 0; i < std::min(elementsBefore.size(), elementsAfter.size()); ++i) {
        promises.Expect(elementsAfter[i] == elementsBefore[i] || elementsAfter[i] == baseline.elements.at(i),
                        "object " + std::to_string(i) + " as before or as walked:\n    is     " + elementsAfter[i] +
                            "\n    before " + elementsBefore[i] + "\n    walked " + baseline.elements.at(i));
    }
    const std::optional<API_Guid> list = road.NewList();
    if (list)
        promises.Expect(road.HoldsWholeRows(*list), "the new list written whole");
    if (const std::optional<std::string> written = FileText(target))
        promises.Expect(list && *written == road.ExportOf(*list), "the whole list exported: " + *written);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        promises.Expect(entry.path() == target, "nothing left beside the export: " + entry.path().string());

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

TEST(MainRoad, WalkedWithoutFaultsListsExportsAndLocksTheLayerAgain)
{
    const Baseline& baseline = TheBaseline();
    EXPECT_TRUE(baseline.reports.empty()) << "a new list is placed without a closing message";
    EXPECT_EQ(Marks(baseline.exported),
              (std::vector<std::string>{"Mark", "1", "A1", "K1", "Totals per diameter", "", ""}));
    EXPECT_EQ(baseline.layers, (std::vector<std::string>{"1 Layer 1 flags 0", "2 Rebars flags 2"}));
    EXPECT_EQ(baseline.elements.size(), 7u) << "six objects and the new list";
}

class FaultSweep : public testing::TestWithParam<int> {};

TEST_P(FaultSweep, EveryFaultOnTheMainRoadKeepsThePromises)
{
    const Baseline& baseline = TheBaseline();
    const std::vector<Fault> faults = EveryFault(baseline);
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < faults.size(); i += kShards) {
        for (const std::string& broken : WalkWithFault(baseline, faults[i]))
            ADD_FAILURE() << faults[i].Name() << ": " << broken;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, FaultSweep, testing::Range(0, kShards));

}  // namespace
