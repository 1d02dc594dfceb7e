// Malformed projects fed through the main road: each run ends with its message or none, without a
// sanitizer report, and every object the add-on cannot read is left as it was.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>

#include "GS/Memory.hpp"
#include "Host/CodePage.hpp"
#include "MainRoad.hpp"
#include "TempFolder.hpp"

namespace {

using Reliability::MainRoad;
using Tests::Part;
using Ids = std::vector<std::u16string>;
using Numbers = Model::NumberArray;
using Texts = Model::TextArray;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr const char* kInvalidData = "Invalid rebar data!";
const Ids kRoadIds{u"1", u"A1", u"K1"};
const Ids kRoadAndBeamIds{u"1", u"A1", u"K1", u"G1 - 1", u"G1 - 2"};
const std::u16string kNotInWindows1252 = u"\u0150";  // Ő

Tests::Placement Rebar(std::u16string id, Numbers type, Numbers data = {1, 2, {2.0, 0.5}})
{
    Tests::Placement placement{.at = {6.0, 2.0}, .id = std::move(id)};
    placement.parameters = {{"ironType", std::move(type)}, {"ironData", std::move(data)}};
    return placement;
}

Tests::Placement GoodRebar(std::u16string id) { return Rebar(std::move(id), {1, 4, {2, 1, 2, 12}}); }

// A beam of two members, as a complex-element command writes it.
Tests::Placement Beam(Texts ids, Numbers type = {2, 4, {2, 1, 2, 12, 2, 1, 2, 12}})
{
    Tests::Placement placement{.at = {8.0, 2.0}, .id = u"G1"};
    placement.parameters = {{"ironType", std::move(type)},
                            {"ironData", Numbers{2, 2, {2.0, 0.5, 3.0, 0.5}}},
                            {"ironExtraData", Numbers{2, 10, std::vector<double>(20, 0.0)}},
                            {"ironPos", Numbers{2, 3, {0, 0, 0, 0.2, 0, 0}}},
                            {"ironRotate", Numbers{2, 1, {0, 0}}},
                            {"ironMirrored", Numbers{2, 1, {1, 1}}},
                            {"ironListingData", Numbers{2, 5, {1, 2.5, 0.888, 2.5, 2.22, 1, 3.5, 0.888, 3.5, 3.1}}},
                            {"ironID", std::move(ids)},
                            {"IronQualityData", Texts{2, 1, {u"B500B", u"B500B"}}}};
    return placement;
}

const Texts kBeamIds{2, 1, {u"G1 - 1", u"G1 - 2"}};

// Places one object of the part.
MainRoad::ProjectExtra One(Part part, Tests::Placement placement)
{
    return [part, placement](Tests::ProjectBuilder& project) { project.Place(part, placement); };
}

// Every parameter list the host hands out has the text array of that name without its final zero.
std::function<void(API_AddParType**)> WithoutFinalZero(std::string name)
{
    return [name](API_AddParType** parameters) {
        const auto count = static_cast<std::size_t>(BMGetHandleSize(reinterpret_cast<GSConstHandle>(parameters))) /
                           sizeof(API_AddParType);
        for (std::size_t i = 0; i < count; ++i) {
            API_AddParType& record = (*parameters)[i];
            const Int32 bytes = record.value.array == nullptr ? 0 : BMGetHandleSize(record.value.array);
            if (name == record.name && bytes >= static_cast<Int32>(sizeof(char16_t)))
                BMReallocHandle(record.value.array, bytes - static_cast<Int32>(sizeof(char16_t)), 0, 0);
        }
    };
}

std::string FileText(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

struct BadInput {
    const char* name;
    MainRoad::ProjectExtra place;
    std::vector<std::string> reports;   // what the run shows
    Ids listed;                         // the IDs of the new list's rows; none: the run places no list
    bool caseObjectsUntouched = false;  // the objects the case places are left as they were
    Host::CodePage codePage = Host::CodePage::Utf8;
    std::function<void(API_AddParType**)> handOut{};
};

void PrintTo(const BadInput& input, std::ostream* out) { *out << input.name; }

class BadInputOnTheMainRoad : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputOnTheMainRoad, EndsWithItsMessageAndLeavesWhatItCannotReadAlone)
{
    const BadInput& input = GetParam();
    MainRoad road(input.place);
    Host::SetDefaultCodePage(input.codePage);
    road.host.handOutParameters = input.handOut;
    const Tests::TempFolder folder;
    const std::vector<std::string> before = road.Elements();
    const std::vector<std::string> layersBefore = Reliability::DescribeLayers(road.host.Project());

    road.Walk(folder.Path() / "list.txt");

