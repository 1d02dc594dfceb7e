// The add-on's listing phases against their literal forms: random group arrays from a seed, with IDs
// that trouble the ID order, records equal only through their length filter, NaN values, cancels
// at random points; and the shipped example. Each case stops at its first difference and names its
// seed.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Host/CodePage.hpp"
#include "Host/Runtime.hpp"
#include "HostApp/Application.hpp"
#include "LinkedAddOn.hpp"
#include "LiteralPhases.hpp"
#include "Model/ProjectFile.hpp"
#include "ProgressWindowOpening.hpp"
#include "listing/PlacementManager.hpp"
#include "listing/RecordGrouping.hpp"

namespace {

// Each case has its own seed, so a failing one can be run alone from the number in its message.
constexpr int kCases = 3000;
// Compares unequal to everything, itself included, so two records with NaN in the same field are
// not equal by a plain comparison.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The IDs of a case come from one of these: all kinds mixed, IDs under one prefix (an order the
// add-on may sort at once), IDs that do not end in digits (the same), numbers with empty IDs, IDs
// under prefixes whose classes stay apart in dictionary order (at once again), and the same with
// IDs between their members (A5B between A10 and A9, B1X2 among the B's).
const std::vector<std::vector<std::string>> kIdSets = {
    {"",
     "A",
     "a",
     "A9",
     "A10",
     "A01",
     "A1",
     "A5B",
     "B1X2",
     "9",
     "10",
     "0",
     "1",
     "2",
     "01",
     "b1",
     "B1",
     "99999999999999999999999",
     "A18446744073709551617",
     "A18446744073709551616"},
    {"A9", "a10", "A01", "A1", "a1", "A0", "A18446744073709551617", "A18446744073709551616", "A99999999999999999999"},
    {"A", "a", "A5B", "B1X2", "b", "B", "ab", "aB", "-"},
    {"", "", "1", "2", "3", "01", "10", "99999999999999999999999"},
    {"A1", "A2", "a10", "B1", "B9", "b10", "C3", "Z", "-", "AB", "A01"},
    {"A1", "A9", "A10", "A5B", "B1", "B9", "B10", "B1X2", "A", "B"}};

// Hexadecimal output shows the exact bits of a finite value: numbers that differ in the last place
// give different texts, and so do 0.0 and -0.0. The longest finite double needs 24 characters,
// which fits the buffer.
std::string Number(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// Names an element as the cases and the example tell theirs apart.
std::string Tag(const API_Guid& guid) { return std::to_string(guid.time_low) + "." + std::to_string(guid.node[5]); }

// Both sides own separate records, so members are named by tag and not by pointer. Only the ID,
// the members in their order, the listing flag and the listing values enter the text; a difference
// in another field, such as the quality, does not show here.
std::string Describe(const IronArrayByProperty& group)
{
    std::string text = "[" + group.id + "] members";
    for (const IronProperties* member : group.members)
        text += " " + Tag(member->elementGuid);
    text += group.properties.isListing ? " listed" : " unlisted";
    for (const double value : group.properties.listing)
        text += " " + Number(value);
    return text;
}

// Here properties is a pointer and the listing is optional; a group without a listing ends after
// its flag.
std::string Describe(const ComplexIronArrayByProperty& group)
{
    std::string text = "[" + group.id + "] members";
    for (const ComplexIronProperties* member : group.members)
        text += " " + Tag(member->elementGuid);
    text += group.properties->isListing ? " listed" : " unlisted";
    if (group.properties->listing) {
        for (const auto& column : *group.properties->listing) {
            for (const double value : column)
                text += " " + Number(value);
        }
    }
    return text;
}

// One line per group in array order, so a different order of groups counts as a difference. For a
// single group, the two plain overloads above win over this template.
template <class Groups>
std::string Describe(const Groups& groups)
{
    std::string text;
    for (const auto& group : groups)
        text += Describe(*group) + "\n";
    return text;
}

// Picks values for one case from its seed.
class CaseMaker {
public:
    // The later members draw from random_, so it must be initialized first, and the order of the
    // draws is part of what a seed means: adding or moving one changes the cases that follow.
    explicit CaseMaker(std::uint64_t seed) : random_(seed), ids_(kIdSets[Below(kIdSets.size())]), narrow_(OneIn(2)) {}

    // The count must be at least 1, as 0 would wrap to the largest value. The standard leaves the
    // distribution's algorithm open, so a seed repeats its case only with the same standard
    // library.
    std::size_t Below(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }
    bool OneIn(std::size_t count) { return Below(count) == 0; }
    // Repeating a value raises its chance: from 12.0, 12.0, -0.0, 0.0 comes 12.0 half of the time.
    // The list must not be empty.
    template <class T>
    T Of(const std::vector<T>& values)
    {
        return values[Below(values.size())];
    }

    std::string Id() { return Of(ids_); }

    // The tag becomes the part of the GUID that Tag prints, and it survives the copy to the other
    // side.
    void Fill(IronProperties& record, std::uint32_t tag)
    {
        record.elementGuid.time_low = tag;
        if (narrow_) {
            // Few shapes, so that many records are equal or nearly so.
            record.type = {1.0, 0.0, 1.0, Of<double>({12.0, 12.0, -0.0, 0.0})};
            // NaN needs two draws, one in 30 for the slot to hold it and one in four for the slot
            // to be picked, so about one record in 120 gets it.
            record.data = {Of<double>({1.0, 1.0, 2.0, OneIn(30) ? kNaN : 1.0})};
        } else {
            record.type = {Of<double>({1.0, 2.0, 2.0, OneIn(20) ? kNaN : 1.0}), Of<double>({0.0, 1.0}),
                           Of<double>({0.0, 1.0, 2.0, 2.0, 2.7, -1.0, OneIn(10) ? kNaN : 2.0}),
                           Of<double>({8.0, 12.0, 12.0, 0.0, -0.0})};
            // Gives zero to three values, so records with no data and with data of different
            // lengths meet in one case.
            record.data.resize(Below(4));
            for (double& value : record.data)
                value = Of<double>({1.0, 2.0, 0.0, -0.0, OneIn(20) ? kNaN : 1.0});
        }
        // "B500B" and "b500b" differ in case only, which shows whether both sides treat letter
        // case alike.
        record.quality = Of<std::string>({"B500B", "b500b", "B500A", ""});
        record.filterLength = OneIn(4);
        record.extra[0] = Of<double>({0.0, 1.0, 2.0});
        // Small whole numbers add up exactly in a double, so adding them in another order gives
        // the same sum.
        for (double& value : record.listing)
            value = static_cast<double>(Below(5));
        record.isListing = !OneIn(4);
        record.isConcrete = OneIn(8);
    }

    // Leaves out optional parts at random, so that records with and without data or qualities are
    // compared with each other.
    void Fill(ComplexIronProperties& record, std::uint32_t tag)
    {
        record.elementGuid.time_low = tag;
        record.rows = static_cast<Int32>(1 + Below(2));
        const auto rows = static_cast<std::size_t>(record.rows);
        record.type = std::vector<double>(4 * rows, 1.0);
        // The values lie 0.000005 and 0.00002 from 1, near enough that a comparison with a
        // tolerance and an exact one can disagree.
        for (double& value : *record.type)
            value = Of<double>({1.0, 1.000005, 1.00002, 2.0});
        // The value is drawn once and fills each row, so rows of one record never differ in their
        // data.
        if (!OneIn(5))
            record.data = std::vector<double>(rows, Of<double>({3.0, 3.000008, OneIn(10) ? kNaN : 3.0}));
        if (!OneIn(3))
            record.qualities = std::vector<std::string>(rows, Of<std::string>({"B500B", "b500b"}));
        record.listingRows = record.rows;
        // The listing is present in each record made here, with one value per row in each of its
        // columns.
        record.listing.emplace();
        for (auto& column : *record.listing) {
            column.resize(rows);
            for (double& value : column)
                value = static_cast<double>(Below(5));
        }
        record.isListing = !OneIn(4);
    }

private:
    // Must stay the first member, because members are initialized in declaration order and the
    // next two need it.
    std::mt19937_64 random_;
    const std::vector<std::string>& ids_;
    const bool narrow_;
};

// When the scripted user cancels: in which phase of the sequence (0 to 3), at which value.
struct Cancel {
    // Counts the steps of the run from 0, while the failure messages count them from 1.
    std::size_t phase;
    Int32 atValue;
};

// The index is the phase. Both sorting phases bear the same title, so a title alone does not tell
// which of them is meant.
const std::u16string kIronTitles[] = {u"Merging ID's (individual)", u"Sorting (individual)",
                                      u"Compressing (individual)", u"Sorting (individual)"};
const std::u16string kComplexTitles[] = {u"Merging ID's (complex)", u"Sorting (complex)", u"Compressing (complex)",
                                         u"Sorting (complex)"};

class ListingDifferential : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>())); }

    // Runs the phase sequence of a cutting-list run on both sides; false at the first difference.
    template <class Groups>
    bool SamePhases(Groups& addOn, Groups& literal, bool silent, std::optional<Cancel> cancel,
                    const std::u16string (&titles)[4], std::string& difference)
    {
        PlacementManager manager;
        manager.silent = silent;
        auto& user = Host::Runtime::Get().user;
        // The runtime outlives a case, so a cancel that an earlier case never reached would
        // otherwise go off in this one.
        user.progressCancel.reset();
        // Opened once and then kept for later cases; the phases are added to this window.
        if (!host_.Progress().AnyOpen())
            Tests::OpenProgressWindow(u"Optimization", 10);
        for (std::size_t phase = 0; phase < 4; ++phase) {
            // The cancel is armed only when its phase is about to start. Armed from the beginning,
            // one meant for the last phase could hit the earlier sorting phase with the same
            // title.
            const bool cancelsHere = cancel && cancel->phase == phase;
            if (cancelsHere)
                user.progressCancel = Host::ProgressCancel{std::nullopt, titles[phase], cancel->atValue};
            std::vector<Int32> literalValues;
            // Plays the user for the literal side. The value is recorded before the answer, so the
            // one that cancels belongs to the list, and >= also catches a run whose values step
            // past the chosen one. A silent run records nothing.
            const Oracle::Step step = [&](Int32 value) {
                if (silent)
                    return true;
                literalValues.push_back(value);
                return !(cancelsHere && value >= cancel->atValue);
            };
            // Taken before the add-on runs. If it shows no phase, the last entry still belongs to
            // an earlier phase, and its values must not be read as this one's.
            const std::size_t phasesBefore = PhasesShown();
            const bool addOnGoesOn = RunPhase(manager, addOn, phase);
            const bool literalGoesOn = RunLiteralPhase(literal, phase, step);
            const std::vector<Int32> addOnValues = PhasesShown() > phasesBefore
                                                       ? host_.Progress().windows.back().phases.back().values
                                                       : std::vector<Int32>{};
            const std::string name = "after phase " + std::to_string(phase + 1);
            // Answer first, then progress values, then groups: only the first kind of difference
            // is kept, and the groups are compared even when both sides were cancelled.
            if (addOnGoesOn != literalGoesOn)
                difference = name + ": the add-on answers " + (addOnGoesOn ? "true" : "false");
            else if (addOnValues != literalValues)
                difference = name + ": other progress values";
            else if (Describe(addOn) != Describe(literal))
                difference = name + ":\nadd-on:\n" + Describe(addOn) + "literal:\n" + Describe(literal);
            if (!difference.empty())
                return false;
            // Both sides stopped at the same point with equal groups, which counts as agreement;
            // the later phases would not run after a cancel.
            if (!addOnGoesOn)
                return true;
        }
        return true;
    }

    // Counts the phases of the newest window only, so two counts can be compared only while no
    // other window opens between them.
    std::size_t PhasesShown()
    {
        return host_.Progress().windows.empty() ? 0 : host_.Progress().windows.back().phases.size();
    }

    // Phases 1 and 3 both reach the default branch: sorting runs once after the merge and once
    // more after the compression.
    static bool RunPhase(const PlacementManager& manager, IronGroups& groups, std::size_t phase)
    {
        switch (phase) {
        case 0:
            return manager.MergeIronIDs(groups);
        case 2:
            return manager.CompressIronGroups(groups);
        default:
            return manager.SortIronGroups(groups);
        }
    }

    static bool RunPhase(const PlacementManager& manager, ComplexGroups& groups, std::size_t phase)
    {
        switch (phase) {
        case 0:
            return manager.MergeComplexIDs(groups);
        case 2:
            return manager.CompressComplexGroups(groups);
        default:
            return manager.SortComplexGroups(groups);
        }
    }

    // The group type picks the literal overload; the phase numbers must match those in RunPhase,
    // or unlike steps would be compared.
    template <class Groups>
    static bool RunLiteralPhase(Groups& groups, std::size_t phase, const Oracle::Step& step)
    {
        switch (phase) {
        case 0:
            return Oracle::MergeIDs(groups, step);
        case 2:
            return Oracle::Compress(groups, step);
        default:
            return Oracle::SortByID(groups, step);
        }
    }

    Host::Application host_;
};

