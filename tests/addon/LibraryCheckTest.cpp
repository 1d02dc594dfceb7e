/*
 * Runs the library check in a test host and compares its return code, its reports, the progress
 * windows and the number of host calls. The check first searches for nine parts by turn and stops
 * at the first one missing. It then walks the selected elements under a progress window and ends
 * early at an object whose version bracket does not hold 206, at a failed parameter script or at a
 * cancel. The fixture loads the add-on and its library beforehand, so the tests take parts away or
 * place objects afterwards, and some compare call counts with a number noted just before the
 * check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "HostApp/Application.hpp"
#include "HostRecords.hpp"
#include "LinkedAddOn.hpp"
#include "ObjectLibrary.hpp"
#include "ProjectBuilder.hpp"
#include "frame/LibraryCheck.hpp"
#include "frame/LibraryLoading.hpp"

namespace {

// Ordered comparisons with NaN are false, so a check that only asks whether a bound lies on the
// wrong side of 206 would let NaN through. The NaN cases below expect a refusal.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using Tests::CallsOf;
using Tests::Reports;

class LibraryCheck : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>()));
        // Has to follow the load of the add-on. RemovePart relies on the library this puts into
        // the project.
        ASSERT_EQ(EnsureLibraryLoaded(), NoError);
    }

    void RemovePart(const std::string& name)
    {
        // The library from the set-up is the first in the list. Should it be absent, at() throws
        // instead of letting the test go on with nothing removed.
        auto& parts = host_.Project().libraries.at(0).parts;
        std::erase_if(parts, [&name](const Model::LibraryPart& part) { return part.name == name; });
    }

    // The default bracket, 206 to 206, passes the check. Tests move one or both bounds to get an
    // object that fails, as Rebar(206.0, 205.0) does. The parameter script is not run at placing,
    // so the script calls counted later are the check's own.
    API_Guid Rebar(double minApiVersion = 206.0, double maxApiVersion = 206.0)
    {
        return Project().PlaceWithoutScript(
            "rf_rebar", {.parameters = {{"minApiVersion", minApiVersion}, {"maxApiVersion", maxApiVersion}}});
    }

    // The check passes over walls, so they make a selection of any size that ends in NoError.
    std::vector<API_Guid> Walls(int count)
    {
        std::vector<API_Guid> walls;
        for (int i = 0; i < count; ++i)
            walls.push_back(Project().PlaceElement(API_WallID));
        return walls;
    }

    // Placing through the builder after the set-up: the add-on has loaded the library by then.
    Tests::ProjectBuilder Project() { return Tests::ProjectBuilder(host_); }

    Host::Application host_;
};

struct MissingPartCase {
    const char* part;
    int searches;  // the searches that ran, the failing one included
    const char* message;

    friend void PrintTo(const MissingPartCase& c, std::ostream* out) { *out << c.part; }
};

// Joins the fixture's loaded library with one table row per test, so each removal starts from a
// complete library.
class EachMissingPart : public LibraryCheck, public testing::WithParamInterface<MissingPartCase> {};

TEST_P(EachMissingPart, IsReportedAndStopsTheSearch)
{
    const MissingPartCase& c = GetParam();
    RemovePart(c.part);
    // Searches made before the check are subtracted below, so only its own are compared.
    const int searchesBefore = CallsOf("ACAPI_LibPart_Search");

    EXPECT_EQ(CheckLibraryParts(false, false), APIERR_GENERAL);
    EXPECT_EQ(Reports(), std::vector<std::string>{c.message});
    EXPECT_EQ(CallsOf("ACAPI_LibPart_Search") - searchesBefore, c.searches);
    // A missing part ends the check before it asks for the selection.
    EXPECT_EQ(CallsOf("ACAPI_Selection_Get"), 0);
}

// The search count equals the part's place in the order of the check: rf_rebar is found missing by
// search 1, rf_list by search 9. Reordering the searches changes these numbers. The message for
// rf_list is shorter than the others and has no hint about the library.
INSTANTIATE_TEST_SUITE_P(
    Parts, EachMissingPart,
    testing::Values(
        MissingPartCase{"rf_rebar", 1,
                        "Can't find 'rf_rebar' object! The library is not loaded or the product library is outdated!"},
        MissingPartCase{"rf_single_rebar", 2,
                        "Can't find 'rf_single_rebar' object! The library is not loaded or the product library is "
                        "outdated!"},
        MissingPartCase{
            "rf_stirrup", 3,
            "Can't find 'rf_stirrup' object! The library is not loaded or the product library is outdated!"},
        MissingPartCase{"rf_concrete", 4,
                        "Can't find 'rf_concrete' object! The library is not loaded or the product library is "
                        "outdated!"},
        MissingPartCase{"rf_mesh", 5,
                        "Can't find 'rf_mesh' object! The library is not loaded or the product library is outdated!"},
        MissingPartCase{"rf_column", 6,
                        "Can't find 'rf_column' object! The library is not loaded or the product library is outdated!"},
        MissingPartCase{"rf_beam", 7,
                        "Can't find 'rf_beam' object! The library is not loaded or the product library is outdated!"},
        MissingPartCase{"rf_crowning", 8,
                        "Can't find 'rf_crowning' object! The library is not loaded or the product library is "
                        "outdated!"},
        MissingPartCase{"rf_list", 9, "Can't find 'rf_list' object!"}),
    [](const auto& testCase) { return std::string(testCase.param.part); });

TEST_F(LibraryCheck, OfTwoMissingPartsOnlyTheFirstIsReported)
{
    // Removed in the reverse of the search order, to show that the order of the searches decides
    // which part is named.
    RemovePart("rf_list");
    RemovePart("rf_rebar");
    EXPECT_EQ(CheckLibraryParts(false, false), APIERR_GENERAL);
    EXPECT_EQ(Reports(), std::vector<std::string>{"Can't find 'rf_rebar' object! The library is not loaded or the "
                                                  "product library is outdated!"});
}

TEST_F(LibraryCheck, WithoutTheLibraryTheFirstPartIsMissing)
{
    host_.Project().libraries.clear();
    // All nine parts are gone, yet one report is expected, as the search stops at the first.
    EXPECT_EQ(CheckLibraryParts(false, false), APIERR_GENERAL);
    EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(LibraryCheck, PassesWithNothingSelectedAfterNineSearchesAndNoProgressWindow)
{
    const int searchesBefore = CallsOf("ACAPI_LibPart_Search");
    EXPECT_EQ(CheckLibraryParts(false, false), NoError);
    EXPECT_EQ(CallsOf("ACAPI_LibPart_Search") - searchesBefore, 9);
    EXPECT_TRUE(host_.Progress().windows.empty());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(LibraryCheck, ShowsAPercentageForMoreThan200SelectedElements)
{
    struct Case {
        int selected;
        std::u16string phase;
        bool percent;
    };
    // The two sizes sit on either side of the limit: 200 elements still get the plain phase title,
    // 201 get the longer one and the percentage.
    for (const Case& c : {Case{200, u"Preprocessing", false}, Case{201, u"This could take a few minutes...", true}}) {
        // Windows pile up in the host's record, so the first round's must go for windows[0] to be
        // this round's.
        host_.Progress().windows.clear();
        host_.Select(Walls(c.selected));
        EXPECT_EQ(CheckLibraryParts(false, false), NoError);
        ASSERT_EQ(host_.Progress().windows.size(), 1u);
        const Host::ProgressWindow& window = host_.Progress().windows[0];
        EXPECT_EQ(window.title, u"Preprocessing");
        EXPECT_EQ(window.phaseCount, 1);
        ASSERT_EQ(window.phases.size(), 1u);
        EXPECT_EQ(window.phases[0].title, c.phase);
        EXPECT_EQ(window.phases[0].maximum, c.selected);
        EXPECT_EQ(window.phases[0].showPercent, c.percent);
        // One progress step per selected element, walls included, although the check does nothing
        // else with them.
        EXPECT_EQ(window.phases[0].values.size(), static_cast<std::size_t>(c.selected));
        EXPECT_FALSE(window.open);
    }
}

// One version bracket as an object carries it, and whether the check lets it through.
struct BracketCase {
    const char* name;
    std::optional<double> minimum;  // nothing: the part lacks the parameter
    std::optional<double> maximum;
    bool passes;
};

TEST(LibraryCheckVersions, LetThroughOnlyObjectsWhoseBracketHolds206)
{
    // Bounds count by their whole part. A minimum of 206.9 counts as 206 and passes, while a
    // maximum of 205.9 counts as 205 and fails. A missing or NaN bound fails too. The maximum of
    // 1e300 must pass although it does not fit an int, where a plain cast would be undefined
    // behaviour.
    const BracketCase cases[] = {
        {"206 to 206", 206.0, 206.0, true},         {"up to 206.9", 206.0, 206.9, true},
        {"from 206.9", 206.9, 206.0, true},         {"up to 205.9", 206.0, 205.9, false},
        {"up to 205", 206.0, 205.0, false},         {"from 207", 207.0, 300.0, false},
        {"no minimum", std::nullopt, 206.0, false}, {"no maximum", 206.0, std::nullopt, false},
        {"a NaN minimum", kNaN, 206.0, false},      {"a NaN maximum", 206.0, kNaN, false},
        {"a huge maximum", 0.0, 1e300, true},
    };
    for (const BracketCase& c : cases) {
        // Each case gets a new host, because a case may erase a parameter from the loaded part and
        // the next one needs the part complete.
        Host::Application host;
        ASSERT_TRUE(host.Load(std::make_unique<Tests::LinkedAddOn>()));
        Tests::LoadShippedLibrary(host);
        Model::LibraryPart& beam = Tests::LoadedPart(host, "rf_beam");
        Model::ParameterList values;
        for (const auto& [name, value] :
             {std::pair{"minApiVersion", c.minimum}, std::pair{"maxApiVersion", c.maximum}}) {
            // A bound that is given becomes a value of the placed object. One that is not is
            // erased from the loaded part itself, and this has to happen before the object is
            // placed below.
            if (value)
                values.push_back({name, *value});
            else
                std::erase_if(beam.parameters, [name](const Model::Parameter& p) { return p.name == name; });
        }
        host.Select({Tests::ProjectBuilder(host).PlaceWithoutScript("rf_beam", {.parameters = values})});

        EXPECT_EQ(CheckLibraryParts(false, false), c.passes ? NoError : APIERR_GENERAL) << c.name;
        EXPECT_EQ(Reports(), c.passes ? std::vector<std::string>{}
                                      : std::vector<std::string>{"Version number of the AddOn and the Library is not "
                                                                 "the same!"})
            << c.name;
        // The window must be closed on the failing paths as well as on the passing ones.
        EXPECT_FALSE(host.Progress().AnyOpen()) << c.name;
    }
}

TEST_F(LibraryCheck, StopsAtTheFirstObjectOutsideItsBracket)
{
    const API_Guid outdated = Rebar(206.0, 205.0);
    host_.Select({Rebar(), outdated, Rebar(300.0, 300.0)});
    EXPECT_EQ(CheckLibraryParts(false, false), APIERR_GENERAL);
    EXPECT_EQ(Reports().size(), 1u);
    // Two steps for three objects: the good one and the outdated one. The third, with a bracket of
    // 300 to 300, is not reached, which also fits the single report.
    EXPECT_EQ(host_.Progress().windows.at(0).phases.at(0).values.size(), 2u);
}

// An object saved with another revision of its part, as a project file may hold it, is that part's.
TEST_F(LibraryCheck, SeesAnOutdatedObjectOfAnotherRevisionOfAPart)
{
    const API_Guid outdated = Rebar(205.0, 205.0);
    std::string& part = Project().Element(outdated).object.libraryPart;
    // The first 38 characters are the main GUID with its braces, 36 plus 2. They stay, and only
    // the revision behind them changes, so the object must still be recognised and its bracket of
    // 205 refused.
    part = part.substr(0, 38) + "-{00000000-0000-0000-0000-00000000000A}";
    host_.Select({outdated});
    EXPECT_EQ(CheckLibraryParts(false, false), APIERR_GENERAL);
    EXPECT_EQ(Reports(), std::vector<std::string>{"Version number of the AddOn and the Library is not the same!"});
}

TEST_F(LibraryCheck, PassesOverPartlySelectedElements)
{
    const API_Guid outdated = Rebar(205.0, 205.0);
    // The second list marks the object as only partly selected, so its bracket of 205 to 205 must
    // not count.
    host_.Select({outdated}, {outdated});
    EXPECT_EQ(CheckLibraryParts(false, false), NoError);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(LibraryCheck, RunsEachObjectsParameterScriptBeforeReadingItsBracket)
{
    // The object is placed with a maximum of 206, which passes. The script lowers it to 205, so
    // the check fails only if it runs the script first and reads the parameters afterwards.
    host_.Scripts().Set("bar", [](Model::PlacedObject& object) {
        Model::FindParameter(object.parameters, "maxApiVersion")->value = 205.0;
        return NoError;
    });
    host_.Select({Rebar()});
    EXPECT_EQ(CheckLibraryParts(false, false), APIERR_GENERAL);
    EXPECT_EQ(Reports(), std::vector<std::string>{"Version number of the AddOn and the Library is not the same!"});
}

TEST_F(LibraryCheck, ReportsAFailedParameterScriptWithItsCode)
{
    // The first object's script succeeds and the second's fails. The call count of 2 below shows
    // that the third object is left alone.
    Host::Runtime::Get().faults.FailNthCallOf("ParameterScript", 2, APIERR_GENERAL);
    host_.Select({Rebar(), Rebar(), Rebar()});
    EXPECT_EQ(CheckLibraryParts(false, false), APIERR_GENERAL);
    // The number is the code the script failed with, written in decimal.
    EXPECT_EQ(Reports(), std::vector<std::string>{"Error: -2130313215"});
    EXPECT_EQ(CallsOf("ParameterScript"), 2);
    EXPECT_FALSE(host_.Progress().AnyOpen());
}

TEST_F(LibraryCheck, AVersionMismatchIsReportedBeforeAFailedScript)
{
    // The script fails and the bracket of 207 is wrong as well. Only the version message may
    // appear, so the bracket takes precedence over the script's error.
    host_.Scripts().Set("bar", [](Model::PlacedObject&) { return APIERR_BADPARS; });
    host_.Select({Rebar(207.0, 207.0)});
    EXPECT_EQ(CheckLibraryParts(false, false), APIERR_GENERAL);
    EXPECT_EQ(Reports(), std::vector<std::string>{"Version number of the AddOn and the Library is not the same!"});
}

TEST_F(LibraryCheck, PassesOverWallsSlabsAndObjectsOfOtherParts)
{
    Model::Library other;
    other.location = "/elsewhere/Other.lcf";
    // A foreign part that has the same two parameters, with bounds of 999. If the check judged
    // objects by their parameters alone, the chair would fail it.
    other.parts.push_back({"chair",
                           "{11111111-2222-3333-4444-555555555555}-{00000000-0000-0000-0000-000000000001}",
                           "bar",
                           1.0,
                           1.0,
                           {{"minApiVersion", 999.0}, {"maxApiVersion", 999.0}}});
    host_.Project().libraries.push_back(other);
    const API_Guid chair = Project().PlaceWithoutScript("chair");
    const API_Guid missingPart = Project().PlaceWithoutScript("rf_mesh");
    // Gives the object an id that belongs to no loaded part, as if its library were missing from
    // the project.
    Project().Element(missingPart).object.libraryPart =
        "{99999999-2222-3333-4444-555555555555}-{00000000-0000-0000-0000-000000000000}";

    host_.Select({Project().PlaceElement(API_WallID), Project().PlaceElement(API_SlabID), chair, missingPart});
    EXPECT_EQ(CheckLibraryParts(false, false), NoError);
    EXPECT_TRUE(Reports().empty());
    // Objects of other parts are passed over before their script is run, not merely before their
    // bracket is read.
    EXPECT_EQ(CallsOf("ParameterScript"), 0);
}

TEST_F(LibraryCheck, ACancelEndsItSilently)
{
    // The user cancels at step 2 of the phase, so only the first object's script runs. The third
    // object is outdated and would cause a report if the walk went on.
    Host::Runtime::Get().user.progressCancel = Host::ProgressCancel{std::nullopt, u"Preprocessing", 2};
    host_.Select({Rebar(), Rebar(), Rebar(206.0, 205.0)});
    EXPECT_EQ(CheckLibraryParts(false, false), APIERR_GENERAL);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(CallsOf("ParameterScript"), 1);
    EXPECT_FALSE(host_.Progress().AnyOpen());
}

TEST_F(LibraryCheck, AnEntryThatIsNoElementIsSkippedAndTheNextOneChecked)
{
    host_.Select({Rebar(), Rebar(206.0, 205.0)});
    // Taken after the objects are placed and selected, so that the fault hits the first such call
    // of the check, the one for the first entry.
    const int goodiesBefore = CallsOf("ACAPI_Goodies");
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Goodies", goodiesBefore + 1, APIERR_BADPARS);
    EXPECT_EQ(CheckLibraryParts(false, false), APIERR_GENERAL);
    // Only the second object is outdated, so this report proves that the walk went on after the
    // entry that failed.
    EXPECT_EQ(Reports(), std::vector<std::string>{"Version number of the AddOn and the Library is not the same!"});
}

TEST_F(LibraryCheck, PassesOnAFailedSelectionQuerySilently)
{
    host_.Select({Rebar(206.0, 205.0)});
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Selection_Get", 1, APIERR_BADPARS);
    // The host's own code is handed on, unlike a missing part or a wrong version, which give
    // APIERR_GENERAL.
    EXPECT_EQ(CheckLibraryParts(false, false), APIERR_BADPARS);
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(host_.Progress().windows.empty());
}

}  // namespace