    EXPECT_EQ(road.Reports(), input.reports);
    EXPECT_EQ(road.ListedIds(), input.listed);
    const std::vector<std::string> after = road.Elements();
    if (input.listed.empty()) {
        EXPECT_EQ(after, before) << "a run that places no list changes no object";
    } else if (const std::optional<API_Guid> list = road.TheList()) {
        EXPECT_TRUE(Reliability::HoldsWholeTable(FileText(folder.Path() / "list.txt"), road.TableOf(*list)))
            << "the whole table exported";
    }
    if (input.caseObjectsUntouched) {
        constexpr std::size_t kRoadObjects = 6;
        ASSERT_GE(after.size(), before.size());
        for (std::size_t i = kRoadObjects; i < before.size(); ++i)
            EXPECT_EQ(after[i], before[i]);
    }
    EXPECT_EQ(Reliability::DescribeLayers(road.host.Project()), layersBefore);
    EXPECT_FALSE(road.host.Progress().AnyOpen());
}

const BadInput kBadInputs[] = {
    // Arrays whose dimensions disagree with their handles: the object cannot be read as it stands.
    {"TypeDimensionsBeyondItsHandle", One(Part::Rebar, Rebar(u"X1", {1, 4, {2, 1}})), {kInvalidData}, {}, true},
    {"DataDimensionsBeyondItsHandle", One(Part::Rebar, Rebar(u"X1", {1, 4, {2, 1, 2, 12}}, {1, 3, {2.0}})),
     {kInvalidData}, {}, true},
    {"NegativeDataDimensions", One(Part::Rebar, Rebar(u"X1", {1, 4, {2, 1, 2, 12}}, {-1, 2, {}})), {kInvalidData},
     {}, true},
    {"BeamTypesBeyondTheirHandle", One(Part::Beam, Beam(kBeamIds, {2, 4, {2, 1, 2, 12}})), {kInvalidData}, {}, true},
    {"BeamIdsNeedingMoreThanTheirHandle", One(Part::Beam, Beam({3, 1, {u""}})), {kInvalidData}, {}, true},
    // A text array is read up to its handle's end, whatever its dimensions say.
    {"BeamIdsFewerThanTheirRows", One(Part::Beam, Beam({2, 1, {u"G1 - 1"}})), {}, kRoadAndBeamIds},
    {"BeamIdsWithoutTheirFinalZero", One(Part::Beam, Beam(kBeamIds)), {}, kRoadAndBeamIds, false, Host::CodePage::Utf8,
     WithoutFinalZero("ironID")},
    {"TableWithoutItsFinalZero", nullptr, {}, kRoadIds, false, Host::CodePage::Utf8,
     WithoutFinalZero("tableContentTexts")},
    // ironType: a count of data values that is no number or negative cannot be written back; other
    // odd values are listed as they stand.
    {"NaNCount", One(Part::Rebar, Rebar(u"X1", {1, 4, {2, 1, kNaN, 12}})), {kInvalidData}, {}, true},
    {"NegativeCount", One(Part::Rebar, Rebar(u"X1", {1, 4, {2, 1, -2, 12}})), {kInvalidData}, {}, true},
    {"ZeroCount", One(Part::Rebar, Rebar(u"X1", {1, 4, {2, 1, 0, 12}})), {}, {u"1", u"A1", u"K1", u"X1"}},
    // A list never takes a value that is no finite number: a type value that is none, or a diameter
    // whose weight per metre overflows, is invalid data and the run writes nothing.
    {"NaNShape", One(Part::Rebar, Rebar(u"X1", {1, 4, {kNaN, 1, 2, 12}})), {kInvalidData}, {}, true},
    {"NaNDiameter", One(Part::Rebar, Rebar(u"X1", {1, 4, {2, 1, 2, kNaN}})), {kInvalidData}, {}, true},
    {"HugeCount", One(Part::Rebar, Rebar(u"X1", {1, 4, {2, 1, 1e300, 12}})), {}, {u"1", u"A1", u"K1", u"X1"}},
    {"HugeDiameter", One(Part::Rebar, Rebar(u"X1", {1, 4, {2, 1, 2, 1e308}})), {kInvalidData}, {}, true},
    // An object on a layer that does not exist is on no visible layer.
    {"NegativeLayer",
     [](Tests::ProjectBuilder& project) {
         Tests::Placement rebar = GoodRebar(u"X1");
         rebar.layer = -1;
         project.Place(Part::Rebar, rebar);
     },
     {}, kRoadIds, true},
    // Long IDs: the host holds at most 255 units inline; a member's row ID has no such limit.
    {"LongId", One(Part::Rebar, GoodRebar(std::u16string(2000, u'\u0150'))), {},
     {u"1", u"A1", u"K1", std::u16string(255, u'\u0150')}},
    {"LongBeamRowId", One(Part::Beam, Beam({2, 1, {std::u16string(2000, u'\u0150'), u"G1 - 2"}})), {},
     kRoadAndBeamIds},
    // IDs are never formats.
    {"PercentIds",
     [](Tests::ProjectBuilder& project) {
         project.Place(Part::Rebar, GoodRebar(u"%"));
         project.Place(Part::Rebar, GoodRebar(u"%s%n"));
     },
     {}, {u"%", u"1", u"A1", u"K1"}},
    // Texts that the code page cannot hold would be written back changed.
    {"QualityOutsideTheCodePage",
     [](Tests::ProjectBuilder& project) {
         Tests::Placement rebar = GoodRebar(u"X1");
         rebar.quality = u"B500" + kNotInWindows1252;
         project.Place(Part::Rebar, rebar);
     },
     {kInvalidData}, {}, true, Host::CodePage::Windows1252},
    {"IdOutsideTheCodePage", One(Part::Rebar, GoodRebar(kNotInWindows1252)), {kInvalidData}, {}, true,
     Host::CodePage::Windows1252},
    {"BeamRowIdOutsideTheCodePage", One(Part::Beam, Beam({2, 1, {u"G1 - " + kNotInWindows1252, u"G1 - 2"}})),
     {kInvalidData}, {}, true, Host::CodePage::Windows1252},
    {"TheRoadInWindows1252", nullptr, {}, kRoadIds, false, Host::CodePage::Windows1252},
};

INSTANTIATE_TEST_SUITE_P(Cases, BadInputOnTheMainRoad, testing::ValuesIn(kBadInputs),
                         [](const testing::TestParamInfo<BadInput>& c) { return std::string(c.param.name); });

}  // namespace