// Both sides group the same records with the same IDs, the add-on as its collection does; false at
// the first difference.
template <class Record, class Groups>
bool GroupBoth(CaseMaker& maker, std::size_t count, bool silent, ListingRun& addOnRun, Groups& addOn,
               ListingRun& literalRun, Groups& literal, Record& (ListingRun::*newRecord)(), std::string& difference)
{
    // One object serves the whole loop, since it adds record after record to the same groups; the
    // literal side gets its groups passed in each time.
    RecordGrouping<Groups> grouping(addOn);
    for (std::size_t k = 0; k < count; ++k) {
        Record& mine = (addOnRun.*newRecord)();
        // Tags start at 1 and follow the order of adding, so the members in a printed group show
        // which records it took.
        maker.Fill(mine, static_cast<std::uint32_t>(k + 1));
        Record& theirs = (literalRun.*newRecord)();
        // Copied instead of filled a second time: another Fill would draw new numbers and give a
        // different record.
        theirs = mine;
        const std::string id = maker.Id();
        // A silent run passes true for unlisted records as well, on both sides alike.
        grouping.Add(mine, id, mine.isListing || silent);
        Oracle::AddToGroups(literal, theirs, id, theirs.isListing || silent);
    }
    if (Describe(addOn) != Describe(literal))
        difference = "after grouping:\nadd-on:\n" + Describe(addOn) + "literal:\n" + Describe(literal);
    return difference.empty();
}

