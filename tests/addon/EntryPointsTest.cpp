/*
 * Drives the add-on's exported entry points in the host's order: the function table is handed
 * over, then come CheckEnvironment, RegisterInterface, Initialize and finally FreeData. Some tests
 * load a built add-on file, others the add-on linked into the test program, and they compare the
 * answers with what the host recorded: menus, handlers, windows and call counts. Failures are set
 * per service name before the add-on is connected or loaded, because the calls they aim at come
 * during or after that step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "Deliverables.hpp"
#include "Host/CodePage.hpp"
#include "HostApp/AddOnLibrary.hpp"
#include "HostApp/Application.hpp"
#include "HostRecords.hpp"
#include "LinkedAddOn.hpp"
#include "ProjectBuilder.hpp"
#include "paletta/PaletteIdentity.hpp"

namespace {

using Tests::Build;

using Tests::CallsOf;

TEST(EntryPoints, RunNothingBeforeTheHostHandsOverItsFunctionTable)
{
    Host::Application host;
    // Opened apart from the host, so that its entries can be called while no function table has
    // been handed over.
    const Host::AddOnLibrary library(Tests::DeliverablePath(Build::English22));
    const API_ExportRecord* record = nullptr;
    ASSERT_EQ(library.GetExportedFuncAddrs(record), NoError);
    const API_ExportRecord& exports = *record;

    API_EnvirParams environment;
    environment.applicationCode = kApplicationArchitecture;
    EXPECT_EQ(exports.checkEnvironment(&environment), APIAddon_DontLoad);
    EXPECT_TRUE(environment.addOnInfo.name.IsEmpty());
    EXPECT_EQ(exports.registerInterface(), APIERR_GENERAL);
    // Any number will do as the context, since the entry has to answer before it makes a host
    // call.
    EXPECT_EQ(exports.initialize(42), APIERR_GENERAL);
    EXPECT_EQ(exports.freeData(), APIERR_GENERAL);
    EXPECT_EQ(Host::Runtime::Get().faults.CallCount(), 0) << "no host service was called";

    // Opening the same file again reaches the module that is already loaded, so the table handed
    // over here also serves the entries taken from the first handle. That is why exports answers
    // differently from now on.
    ASSERT_TRUE(host.Connect(std::make_unique<Host::AddOnLibrary>(Tests::DeliverablePath(Build::English22))));
    EXPECT_EQ(exports.checkEnvironment(&environment), APIAddon_Normal);
    EXPECT_EQ(exports.registerInterface(), NoError);
    EXPECT_EQ(exports.initialize(host.Context()), NoError);
    EXPECT_EQ(exports.freeData(), NoError);
}

TEST(EntryPoints, DeclineAnyOtherApplicationAndLeaveItsRecordAlone)
{
    for (const Int32 applicationCode : {0, 2, 3}) {
        Host::Application host;
        ASSERT_TRUE(host.Connect(std::make_unique<Host::AddOnLibrary>(Tests::DeliverablePath(Build::English22))));

        API_EnvirParams environment;
        environment.applicationCode = applicationCode;
        // Filled in beforehand, so that anything a declining add-on wrote into the record would
        // show as a changed name or description.
        environment.addOnInfo = {GS::UniString(u"host name"), GS::UniString(u"host description")};
        EXPECT_EQ(host.AddOn().exports.checkEnvironment(&environment), APIAddon_DontLoad) << applicationCode;
        EXPECT_EQ(environment.addOnInfo.name, GS::UniString(u"host name"));
        EXPECT_EQ(environment.addOnInfo.description, GS::UniString(u"host description"));
        EXPECT_FALSE(host.AddOn().keepInMemory);
    }
}

// What one built add-on has to present. The two version fields are compared with its export
// record, the texts with what it reports about itself, and menuItems with the menus in the order
// they were registered.
struct BuildCase {
    Build build;
    UInt32 versionWord;
    Int32 versionNumber;
    std::u16string name;
    std::u16string description;
    std::vector<std::u16string> menuItems;

    // Lets googletest name the build in its messages instead of printing the bytes of the struct.
    friend void PrintTo(const BuildCase& testCase, std::ostream* out) { *out << Tests::BuildName(testCase.build); }
};

class EachBuild : public testing::TestWithParam<BuildCase> {};

TEST_P(EachBuild, LoadsThroughTheHostAndPresentsItself)
{
    const BuildCase& c = GetParam();
    Host::Application host;
    ASSERT_TRUE(host.Load(Tests::DeliverablePath(c.build)));
    const Host::AddOnState& addOn = host.AddOn();
    EXPECT_EQ(addOn.exports.hostVersionWord, c.versionWord);
    EXPECT_EQ(addOn.exports.hostVersionNumber, c.versionNumber);
    EXPECT_EQ(addOn.info.name.Text(), c.name);
    EXPECT_EQ(addOn.info.description.Text(), c.description);
    EXPECT_TRUE(addOn.keepInMemory);
    EXPECT_EQ(addOn.initializeResult, NoError);

    std::vector<std::u16string> items;
    for (const auto& menu : addOn.menus) {
        items.push_back(menu.itemText);
        EXPECT_NE(menu.handler, nullptr) << Host::ToUtf8(menu.itemText);
    }
    // Comparing the whole list also catches a missing, extra or misplaced menu.
    EXPECT_EQ(items, c.menuItems);

    host.Unload();
    // The exact value covers the run up to this point, so a further pause anywhere in loading or
    // unloading would fail here too.
    EXPECT_EQ(Host::Runtime::Get().clock.NowMs(), 3000u) << "the add-on pauses at release";
    EXPECT_EQ(CallsOf("ACAPI_UnregisterModelessWindow"), 1);
}

// The last argument turns the build's name into the test's name, which googletest requires to be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Builds, EachBuild,
    testing::Values(BuildCase{Build::English22,
                              0x160001,
                              22000,
                              u"[quarn] Reinforcement",
                              u"[quarn] Reinforcement for ArchiCAD v206",
                              {u"Load library / start toolbar", u"User's manual", u"Reinforcement"}},
                    BuildCase{Build::Hungarian21,
                              0x150001,
                              21000,
                              u"[quarn] Vasalás",
                              u"[quarn] Vasalás v206",
                              {u"Könyvtár betöltése / eszköztár indítása", u"Felhasználói kézikönyv", u"Vasalás"}},
                    BuildCase{Build::Hungarian20,
                              0x140001,
                              20000,
                              u"[quarn] Vasalás",
                              u"[quarn] Vasalás v206",
                              {u"Könyvtár betöltése / eszköztár indítása", u"Felhasználói kézikönyv", u"Vasalás"}}),
    [](const auto& testCase) { return Tests::BuildName(testCase.param.build); });

// At its exit the host releases the add-on as at any unloading, then leaves the project to the
// process end: it is kept whole, not torn down, where the leak checker sees it held.
TEST(EntryPoints, TheHostsExitReleasesTheAddOnAndLeavesTheProjectToTheProcessEnd)
{
    Host::Application host;
    ASSERT_TRUE(host.Load(std::make_unique<Tests::LinkedAddOn>()));
    Tests::ProjectBuilder project{host};
    const API_Guid rebar = project.Place(Tests::Part::Rebar);
    // The pointer is taken before the exit and read after it. That works only because the element
    // stays alive although the project's own list is empty by then; a project that was torn down
    // would leave it dangling.
    const Model::Element* kept = host.Project().FindElement(rebar);
    host.ReleaseAtExit();
    EXPECT_FALSE(host.IsLoaded());
    EXPECT_EQ(CallsOf("ACAPI_UnregisterModelessWindow"), 1) << "FreeData ran";
    EXPECT_TRUE(host.Project().elements.empty());
    EXPECT_EQ(kept->head.guid, rebar);
}

TEST(EntryPoints, RegisterTheThreeMenusInOrder)
{
    Host::Application host;
    ASSERT_TRUE(host.Load(Tests::DeliverablePath(Build::English22)));
    struct Registration {
        Int16 menuId, promptId;
        Int32 positionCode, flags;
        // Defaulted equality lets both vectors be compared whole, so the number and order of the
        // menus count as well as their values.
        bool operator==(const Registration&) const = default;
    };
    std::vector<Registration> registrations;
    for (const auto& menu : host.AddOn().menus)
        registrations.push_back({menu.menuId, menu.promptId, menu.positionCode, menu.flags});
    EXPECT_EQ(registrations,
              (std::vector<Registration>{{32511, 32511, 0, 2}, {32512, 32512, 0, 1}, {32515, 32515, 12, 0}}));
}

TEST(EntryPoints, RegisterInterfaceAnswersOnlyTheLastRegistration)
{
    // The number of the registration that is refused. After a refused first or second one the
    // add-on still makes all three calls and answers NoError; only a refused third one shows in
    // the answer.
    for (const int failing : {1, 2, 3}) {
        Host::Application host;
        Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Register_Menu", failing, APIERR_GENERAL);
        ASSERT_TRUE(host.Connect(std::make_unique<Host::AddOnLibrary>(Tests::DeliverablePath(Build::English22))));
        EXPECT_EQ(host.AddOn().exports.registerInterface(), failing == 3 ? APIERR_GENERAL : NoError) << failing;
        EXPECT_EQ(CallsOf("ACAPI_Register_Menu"), 3);
        EXPECT_TRUE(host.AddOn().keepInMemory);
    }
}

TEST(EntryPoints, InitializeStopsAtTheFirstFailingInstallationAndStaysLoaded)
{
    // The refusal has a code of its own, so finding it in initializeResult shows that the add-on
    // passed it on unchanged.
    constexpr GSErrCode kRefused = static_cast<GSErrCode>(0x81060042u);
    for (const int failing : {1, 2, 3}) {
        Host::Application host;
        Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Install_MenuHandler", failing, kRefused);
        // Load succeeds even though Initialize fails: the error is kept in initializeResult and
        // the add-on stays loaded.
        ASSERT_TRUE(host.Load(Tests::DeliverablePath(Build::English22)));
        EXPECT_EQ(host.AddOn().initializeResult, kRefused) << failing;
        EXPECT_EQ(CallsOf("ACAPI_Install_MenuHandler"), failing) << "no installation after the failing one";
        EXPECT_TRUE(host.AddOn().keepInMemory);
        const auto& menus = host.AddOn().menus;
        // For failing = 2, menu 0 has its handler since 0 + 1 < 2, while menus 1 and 2 have none:
        // one was refused and the other never tried.
        for (std::size_t i = 0; i < menus.size(); ++i)
            EXPECT_EQ(menus[i].handler != nullptr, static_cast<int>(i) + 1 < failing) << failing << " " << i;
    }
}

TEST(EntryPoints, InitializeRegistersThePaletteWindowAfterTheSelectionHandler)
{
    Host::Application host;
    // Recording has to start before the load, because Initialize runs within it.
    Host::Runtime::Get().faults.RecordCalls();
    ASSERT_TRUE(host.Load(std::make_unique<Tests::LinkedAddOn>()));
    EXPECT_NE(host.AddOn().selectionHandler, nullptr);
    ASSERT_EQ(host.AddOn().modelessWindows.size(), 1u);
    const Host::ModelessWindow& window = host.AddOn().modelessWindows.front();
    EXPECT_EQ(window.referenceId, static_cast<Int32>(0x33743D54)) << "the same number in every run";
    // The function can be called directly because the add-on is linked into the test program.
    EXPECT_EQ(window.referenceId, PaletteRefId());
    EXPECT_EQ(window.controlFlags, 0x97);
    EXPECT_EQ(GS::Guid(window.guid), GS::Guid("{47f84345-4d48-41a5-9ede-821629ce5393}"));
    const auto& calls = Host::Runtime::Get().faults.Calls();
    // A service that was not called is found at end(), so a missing selection handler fails the
    // comparison. The window's registration is known to be there from the size checked above.
    EXPECT_LT(std::find(calls.begin(), calls.end(), "ACAPI_Notify_CatchSelectionChange"),
              std::find(calls.begin(), calls.end(), "ACAPI_RegisterModelessWindow"));
}

TEST(EntryPoints, InitializeAnswersAFailingHandlerInstallationAndInstallsNothingAfterIt)
{
    constexpr GSErrCode kRefused = static_cast<GSErrCode>(0x81060042u);
    // The cases follow the order of installation: element observer, selection handler, palette
    // window. A refusal at either of the first two leaves the selection handler unset; at the
    // third it is already in place and stays there.
    struct Case {
        std::string failing;
        bool selectionHandlerInstalled;
    };
    for (const Case& c : {Case{"ACAPI_Notify_InstallElementObserver", false},
                          Case{"ACAPI_Notify_CatchSelectionChange", false}, Case{"ACAPI_RegisterModelessWindow", true}}) {
        Host::Application host;
        Host::Runtime::Get().faults.FailNthCallOf(c.failing, 1, kRefused);
        ASSERT_TRUE(host.Load(std::make_unique<Tests::LinkedAddOn>()));
        EXPECT_EQ(host.AddOn().initializeResult, kRefused) << c.failing;
        EXPECT_EQ(host.AddOn().selectionHandler != nullptr, c.selectionHandlerInstalled) << c.failing;
        EXPECT_TRUE(host.AddOn().modelessWindows.empty()) << c.failing;
        const bool registrationFails = c.failing == "ACAPI_RegisterModelessWindow";
        // The refused call counts as a call too, so the registration is counted once where it
        // fails itself and not at all where an earlier step ended Initialize.
        EXPECT_EQ(CallsOf("ACAPI_RegisterModelessWindow"), registrationFails ? 1 : 0) << c.failing;
        EXPECT_TRUE(host.AddOn().keepInMemory);
    }
}

}  // namespace
