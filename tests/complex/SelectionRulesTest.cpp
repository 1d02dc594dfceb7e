/*
 * Checks what the create and edit commands accept as a selection, and how the IDs already in use
 * are gathered for the ID dialog. The rule tests place members, select them, run ObjectCreator or
 * ObjectModifier and compare the result with the reported messages; for the create command,
 * reaching the dialog is the sign that the rules passed. The ID tests call CollectExistingIds and
 * then ask the filled IdsInUse about single IDs. They cover the host's index, the scan used when
 * the index fails, changes to the project and a cancelled scan.
 */
#include <functional>

#include <gtest/gtest.h>

#include "ComplexFixture.hpp"
#include "Host/DialogRecord.hpp"
#include "Host/Runtime.hpp"
#include "HostApp/UserEdits.hpp"
#include "HostRecords.hpp"
#include "complex/IdsInUse.hpp"
#include "complex/ObjectCreator.hpp"
#include "complex/ObjectModifier.hpp"

namespace {

using Tests::Part;
using Tests::Placement;
using Tests::CallsOf;
using Tests::Reports;

constexpr double kLying = 1.0;
constexpr double kUpright = 2.0;

class SelectionRules : public Tests::ComplexFixture {
protected:
    // Four rebars and a stirrup in the positions given.
    std::vector<API_Guid> Cage(double rebars, double stirrup, Int32 rebarCount = 4)
    {
        // The rebars stand 0.3 apart, so four of them lie at x = 0, 0.3, 0.6 and 0.9. The stirrup
        // is added last, which the case without a stirrup relies on.
        std::vector<API_Guid> members;
        for (Int32 k = 0; k < rebarCount; ++k)
            members.push_back(Rebar({.at = {0.3 * k, 0.0}}, rebars));
        members.push_back(Stirrup({}, stirrup));
        return members;
    }