TEST_F(ListingDifferential, RandomGroupArraysGiveTheLiteralResults)
{
    for (int c = 0; c < kCases; ++c) {
        // The base plus the case number, so case 5 uses 0x5EED0005; the failure message prints the
        // sum in decimal.
        const std::uint64_t seed = 0x5EED0000u + static_cast<std::uint64_t>(c);
        CaseMaker maker(seed);
        const bool silent = maker.OneIn(4);
        const bool complex = maker.OneIn(3);
        // Gives 0 to 11 complex records or 0 to 39 plain ones, so empty arrays go through the
        // phases as well.
        const std::size_t count = maker.Below(complex ? 12 : 40);
        std::optional<Cancel> cancel;
        // The value runs from 1 to count + 1 and so may lie beyond what a phase shows; then
        // nothing is cancelled. Silent runs get no cancel, since they show no progress.
        if (!silent && maker.OneIn(4))
            cancel = Cancel{maker.Below(4), static_cast<Int32>(1 + maker.Below(count + 1))};
        ListingRun addOn;
        ListingRun literal;
        std::string difference;
        if (complex) {
            // The phases run only when the grouping agreed. The result of SamePhases is not
            // needed, because a difference leaves its text in the string checked below.
            if (GroupBoth(maker, count, silent, addOn, addOn.complexGroups, literal, literal.complexGroups,
                          &ListingRun::NewComplexRecord, difference))
                SamePhases(addOn.complexGroups, literal.complexGroups, silent, cancel, kComplexTitles, difference);
        } else if (GroupBoth(maker, count, silent, addOn, addOn.ironGroups, literal, literal.ironGroups,
                             &ListingRun::NewIronRecord, difference)) {
            SamePhases(addOn.ironGroups, literal.ironGroups, silent, cancel, kIronTitles, difference);
        }
        // Ends the whole test at the first failing seed, so later cases do not run.
        ASSERT_TRUE(difference.empty()) << "seed " << seed << ", " << difference;
    }
}

