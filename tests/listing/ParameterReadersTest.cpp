/*
 * Places library-part objects in a simulated host, reads them through GetIronProperties or
 * GetComplexIronData, and compares the resulting record, ID, reports and remaining object state
 * with fixed values. The fixture owns the host and a project builder, and its helpers take a
 * snapshot of element and memo before they call the reader. A reading may also write to the
 * object: its "dummy" parameter shows afterwards how far the reader went. Tests that count reports
 * clear the journal after placing, and tests that inject a failure arm it just before the step it
 * should hit. Scripts are replaced where placed values must survive unchanged, or where script
 * runs themselves are counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ACAPI.hpp"
#include "HostApp/Application.hpp"
#include "HostRecords.hpp"
#include "LinkedAddOn.hpp"
#include "ModelBounds.hpp"
#include "ProjectBuilder.hpp"
#include "listing/ComplexReader.hpp"
#include "listing/ElementData.hpp"
#include "listing/RebarReader.hpp"

namespace {

using Part = Tests::Part;
using Kind = ComplexElementKind;
using Numbers = Model::NumberArray;
using Texts = std::vector<std::string>;

// Compared as the whole report list, so both the wording and the number of reports matter.
constexpr const char* kOnlyManuallyPlaced = "Only manually placed rebar objects can be used!";

using Tests::CallsOf;

// The number is counted from the calls already made: after three calls of the service, the fourth
// fails. Arm it after all setup that uses the same service, or the setup takes the failure instead
// of the reader.
void FailNextCallOf(const std::string& service)
{
    Host::Runtime::Get().faults.FailNthCallOf(service, CallsOf(service) + 1, APIERR_GENERAL);
}

using Tests::Reports;

// Bundles the reader's return value with its two output arguments. The record starts from its own
// construction, so a field the reader leaves alone shows its construction value.
template <class Record>
struct Reading {
    bool ok = false;
    std::string id;
    Record record;
};

// GoogleTest builds a new fixture for each test, so placed objects and changed library parts are
// set up by the test that needs them.
class ParameterReaders : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without the add-on
    // loaded.
    void SetUp() override { ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>())); }

    // Keeps the values an object is placed with: its part's script computes nothing.
    void KeepPlacedValues(const std::string& script)
    {
        host_.Scripts().Set(script, [](Model::PlacedObject&) { return NoError; });
    }

    // Works on a snapshot the caller already holds, which lets a test arm a failure between the
    // snapshot and the reading. Rebar and SingleRebar both set the first flag; a part such as Mesh
    // leaves all three flags false.
    static Reading<IronProperties> ReadRebarType(ElementData& data, Part part, Kind kind)
    {
        Reading<IronProperties> reading;
        reading.ok =
            GetIronProperties(data.element, data.memo->Memo(), part == Part::Rebar || part == Part::SingleRebar,
                              part == Part::Stirrup, part == Part::Concrete, kind, reading.id, reading.record);
        return reading;
    }

    // Takes its own snapshot first, so a failure armed before this call hits the loading of
    // element or memo and not the reader's later calls.
    static Reading<IronProperties> ReadRebarType(const API_Guid& object, Part part, Kind kind)
    {
        ElementData data(object, kLoadElement | kLoadMemo);
        return ReadRebarType(data, part, kind);
    }

    static Reading<ComplexIronProperties> ReadComplex(const API_Guid& object)
    {
        ElementData data(object, kLoadElement | kLoadMemo);
        Reading<ComplexIronProperties> reading;
        reading.ok = GetComplexIronData(data.element, data.memo->Memo(), reading.id, reading.record);
        return reading;
    }

    // Throws std::bad_variant_access when the parameter holds an array or a text, so it suits
    // plain numbers only.
    double Number(const API_Guid& object, const char* name) { return std::get<double>(project_.ValueOf(object, name)); }

    // Declared before project_, which is constructed with a reference to it; members are built in
    // declaration order and destroyed in reverse.
    Host::Application host_;
    Tests::ProjectBuilder project_{host_};
};

// One combination of part, complex element kind and manual placement value, with the answer the
// reader must give.
struct PlacedByHandCase {
    Part part;
    Kind kind;
    std::optional<double> placedManually;  // none: the part has no such parameter
    bool accepted;
};

TEST_F(ParameterReaders, OnlyRebarsPlacedByHandGoIntoComplexElements)
{
    // The check applies to Rebar and SingleRebar read for a kind other than None. 0.85 is refused
    // while 0.95 and 1.05 pass, so the value is compared with 1 within a tolerance between 0.05
    // and 0.15. Stirrup and Concrete pass even with 0, and a rebar part that lacks the parameter
    // passes too.
    const PlacedByHandCase cases[] = {
        {Part::Rebar, Kind::None, 0.0, true},          {Part::Rebar, Kind::Beam, 0.0, false},
        {Part::Rebar, Kind::Crowning, 0.85, false},    {Part::Rebar, Kind::Column, 0.95, true},
        {Part::Rebar, Kind::Beam, 1.05, true},         {Part::SingleRebar, Kind::Column, 0.0, false},
        {Part::Stirrup, Kind::Beam, 0.0, true},        {Part::Concrete, Kind::Column, 0.0, true},
        {Part::Rebar, Kind::Beam, std::nullopt, true}, {Part::SingleRebar, Kind::Crowning, std::nullopt, true},
    };
    for (const PlacedByHandCase& c : cases) {
        Model::LibraryPart& part = project_.LibraryPartOf(c.part);
        // A copy, because part refers to the shared library part and several cases use the same
        // one; the last line of the loop puts the declarations back.
        const Model::ParameterList declared = part.parameters;
        // Removed before placing, so that the object has no such parameter at all, which is a
        // different case from one holding 0.
        if (!c.placedManually)
            std::erase_if(part.parameters, [](const Model::Parameter& p) { return p.name == "bIronPlacedManual"; });
        Model::ParameterList own;
        if (c.placedManually)
            own.push_back({"bIronPlacedManual", *c.placedManually});
        const API_Guid object = project_.Place(c.part, {.parameters = own});
        // Clears what placing left behind, so the reports compared below come from this reading.
        Host::Runtime::Get().journal.Clear();

        const auto reading = ReadRebarType(object, c.part, c.kind);
        const std::string what =
            std::string(Tests::NameOf(c.part)) + " kind " + std::to_string(static_cast<int>(c.kind));
        EXPECT_EQ(reading.ok, c.accepted) << what;
        // A refusal leaves exactly one report and an accepted object none.
        EXPECT_EQ(Reports(), c.accepted ? Texts{} : Texts{kOnlyManuallyPlaced}) << what;
        part.parameters = declared;
    }
}

TEST_F(ParameterReaders, ARebarTypeObjectBecomesItsRecordAndItsID)
{
    // The stirrup is read through the script name "bar"; without the replacement a computing
    // script could overwrite the arrays placed below.
    KeepPlacedValues("bar");
    const API_Guid stirrup = project_.Place(
        Part::Stirrup, {.at = {1.5, 2.5},
                        .level = 0.25,
                        .angle = 0.5,
                        .mirrored = true,
                        .id = u"S1",
                        .quality = u"B500A",
                        .parameters = {{"ironType", Numbers{1, 4, {11, 0, 2, 8}}},
                                       {"ironData", Numbers{1, 3, {0.2, 0.4, 0.1}}},
                                       {"ironExtraData", Numbers{1, 10, {1200, 1, 2, 3, 4, 5, 6, 7, 8, 9}}},
                                       {"ironListingData", Numbers{1, 5, {2, 0.7, 0.4, 1.4, 0.56}}},
                                       {"symbPos", Numbers{3, 3, {1, 5, 0, -1, 2, 4, 3, 0, 1}}},
                                       {"bFilterLength", 0.00002},
                                       {"bIsListing", 0.00001}}});
    const auto reading = ReadRebarType(stirrup, Part::Stirrup, Kind::None);
    ASSERT_TRUE(reading.ok);
    EXPECT_EQ(reading.id, "S1");
    const IronProperties& record = reading.record;
    EXPECT_EQ(record.elementGuid, stirrup);
    EXPECT_FALSE(record.isRebar);
    EXPECT_TRUE(record.isStirrup);
    EXPECT_FALSE(record.isConcrete);
    EXPECT_EQ(record.type, (std::array<double, 4>{11, 0, 2, 8}));
    // Three values are given and three come back: this vector takes its length from the object,
    // unlike the fixed arrays around it.
    EXPECT_EQ(record.data, (std::vector<double>{0.2, 0.4, 0.1})) << "every value, the ones that do not count too";
    EXPECT_EQ(record.extra, (std::array<double, 10>{1200, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(record.listing, (std::array<double, 5>{2, 0.7, 0.4, 1.4, 0.56}));
    EXPECT_EQ(record.quality, "B500A");
    // Together with the next check this fixes where a number turns true: 0.00001 still counts as
    // false, 0.00002 as true.
    EXPECT_TRUE(record.filterLength) << "0.00002 is true";
    EXPECT_FALSE(record.isListing) << "0.00001 is false";
    // symbPos holds the points (1, 5, 0), (-1, 2, 4) and (3, 0, 1). The smallest value of each
    // column gives (-1, 0, 0) and the largest gives (3, 5, 4), so neither corner has to be one of
    // the points.
    EXPECT_EQ(record.symbMin, (std::array<double, 3>{-1, 0, 0}));
    EXPECT_EQ(record.symbMax, (std::array<double, 3>{3, 5, 4}));
    EXPECT_EQ(record.posX, 1.5);
    EXPECT_EQ(record.posY, 2.5);
    EXPECT_EQ(record.level, 0.25);
    EXPECT_EQ(record.angle, 0.5);
    EXPECT_TRUE(record.mirrored);
    // Taken from the host after the reading, so the record's box is checked against the host's
    // bounds instead of fixed numbers.
    const API_Box3D box = Tests::BoundsOf(stirrup);
    EXPECT_EQ(record.box, (std::array<double, 4>{box.xMin, box.yMin, box.xMax, box.yMax}));
    EXPECT_EQ(Number(stirrup, "dummy"), 1.0) << "written so that the host computes the object again";
}

TEST_F(ParameterReaders, MissingParametersAndUnusableArraysLeaveTheConstructionValues)
{
    KeepPlacedValues("mesh");
    Model::LibraryPart& part = project_.LibraryPartOf(Part::Mesh);
    // With the declaration gone, the placed object has no ID for the reader to find.
    std::erase_if(part.parameters, [](const Model::Parameter& p) { return p.name == "strIronID"; });
    // Four values in two rows of two columns: the array exists, yet it has no third coordinate for
    // a point.
    const API_Guid mesh = project_.Place(Part::Mesh, {.parameters = {{"symbPos", Numbers{2, 2, {1, 2, 3, 4}}}}});
    Reading<IronProperties> reading;
    // A marker text instead of an empty string, since an empty one could not show whether the
    // reader had cleared the ID.
    reading.id = "as the caller filled it";
    ElementData data(mesh, kLoadElement | kLoadMemo);
    // Called directly because the fixture helper starts with a fresh Reading and would lose the
    // marker. All three part flags are false, as a mesh is none of them.
    ASSERT_TRUE(GetIronProperties(data.element, data.memo->Memo(), false, false, false, Kind::None, reading.id,
                                  reading.record));
    EXPECT_EQ(reading.id, "as the caller filled it");
    EXPECT_EQ(reading.record.symbMin, (std::array<double, 3>{})) << "no row with three columns";
    EXPECT_EQ(reading.record.symbMax, (std::array<double, 3>{}));
}

TEST_F(ParameterReaders, ACrowningsRebarCountsWhereItStandsWithTheCrowningsData)
{
    KeepPlacedValues("bar");
    // Five different values, so that each position shows whether it was kept or replaced.
    const Numbers data{1, 5, {10, 20, 30, 40, 50}};
    const API_Guid rebar = project_.Place(Part::Rebar, {.at = {5, 6},
                                                        .level = 1.5,
                                                        .parameters = {{"symbPos", Numbers{2, 3, {0, 0, 0, 2, 0, 3}}},
                                                                       {"ironType", Numbers{1, 4, {1, 1, 5, 12}}},
                                                                       {"ironData", data}}});
    // For a crowning, the rebar shrinks to its placement point: both corners become (5, 6, 1.5)
    // from position and level, and the box becomes (5, 6, 5, 6). Of the data, the first value
    // stays, the second and third become 1 and the rest 0, so 10, 20, 30, 40, 50 turns into 10, 1,
    // 1, 0, 0.
    const auto crowning = ReadRebarType(rebar, Part::Rebar, Kind::Crowning);
    ASSERT_TRUE(crowning.ok);
    EXPECT_EQ(crowning.record.symbMin, (std::array<double, 3>{5, 6, 1.5}));
    EXPECT_EQ(crowning.record.symbMax, (std::array<double, 3>{5, 6, 1.5}));
    EXPECT_EQ(crowning.record.box, (std::array<double, 4>{5, 6, 5, 6}));
    EXPECT_EQ(crowning.record.data, (std::vector<double>{10, 1, 1, 0, 0}));
    EXPECT_EQ(project_.ValueOf(rebar, "ironData"), Model::ParameterValue(data)) << "the object keeps its values";

    // The same object read for a beam keeps its own data and the corners of its symbPos rows, (0,
    // 0, 0) and (2, 0, 3). The placement at (5, 6) is not added to them.
    const auto beam = ReadRebarType(rebar, Part::Rebar, Kind::Beam);
    ASSERT_TRUE(beam.ok);
    EXPECT_EQ(beam.record.symbMin, (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(beam.record.symbMax, (std::array<double, 3>{2, 0, 3}));
    const API_Box3D box = Tests::BoundsOf(rebar);
    EXPECT_EQ(beam.record.box, (std::array<double, 4>{box.xMin, box.yMin, box.xMax, box.yMax}));
    EXPECT_EQ(beam.record.data, data.values);

    // With two data values only the second can be replaced: 10, 20 becomes 10, 1, and the vector
    // does not grow to five.
    const API_Guid shortData = project_.Place(
        Part::SingleRebar,
        {.parameters = {{"ironType", Numbers{1, 4, {1, 1, 5, 16}}}, {"ironData", Numbers{1, 2, {10, 20}}}}});
    EXPECT_EQ(ReadRebarType(shortData, Part::SingleRebar, Kind::Crowning).record.data, (std::vector<double>{10, 1}))
        << "nothing is written past the data";
    const API_Guid stirrup = project_.Place(Part::Stirrup, {.parameters = {{"ironData", data}}});
    EXPECT_EQ(ReadRebarType(stirrup, Part::Stirrup, Kind::Crowning).record.data, data.values) << "rebars only";
}

TEST_F(ParameterReaders, AComplexElementsMembersAreReadAfterItsScript)
{
    // The arrays differ in shape on purpose: member arrays have three rows, while listing, IDs and
    // qualities have two, so a reader that used one row count for both would be caught.
    const API_Guid beam =
        project_.Place(Part::Beam, {.id = u"B1",
                                    .parameters = {{"ironType", Numbers{3, 4, {1, 1, 1, 12, 1, 1, 1, 12, 11, 0, 2, 8}}},
                                                   {"ironData", Numbers{3, 2, {4, 0, 4, 0, 0.2, 0.3}}},
                                                   {"ironExtraData", Numbers{3, 10, std::vector<double>(30, 0.5)}},
                                                   {"ironPos", Numbers{3, 3, {0, 0, 0, 0, 0.2, 0, 1, 0, 0}}},
                                                   {"ironRotate", Numbers{3, 1, {0, 0, 1.57}}},
                                                   {"ironMirrored", Numbers{3, 1, {1.0, -1.0, 1.0}}},
                                                   {"ironListingData", Numbers{2, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}},
                                                   {"ironID", Model::TextArray{2, 1, {u"B1 - 1", u"B1 - 2"}}},
                                                   {"IronQualityData", Model::TextArray{2, 1, {u"B500B", u"B500A"}}},
                                                   {"bIsListing", 0.0}}});
    const auto reading = ReadComplex(beam);
    ASSERT_TRUE(reading.ok);
    EXPECT_EQ(reading.id, "B1");
    const ComplexIronProperties& record = reading.record;
    EXPECT_EQ(record.elementGuid, beam);
    EXPECT_EQ(record.rows, 3);
    // Three rows of four columns, kept as one flat vector row after row; the value at row r and
    // column c sits at 4 * r + c.
    EXPECT_EQ(record.type->size(), 12u);
    EXPECT_EQ(record.data, (std::vector<double>{4, 0, 4, 0, 0.2, 0.3}));
    EXPECT_EQ(record.extra->size(), 30u);
    EXPECT_EQ(record.pos, (std::vector<double>{0, 0, 0, 0, 0.2, 0, 1, 0, 0}));
    EXPECT_EQ(record.rotate, (std::vector<double>{0, 0, 1.57}));
    // The sign decides: -1.0 gives true and 1.0 gives false.
    EXPECT_EQ(record.mirrored, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(record.listingRows, 2);
    ASSERT_TRUE(record.listing);
    // The listing is turned from rows into columns. The rows 1 to 5 and 6 to 10 give a first
    // column of 1 and 6 and a last one of 5 and 10.
    const std::array<std::vector<double>, 5> columns{{{1, 6}, {2, 7}, {3, 8}, {4, 9}, {5, 10}}};
    EXPECT_EQ(*record.listing, columns);
    EXPECT_EQ(record.ids, (Texts{"B1 - 1", "B1 - 2"}));
    EXPECT_EQ(record.qualities, (Texts{"B500B", "B500A"}));
    EXPECT_FALSE(record.isListing);

    // Clearing the declarations leaves an object without parameters. The reading still succeeds,
    // with zero rows and empty optionals, so callers must test the optionals before using them.
    project_.LibraryPartOf(Part::Column).parameters.clear();
    const API_Guid bare = project_.Place(Part::Column);
    const auto onlyGuid = ReadComplex(bare);
    ASSERT_TRUE(onlyGuid.ok);
    EXPECT_EQ(onlyGuid.record.elementGuid, bare);
    EXPECT_EQ(onlyGuid.record.rows, 0);
    EXPECT_FALSE(onlyGuid.record.type);
    EXPECT_FALSE(onlyGuid.record.mirrored);
    EXPECT_FALSE(onlyGuid.record.listing);
}

// A script that counts its runs in the object's first listing value.
TEST_F(ParameterReaders, AComplexElementCommandReadsTheValuesTheScriptLeftACuttingListRunTheOnesItFound)
{
    // Each run adds 1 to the stored value, so the number read tells how many runs came before it.
    // A missing array would throw inside the script through std::get or at().
    host_.Scripts().Set("bar", [](Model::PlacedObject& object) {
        auto& listing = std::get<Model::NumberArray>(Model::FindParameter(object.parameters, "ironListingData")->value);
        listing.values.at(0) += 1.0;
        return NoError;
    });
    const API_Guid rebar = project_.Place(Part::Rebar);
    // The object holds 1 once it is placed; the counts below start from here.
    ASSERT_EQ(std::get<Numbers>(project_.ValueOf(rebar, "ironListingData")).values.at(0), 1.0);

    // Without a kind, the record takes the value found, 1, and the dummy write that follows lets
    // the script raise the stored value to 2.
    EXPECT_EQ(ReadRebarType(rebar, Part::Rebar, Kind::None).record.listing[0], 1.0) << "before the dummy write";
    EXPECT_EQ(Number(rebar, "dummy"), 1.0);
    // Found as 2 after that write. The write, the script and the write back run the script once
    // each; the write back hands over the values found, so the last run starts from 2 again.
    EXPECT_EQ(ReadRebarType(rebar, Part::Rebar, Kind::Column).record.listing[0], 3.0);
    EXPECT_EQ(Number(rebar, "dummy"), 0.0);
}

// One injected failure and the state in which it leaves the object.
struct FailureCase {
    const char* what;
    const char* failing;  // the service whose next call fails, once the object's snapshot is taken
    Kind kind;
    // Shows how far the reading came on an object whose dummy starts at 0: 1 means that the dummy
    // was written and not put back, 0 after the second memo read means that the write back had
    // already happened.
    double dummyAfter;
};

TEST_F(ParameterReaders, AnObjectTheHostCannotComputeOrDeliverIsNotUsed)
{
    const FailureCase cases[] = {
        {"the script", "ACAPI_Goodies", Kind::Beam, 1.0},
        {"the memo read anew", "ACAPI_Element_GetMemo", Kind::Beam, 0.0},
        {"the 3D bounds", "ACAPI_Database", Kind::None, 1.0},
    };
    for (const FailureCase& c : cases) {
        // A new object for each case, so that no dummy value from an earlier case is mistaken for
        // this one's.
        const API_Guid rebar = project_.Place(Part::Rebar);
        // Loaded before the failure is armed, because loading the memo uses the same service as
        // the second case and would take the failure itself.
        ElementData data(rebar, kLoadElement | kLoadMemo);
        Host::Runtime::Get().journal.Clear();
        FailNextCallOf(c.failing);
        EXPECT_FALSE(ReadRebarType(data, Part::Rebar, c.kind).ok) << c.what;
        // These failures stay silent: the caller learns of them through the return value alone,
        // unlike the refusal of a rebar not placed by hand.
        EXPECT_EQ(Reports(), Texts{}) << c.what;
        EXPECT_EQ(Number(rebar, "dummy"), c.dummyAfter) << c.what;
    }

    const API_Guid rebar = project_.Place(Part::Rebar);
    // Armed before the overload that loads its own snapshot, so this time the first memo read
    // fails.
    FailNextCallOf("ACAPI_Element_GetMemo");
    EXPECT_FALSE(ReadRebarType(rebar, Part::Rebar, Kind::None).ok) << "no memo";
    EXPECT_EQ(Number(rebar, "dummy"), 0.0) << "nothing written from an empty memo";
    FailNextCallOf("ACAPI_Element_Get");
    EXPECT_FALSE(ReadRebarType(rebar, Part::Rebar, Kind::None).ok) << "no element record";
    EXPECT_EQ(Number(rebar, "dummy"), 0.0);

    const API_Guid beam = project_.Place(Part::Beam);
    for (const char* failing : {"ACAPI_Goodies", "ACAPI_Element_GetMemo"}) {
        // Both failures use the same beam, but each needs a fresh snapshot taken before its
        // failure is armed.
        ElementData data(beam, kLoadElement | kLoadMemo);
        FailNextCallOf(failing);
        ComplexIronProperties record;
        std::string id;
        // Checks the return value only; what id and record hold after a failure is not fixed here.
        EXPECT_FALSE(GetComplexIronData(data.element, data.memo->Memo(), id, record)) << failing;
    }
    EXPECT_EQ(Reports(), Texts{});
}

}  // namespace