    // Whether the command reached the ID dialog, which the user cancels.
    bool ReachesIdDialog(ComplexElementKind kind)
    {
        // Queued before Create because the dialog opens inside it, if the rules let it get that
        // far.
        Host::Runtime::Get().user.Queue(Host::DialogAnswer{32511, {Tests::Click(2)}});
        ObjectCreator creator(kind);
        const bool result = creator.Create();
        // Asks whether any dialog was shown at all, so the caller must forget the earlier ones
        // first.
        const bool shown = !Host::ShownDialogs().empty();
        EXPECT_EQ(result, shown) << "true when the dialog was cancelled, false after a failed rule";
        return shown;
    }
};

using Members = std::function<std::vector<API_Guid>()>;

// The members are a function rather than a list, so that a case's elements are placed after the
// loop has emptied the project, not while the table is built.
struct RuleCase {
    const char* what;
    ComplexElementKind kind;
    Members members;
    const char* message;  // nullptr: the rules pass
};

TEST_F(SelectionRules, EachRuleStopsTheCommandWithItsMessage)
{
    using enum ComplexElementKind;
    // Most refused cases start from a valid cage and change or add one thing, so that a single
    // rule can be the cause. The message is compared in full, including the space at the end of
    // the one about singular rebars.
    const std::vector<RuleCase> cases{
        {"a beam of 4 lying rebars and an upright stirrup", Beam, [this] { return Cage(kLying, kUpright); }, nullptr},
        {"3 rebars", Beam, [this] { return Cage(kLying, kUpright, 3); },
         "Select a minimum of 4 rebars and one stirrup!"},
        {"no stirrup", Beam,
         [this] {
             auto members = Cage(kLying, kUpright);
             // Removes the stirrup, which Cage puts last, and leaves the four rebars.
             members.pop_back();
             return members;
         },
         "Select a minimum of 4 rebars and one stirrup!"},
        {"nothing selected, beam", Beam, [] { return std::vector<API_Guid>{}; },
         "Select a minimum of 4 rebars and one stirrup!"},
        {"nothing selected, crowning", Crowning, [] { return std::vector<API_Guid>{}; },
         "Select at least 1 rebar or 1 stirrup!"},
        {"a rebar that is no single bar", Column,
         [this] {
             auto members = Cage(kUpright, kLying);
             // The cage alone would pass; this fifth rebar is what breaks the rule.
             members.push_back(Rebar({.parameters = {{"bOnlyOneBar", 0.0}}}, kUpright));
             return members;
         },
         "Only singular Rebars can be used for creating complex elements! "},
        {"a concrete block that says it is a single bar", Beam,
         [this] {
             auto members = Cage(kLying, kUpright);
             // A concrete block whose own parameter claims a single bar is refused like a rebar
             // that isn't one.
             members.push_back(project.Place(Part::Concrete, {.parameters = {{"bOnlyOneBar", 1.0}}}));
             return members;
         },
         "Only singular Rebars can be used for creating complex elements! "},
        {"a polygonal rebar in a crowning", Crowning,
         [this] {
             return std::vector<API_Guid>{
                 Rebar({.parameters = {{"ironType", Model::NumberArray{1, 4, {2, 2, 1, 12}}}}}, kUpright)};
         },
         "Using polygonal rebars for generating crowns is not supported!"},
        {"a polygonal rebar in a beam", Beam,
         [this] {
             auto members = Cage(kLying, kUpright);
             // The same ironType value that stops a crowning passes in a beam.
             members.push_back(Rebar({.parameters = {{"ironType", Model::NumberArray{1, 4, {2, 2, 1, 12}}}}}));
             return members;
         },
         nullptr},
        {"a crowning of one lying stirrup", Crowning, [this] { return std::vector<API_Guid>{Stirrup({}, kLying)}; },
         nullptr},
        {"a lying concrete block in a crowning", Crowning,
         [this] {
             return std::vector<API_Guid>{Stirrup({}, kLying),
                                          project.Place(Part::Concrete, {.parameters = {{"iPosition", kLying}}})};
         },
         "Only vertical concrete elements can be used for generating crowns!"},
        {"a lying concrete block in a beam", Beam,
         [this] {
             auto members = Cage(kLying, kUpright);
             // A lying block is refused in a crowning and taken in a beam, so the rule depends on
             // the kind.
             members.push_back(project.Place(Part::Concrete, {.parameters = {{"iPosition", kLying}}}));
             return members;
         },
         nullptr},
        {"a single rebar", Beam,
         [this] {
             auto members = Cage(kLying, kUpright);
             members.push_back(project.Place(Part::SingleRebar));
             return members;
         },
         "Complex elements can only contain bars, stirrups and concrete blocks!"},
        {"a mesh", Beam,
         [this] {
             auto members = Cage(kLying, kUpright);
             members.push_back(project.Place(Part::Mesh));
             return members;
         },
         "Complex elements can only contain bars, stirrups and concrete blocks!"},
        {"a rebar at 1.09 counts as lying", Beam, [this] { return Cage(1.09, kUpright); }, nullptr},
        {"a rebar at 1.11 does not", Beam, [this] { return Cage(1.11, kUpright); },
         "Please, use only horizontal rebars for generating beams!"},
        {"a lying stirrup in a beam", Beam, [this] { return Cage(kLying, kLying); },
         "Please, set the stirrup to vertical position!"},
        {"lying rebars in a column", Column, [this] { return Cage(kLying, kLying); },
         "Please, use only vertical rebars for generating columns and crownings!"},
        {"a lying rebar in a crowning", Crowning, [this] { return std::vector<API_Guid>{Rebar({}, kLying)}; },
         "Please, use only vertical rebars for generating columns and crownings!"},
        {"an upright stirrup in a column", Column, [this] { return Cage(kUpright, kUpright); },
         "Please, set the stirrup to horizontal position!"},
        {"members on a hidden layer count as none", Beam,
         [this] {
             // All five members would pass on a visible layer. Hidden, they leave nothing to
             // count, and the message is the one for too few members.
             const Int16 hidden = project.AddLayer("Hidden", Model::kLayerHidden);
             std::vector<API_Guid> members;
             for (Int32 k = 0; k < 4; ++k)
                 members.push_back(Rebar({.at = {0.3 * k, 0.0}, .layer = hidden}));
             members.push_back(Stirrup({.layer = hidden}));
             return members;
         },
         "Select a minimum of 4 rebars and one stirrup!"},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The elements are removed straight from the model, so the index is reset with them and
        // can't answer from those of the preceding case.
        host.Project().elements.clear();
        host.Index().Reset();
        // The reports are compared as a whole list and any shown dialog counts, so traces of the
        // preceding case would spoil both checks.
        Host::Runtime::Get().journal.Clear();
        Host::ForgetShownDialogs();
        project.Select(c.members());
        // A null message means the dialog must be reached; any message means it must not.
        EXPECT_EQ(ReachesIdDialog(c.kind), c.message == nullptr);
        EXPECT_EQ(Reports(), c.message == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    }
}

TEST_F(SelectionRules, TheEditTakesEveryObjectButAMesh)
{
    struct Case {
        Part extra;
        std::vector<std::string> reports;
    };
    // A placed beam may be part of what is edited, while a mesh stops the edit with its message.
    for (const Case& c : {Case{Part::Beam, {}}, Case{Part::Mesh, {"Do not highlight any of the mesh elements!"}}}) {
        host.Project().elements.clear();
        host.Index().Reset();
        Host::Runtime::Get().journal.Clear();
        auto members = Cage(kLying, kUpright);
        members.push_back(project.Place(c.extra));
        project.Select(members);
        ObjectModifier modifier(ComplexElementKind::Beam);
        // Modify returns true exactly in the case that reports nothing.
        EXPECT_EQ(modifier.Modify(), c.reports.empty());
        EXPECT_EQ(Reports(), c.reports);
    }
}

TEST_F(SelectionRules, AMissingMemberPartStopsTheCommandBeforeTheSelectionIsRead)
{
    // Changes the part's identity in the simulated library, so the command no longer finds the
    // stirrup it looks for.
    project.LibraryPartOf(Part::Stirrup).uniqueId =
        "{00000000-0000-0000-0000-000000000000}-{00000000-0000-0000-0000-000000000000}";
    // The selection would pass the rules for a beam, so the missing part is the one reason left
    // for the command to stop.
    project.Select(Cage(kLying, kUpright));
    ObjectCreator creator(ComplexElementKind::Beam);
    EXPECT_FALSE(creator.Create());
    EXPECT_EQ(Reports(),
              std::vector<std::string>{
                  "Can't find 'rf_stirrup' object! The library is not loaded or the product library is outdated!"});
}

TEST_F(SelectionRules, TheIdsInUseAreThoseOfTheVisibleObjectsOfTheCurrentStory)
{
    const Int16 hidden = project.AddLayer("Hidden", Model::kLayerHidden);
    const Int16 upstairs = project.AddStory("Upstairs", 3.0);
    // The same ID twice, to show that duplicates do no harm. The next two are left out for their
    // layer and their story.
    Rebar({.id = u"A1"});
    Rebar({.id = u"A1"});
    Rebar({.layer = hidden, .id = u"A2"});
    Rebar({.story = upstairs, .id = u"A3"});
    project.Place(Part::Beam, {.id = u"B1"});
    Rebar({.id = std::u16string(300, u'x')});  // held cut, as the memo gives it
    Rebar({.id = u"\uFFFD"});                  // its 8-bit text is that character's three bytes
    // The IDs are asked as 8-bit text and case counts. The 300-character ID is known by its first
    // 255 characters, so 255 times x is in use and 256 times x is not.
    const std::vector<std::pair<std::string, bool>> asked{
        {"A1", true},
        {"a1", false},
        {"A2", false},
        {"A3", false},
        {"B1", true},
        {std::string(255, 'x'), true},
        {std::string(256, 'x'), false},
        {"\xEF\xBF\xBD", true},
        {"\xFF", false},  // converts to that character, but it does not convert back to this
    };
    // The second round makes the next index call fail, so the IDs come from a scan of the
    // elements. Both ways must give the same answers for the whole table.
    for (const bool indexFails : {false, true}) {
        SCOPED_TRACE(indexFails ? "scanned when the host cannot answer" : "asked of the host's index");
        if (indexFails)
            Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Element_ParameterTextHeld",
                                                      CallsOf("ACAPI_Element_ParameterTextHeld") + 1, APIERR_GENERAL);
        // The host keeps the windows of earlier rounds in this list, so a scan shows as growth
        // rather than as a list that isn't empty.
        const std::size_t windowsBefore = host.Progress().windows.size();
        IdsInUse ids;
        EXPECT_TRUE(ObjectCreator(ComplexElementKind::Beam).CollectExistingIds(ids));
        EXPECT_EQ(host.Progress().windows.size() > windowsBefore, indexFails);  // only a scan shows progress
        EXPECT_FALSE(host.Progress().AnyOpen());
        for (const auto& [id, inUse] : asked)
            EXPECT_EQ(ids.Contains(id), inUse) << id;
    }
}

TEST_F(SelectionRules, AnIdTheHostsIndexCannotBeAskedAboutCountsAsInUse)
{
    IdsInUse ids;
    ASSERT_TRUE(ObjectCreator(ComplexElementKind::Beam).CollectExistingIds(ids));
    // Set after the collecting has succeeded, so it is the first question below that fails and not
    // the collecting.
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Element_ParameterTextHeld",
                                              CallsOf("ACAPI_Element_ParameterTextHeld") + 1, APIERR_GENERAL);
    // A failed question is answered with "in use", which at worst refuses a free ID and never lets
    // a duplicate through. The failure isn't remembered: the next question reaches the index and
    // gets the true answer.
    EXPECT_TRUE(ids.Contains("C9"));
    EXPECT_FALSE(ids.Contains("C9")) << "asked again";
}