// The records of a run in the order the collection read them, with the IDs their objects carry.
template <class Groups>
auto RecordsInProjectOrder(const Model::Project& project, const Groups& groups)
{
    using Record = std::remove_pointer_t<typename decltype(groups.front()->members)::value_type>;
    std::vector<std::pair<Record*, std::string>> records;
    // The outer loop follows the project, because grouping has lost the order in which records
    // came. Elements that no group holds are left out.
    for (const Model::Element& element : project.elements) {
        for (const auto& group : groups) {
            for (Record* member : group->members) {
                if (member->elementGuid != element.head.guid)
                    continue;
                const Model::ParameterList parameters = project.ParametersOf(element);
                const Model::Parameter* id = Model::FindParameter(parameters, "strIronID");
                // Takes the ID from the object itself and converts it from UTF-16; an object
                // without the parameter counts as having an empty ID.
                records.emplace_back(member, id ? Host::ToUtf8(std::get<std::u16string>(id->value)) : "");
            }
        }
    }
    return records;
}

TEST_F(ListingDifferential, TheShippedExampleGivesTheLiteralResults)
{
    host_.SetProject(Model::LoadProject(std::filesystem::path(EXAMPLES) / "project.json"));
    ASSERT_TRUE(host_.PickMenu(u"Load library / start toolbar"));
    Host::Runtime::Get().user.Queue(Host::DialogAnswer{32510, {{Host::DialogStep::Action::Click, 1, u"", 0}}});
    // Opened before the collection; SamePhases finds it open later and adds its phases to it.
    ASSERT_EQ(Tests::OpenProgressWindow(u"Optimization", 10), NoError);
    ListingRun addOn;
    PlacementManager manager;
    API_Guid list = APINULLGuid;
    ASSERT_TRUE(manager.CollectElements(
        addOn, {.scope = CollectionScope::SelectionOrEvery, .complexElements = true, .listGuidOut = &list}));
    // Guards against an example that shrinks until the phases have too little to merge and sort.
    ASSERT_GE(addOn.ironGroups.size(), 3u) << "the example lists rebars under equal and empty IDs";

    ListingRun literal;
    // Repeats the grouping on the literal side with copies of the collected records, in their
    // project order and under their own IDs.
    for (const auto& [record, id] : RecordsInProjectOrder(host_.Project(), addOn.ironGroups)) {
        IronProperties& copy = literal.NewIronRecord();
        copy = *record;
        Oracle::AddToGroups(literal.ironGroups, copy, id, copy.isListing);
    }
    ASSERT_EQ(Describe(addOn.ironGroups), Describe(literal.ironGroups)) << "after grouping";
    std::string difference;
    // Neither silent nor cancelled, so all four phases run and their progress values are compared
    // too.
    SamePhases(addOn.ironGroups, literal.ironGroups, false, std::nullopt, kIronTitles, difference);
    EXPECT_TRUE(difference.empty()) << difference;
}

}  // namespace
