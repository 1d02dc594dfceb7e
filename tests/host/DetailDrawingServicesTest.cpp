/*
 * Calls the ACAPI functions as an add-on would and compares their answers with the state of the
 * host application behind them. Drawings are made either through the API or directly through the
 * project builder. New elements go to the window opened last, and user data is written in that
 * window only, so the order of calls within a test matters. Refused calls are checked as well as
 * accepted ones.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ACAPI.hpp"
#include "GS/ByteOrder.hpp"
#include "GS/Memory.hpp"
#include "Host/DialogRecord.hpp"
#include "HostApp/Application.hpp"
#include "LinkedAddOn.hpp"
#include "ProjectBuilder.hpp"

namespace {

// The services complex elements rely on: preferences, detail drawings and windows, element user data.
class DetailDrawingServices : public testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs without the loaded
    // add-on.
    void SetUp() override { ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>())); }

    // Creates a detail drawing through the API and returns the record with the id the call filled
    // in. The record starts zeroed, which ends the copied texts; both must leave room for that
    // zero in their fixed arrays.
    static API_DatabaseInfo NewDrawing(const std::u16string& name, const std::u16string& reference)
    {
        API_DatabaseInfo info{};
        info.typeID = APIWind_DetailID;
        std::copy(name.begin(), name.end(), info.name);
        std::copy(reference.begin(), reference.end(), info.ref);
        EXPECT_EQ(ACAPI_Database(DatabaseCode::NDAT, &info), NoError);
        return info;
    }

    Host::Application host_;
    // Built from `host_`, so it must be declared after it: members are initialized in the order of
    // declaration.
    Tests::ProjectBuilder project_{host_};
};

TEST_F(DetailDrawingServices, PreferencesKeepTheirBytesVersionAndTheWritersSign)
{
    // Neither start value is a valid answer, so the zeros below prove that the call wrote both.
    Int32 version = -1;
    GSSize size = -1;
    EXPECT_EQ(ACAPI_GetPreferences_Platform(&version, &size, nullptr, nullptr), NoError);
    EXPECT_EQ(version, 0) << "no record yet";
    EXPECT_EQ(size, 0);

    const unsigned char written[3] = {7, 8, 9};
    ASSERT_EQ(ACAPI_SetPreferences(256, sizeof written, written), NoError);
    // Changes the sign in the stored record itself, as if the other platform had written it. The
    // read below must report that sign and still return the bytes unswapped.
    host_.preferences->platformSign = GS_Mac_Platform_Sign;
    unsigned char read[4] = {};
    // `size` goes in as the room in the buffer and comes back as the size of the record: 2 is too
    // small for 3 bytes, and 4 comes back as 3. It has to be set again before each read.
    size = 2;
    EXPECT_EQ(ACAPI_GetPreferences_Platform(&version, &size, read, nullptr), APIERR_BADPARS)
        << "a buffer too small for the record";
    size = sizeof read;
    GSPlatformSign sign = 0;
    EXPECT_EQ(ACAPI_GetPreferences_Platform(&version, &size, read, &sign), NoError);
    EXPECT_EQ(version, 256);
    EXPECT_EQ(size, 3);
    EXPECT_EQ(sign, GS_Mac_Platform_Sign);
    EXPECT_EQ(std::memcmp(read, written, sizeof written), 0);
}

// The sign tells who wrote the value. The Mac sign turns 0x01020304 into 0x04030201, the Windows
// sign leaves that as it is, and a single byte has nothing to swap.
TEST_F(DetailDrawingServices, ValuesOfABigEndianWriterAreSwapped)
{
    UInt32 value = 0x01020304;
    IVULong(GS_Mac_Platform_Sign, &value);
    EXPECT_EQ(value, 0x04030201u);
    IVULong(GS_Win_Platform_Sign, &value);
    EXPECT_EQ(value, 0x04030201u);
    UInt8 byte = 0x12;
    IVUByte(GS_Mac_Platform_Sign, &byte);
    EXPECT_EQ(byte, 0x12);
}

TEST_F(DetailDrawingServices, NewDrawingsAreListedReadAndOpened)
{
    const API_DatabaseInfo drawing = NewDrawing(u"B1 beam", std::u16string(255, u'r'));
    // The list starts with a blank entry to show that the call replaces the contents and does not
    // append.
    GS::Array<API_DatabaseUnId> drawings{API_DatabaseUnId{}};
    ASSERT_EQ(ACAPI_Database(DatabaseCode::GDDI, &drawings), NoError);
    ASSERT_EQ(drawings.size(), 1u) << "only detail drawings, and nothing of what the list held";
    API_DatabaseInfo read{};
    read.databaseUnId = drawings.front().elemSetId;
    ASSERT_EQ(ACAPI_Database(DatabaseCode::GDBI, &read), NoError);
    EXPECT_EQ(std::u16string(read.name), u"B1 beam");
    EXPECT_EQ(std::u16string(read.ref), std::u16string(255, u'r'));
    EXPECT_EQ(read.typeID, APIWind_DetailID);
    // A blank id names no drawing and is refused.
    read.databaseUnId = {};
    EXPECT_EQ(ACAPI_Database(DatabaseCode::GDBI, &read), APIERR_BADID);

    API_DatabaseInfo window = drawing;
    ASSERT_EQ(ACAPI_Automate(AutomateCode::CHWD, &window), NoError);
    // Placed only after the window change, because the current window decides which database the
    // rebar belongs to.
    const API_Guid rebar = project_.Place(Tests::Part::Rebar);
    EXPECT_EQ(project_.Element(rebar).database, drawing.databaseUnId) << "new elements go to the current window";
    window.databaseUnId = {};
    EXPECT_EQ(ACAPI_Automate(AutomateCode::CHWD, &window), APIERR_BADID);
    // The refused change must leave the drawing's window current.
    EXPECT_EQ(host_.Project().currentDatabase, drawing.databaseUnId);

    // The id alone is enough to change windows; the other fields stay zero.
    API_DatabaseInfo floorPlan{};
    floorPlan.databaseUnId = project_.FloorPlan();
    EXPECT_EQ(ACAPI_Automate(AutomateCode::CHWD, &floorPlan), NoError);
    EXPECT_EQ(host_.Project().currentDatabase, project_.FloorPlan());
}

TEST_F(DetailDrawingServices, DrawingsAreFoundByTheirNameOrReferenceAsTheirRecordsHoldThem)
{
    host_.Project().databases.front().name = u"B1 beam";  // a floor plan is no detail drawing
    const API_Guid named = project_.AddDetailDrawing(u"B1 beam", u"X");
    const API_Guid referenced = project_.AddDetailDrawing(u"Other", u"B1");
    // The length is given because the constructor would otherwise stop at the zero: 7 units of
    // name, the zero and 3 more make 11.
    const API_Guid zeroInName = project_.AddDetailDrawing(std::u16string(u"B2 beam\0old", 11), u"Y");
    // Longer than a record can hold, so it must be found by its first 255 units.
    const API_Guid longReference = project_.AddDetailDrawing(u"Long", std::u16string(300, u'r'));
    struct Case {
        const char* what;
        std::u16string name;
        std::u16string reference;
        std::vector<API_Guid> found;
    };
    // "-" fills the side that must not match. A drawing is found if its name or its reference is
    // equal as a whole; in the last case "B2" only begins a name and finds nothing.
    const std::vector<Case> cases{
        {"by name", u"B1 beam", u"-", {named}},
        {"by reference", u"-", u"B1", {referenced}},
        {"by either, in the project's order", u"B1 beam", u"B1", {named, referenced}},
        {"a name ends at its first zero", u"B2 beam", u"-", {zeroInName}},
        {"a reference is cut at 255 units", u"-", std::u16string(255, u'r'), {longReference}},
        {"neither", u"B1 column", u"B2", {}},
    };
    for (const Case& c : cases) {
        // Adds the case to each failure message, as all cases share one test.
        SCOPED_TRACE(c.what);
        API_DatabaseInfo wanted{};
        std::copy(c.name.begin(), c.name.end(), wanted.name);
        std::copy(c.reference.begin(), c.reference.end(), wanted.ref);
        GS::Array<API_DatabaseUnId> drawings{API_DatabaseUnId{}};
        ASSERT_EQ(ACAPI_Database(DatabaseCode::GDDN, &wanted, &drawings), NoError);
        std::vector<API_Guid> found;
        for (const API_DatabaseUnId& drawing : drawings)
            found.push_back(drawing.elemSetId);
        EXPECT_EQ(found, c.found);
    }
    GS::Array<API_DatabaseUnId> drawings;
    EXPECT_EQ(ACAPI_Database(DatabaseCode::GDDN, nullptr, &drawings), APIERR_BADPARS);
}

TEST_F(DetailDrawingServices, UserDataIsKeptByteForByteOnElementsOfTheCurrentWindow)
{
    API_Elem_Head head;
    head.guid = project_.Place(Tests::Part::Rebar);
    API_ElementUserData none;
    EXPECT_EQ(ACAPI_Element_GetUserData(&head, &none), APIERR_BADID) << "it carries none yet";

    const GS::HandleOwner bytes(BMAllocateHandle(5, 0, 0));
    // A zero in the middle and bytes above 0x7F would expose any handling of the data as text.
    std::memcpy(*bytes.Get(), "\x01\x00\xFF\x7F\x80", 5);
    const API_ElementUserData stored{256, 0x5757, 3, bytes.Get()};
    ASSERT_EQ(ACAPI_Element_SetUserData(&head, &stored), NoError);
    API_ElementUserData read;
    ASSERT_EQ(ACAPI_Element_GetUserData(&head, &read), NoError);
    // The read hands over a handle that the caller must release, so it gets an owner before a
    // later check can leave the test.
    const GS::HandleOwner readBytes(read.dataHdl);
    EXPECT_EQ(read.dataVersion, 256);
    EXPECT_EQ(read.platformSign, 0x5757);
    EXPECT_EQ(read.flags, 3u);
    ASSERT_EQ(BMGetHandleSize(read.dataHdl), 5);
    EXPECT_EQ(std::memcmp(*read.dataHdl, "\x01\x00\xFF\x7F\x80", 5), 0);

    // Opening a new drawing takes the current window away from the one that holds the rebar.
    project_.OpenWindow(project_.AddDetailDrawing(u"D", u"D"));
    EXPECT_EQ(ACAPI_Element_SetUserData(&head, &stored), APIERR_BADID) << "the element is in another window";
}

// What the project file could not keep is never stored: a record in neither platform's byte order,
// or larger than a stored record.
TEST_F(DetailDrawingServices, UserDataRefusesWhatTheProjectFileCannotKeep)
{
    // The limit is 1 << 16 = 65536 bytes: that size is taken, 65537 is not, and an empty record is
    // allowed. The rows with a foreign sign use 48 bytes, well within the limit, so only the sign
    // can cause the refusal.
    const struct {
        UInt16 sign;
        Int32 size;
        GSErrCode answer;
    } cases[] = {
        {GS_Mac_Platform_Sign, 0, NoError},
        {GS_Win_Platform_Sign, Int32{1} << 16, NoError},
        {GS_Win_Platform_Sign, (Int32{1} << 16) + 1, APIERR_BADPARS},
        {0x5758, 48, APIERR_BADPARS},
        {0, 48, APIERR_BADPARS},
    };
    for (const auto& tried : cases) {
        API_Elem_Head head;
        // A new element for each case, so a record stored by an earlier one cannot answer the
        // read.
        head.guid = project_.Place(Tests::Part::Rebar);
        const GS::HandleOwner bytes(BMAllocateHandle(tried.size, 0, 0));
        const API_ElementUserData record{1, tried.sign, 0, bytes.Get()};
        EXPECT_EQ(ACAPI_Element_SetUserData(&head, &record), tried.answer) << tried.sign << " " << tried.size;
        API_ElementUserData read;
        const GSErrCode readAnswer = ACAPI_Element_GetUserData(&head, &read);
        // The handle is taken over only after a successful read; otherwise the owner holds nothing
        // and `read` is not relied on.
        const GS::HandleOwner readBytes(readAnswer == NoError ? read.dataHdl : nullptr);
        EXPECT_EQ(readAnswer, tried.answer == NoError ? NoError : APIERR_BADID) << "stored only when taken";
    }
}

}  // namespace