TEST_F(SelectionRules, TheIdsInUseFollowTheProjectsChanges)
{
    const Int16 other = project.AddLayer("Other");
    const API_Guid first = Rebar({.id = u"A1"});
    Rebar({.layer = other, .id = u"C1"});
    // Collects afresh on every call. The IDs come back in the order of the list below, so the
    // expected lists must keep that order.
    const auto idsInUse = [] {
        IdsInUse ids;
        EXPECT_TRUE(ObjectCreator(ComplexElementKind::Beam).CollectExistingIds(ids));
        std::vector<std::string> held;
        for (const char* id : {"A1", "A7", "B1", "C1"}) {
            if (ids.Contains(id))
                held.emplace_back(id);
        }
        return held;
    };
    ASSERT_EQ(idsInUse(), (std::vector<std::string>{"A1", "C1"}));
    // The changes add up: B1 joins A1 and C1, hiding the layer takes C1 away, A1 becomes A7, and
    // deleting that rebar leaves B1.
    const struct {
        const char* change;
        std::function<void()> make;
        std::vector<std::string> ids;
    } steps[] = {
        {"a rebar placed", [this] { Rebar({.id = u"B1"}); }, {"A1", "B1", "C1"}},
        {"a layer hidden", [&] { project.SetLayerFlags(other, Model::kLayerHidden); }, {"A1", "B1"}},
        {"an ID changed past the services",
         [&] { Model::FindParameter(project.Element(first).object.parameters, "strIronID")->value = u"A7"; },
         {"A7", "B1"}},
        {"a rebar deleted by the user", [&] { Host::DeleteElements(host, {first}); }, {"B1"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.make();
        EXPECT_EQ(idsInUse(), step.ids);
    }
}

TEST_F(SelectionRules, ACancelledIdScanGivesNoIds)
{
    Rebar({.id = u"A1"});
    // Forces the scan, since that is the way of collecting that shows progress and so can be
    // cancelled.
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Element_ParameterTextHeld",
                                              CallsOf("ACAPI_Element_ParameterTextHeld") + 1, APIERR_GENERAL);
    Host::ProgressCancel cancel;
    // The user cancels the first time the scan asks.
    cancel.atQuery = 1;
    Host::Runtime::Get().user.progressCancel = cancel;
    IdsInUse ids;
    // Returns false and leaves nothing behind: A1 is in the project, yet the set doesn't hold it.
    // A caller must therefore check the result before relying on the IDs.
    EXPECT_FALSE(ObjectModifier(ComplexElementKind::Beam).CollectExistingIds(ids));
    EXPECT_FALSE(ids.Contains("A1"));
    EXPECT_FALSE(host.Progress().AnyOpen());
}

}  // namespace
