// The reader of rebar-type objects.

#include <algorithm>

#include "frame/Report.hpp"
#include "listing/ObjectRecompute.hpp"
#include "listing/ParameterReaders.hpp"
#include "listing/Parameters.hpp"

namespace {

constexpr Int16 kOnlyManuallyPlacedRebars = 8;

void SetDummies(API_ElementMemo& memo, double value)
{
    for (API_AddParType& record : Parameters::Records(memo.params)) {
        if (Parameters::HasName(record, "dummy"))
            Parameters::WriteNumber(record, value);
    }
}

// Copies the array's values, row by row, into the fixed fields; the rest keep their values.
template <std::size_t N>
void FillFrom(const API_AddParType& parameter, std::array<double, N>& values)
{
    if (const std::optional<Parameters::NumberArray> array = Parameters::ReadNumbers(parameter))
        std::copy_n(array->values.begin(), std::min(N, array->values.size()), values.begin());
}

// The smallest and largest x, y and z over the rows of the reference points; an array without a
// full row leaves the record as it was.
void ReadReferencePoints(const API_AddParType& parameter, IronProperties& record)
{
    const std::optional<Parameters::NumberArray> points = Parameters::ReadNumbers(parameter);
    if (!points || points->rows < 1 || points->columns < 3)
        return;
    for (std::size_t axis = 0; axis < 3; ++axis)
        record.symbMin[axis] = record.symbMax[axis] = points->At(0, static_cast<Int32>(axis));
    for (Int32 row = 1; row < points->rows; ++row) {
        for (std::size_t axis = 0; axis < 3; ++axis) {
            const double value = points->At(row, static_cast<Int32>(axis));
            record.symbMin[axis] = std::min(record.symbMin[axis], value);
            record.symbMax[axis] = std::max(record.symbMax[axis], value);
        }
    }
}

struct ReadingRules {
    bool isRebar;
    ComplexElementKind kind;

    bool ForComplexElement() const { return kind != ComplexElementKind::None; }
    // A crowning's rebars count as the points where they stand.
    bool CrowningRebar() const { return isRebar && kind == ComplexElementKind::Crowning; }
};

// Reads the memo's parameters into the record and the ID; false when a rebar for a complex element
// was not placed by hand, which is reported.
bool ReadParameters(const API_ElementMemo& memo, const ReadingRules& rules, std::string& id, IronProperties& record)
{
    for (const API_AddParType& parameter : Parameters::Records(memo.params)) {
        if (Parameters::HasName(parameter, "ironType")) {
            FillFrom(parameter, record.type);
        } else if (Parameters::HasName(parameter, "ironData")) {
            if (std::optional<Parameters::NumberArray> data = Parameters::ReadNumbers(parameter))
                record.data = std::move(data->values);
        } else if (Parameters::HasName(parameter, "ironExtraData")) {
            FillFrom(parameter, record.extra);
        } else if (Parameters::HasName(parameter, "ironListingData")) {
            FillFrom(parameter, record.listing);
        } else if (Parameters::HasName(parameter, "strIronID")) {
            id = Parameters::ReadText(parameter);
        } else if (Parameters::HasName(parameter, "strIronQuality")) {
            record.quality = Parameters::ReadText(parameter);
        } else if (Parameters::HasName(parameter, "bFilterLength")) {
            record.filterLength = Parameters::IsTrue(Parameters::ReadNumber(parameter));
        } else if (Parameters::HasName(parameter, "bIsListing")) {
            record.isListing = Parameters::IsTrue(Parameters::ReadNumber(parameter));
        } else if (Parameters::HasName(parameter, "symbPos")) {
            ReadReferencePoints(parameter, record);
            if (rules.CrowningRebar())
                record.symbMin = record.symbMax = {record.posX, record.posY, record.level};
        } else if (Parameters::HasName(parameter, "bIronPlacedManual")) {
            if (rules.isRebar && rules.ForComplexElement() &&
                !Parameters::IsPlacedManually(Parameters::ReadNumber(parameter))) {
                ReportMessage(kOnlyManuallyPlacedRebars);
                return false;
            }
        }
    }
    return true;
}

// A crowning reads its rebars' data as 1.0, 1.0 and zeros after the first value; the object keeps
// its own values.
void AdjustForCrowning(IronProperties& record)
{
    const std::size_t counted = std::min(static_cast<std::size_t>(record.DataCount()), record.data.size());
    for (std::size_t k = 3; k < counted; ++k)
        record.data[k] = 0.0;
    for (std::size_t k = 1; k <= 2 && k < record.data.size(); ++k)
        record.data[k] = 1.0;
}

}  // namespace

bool GetIronProperties(const API_Element& element, API_ElementMemo& memo, bool isRebar, bool isStirrup, bool isConcrete,
                       ComplexElementKind kind, std::string& id, IronProperties& record)
{
    if (element.header.typeID != API_ObjectID || memo.params == nullptr)
        return false;
    const ReadingRules rules{isRebar, kind};
    SetDummies(memo, 1.0);
    HandBackParameters(element, memo);
    if (rules.ForComplexElement()) {
        if (RunParameterScript(element.header) != NoError)
            return false;
        SetDummies(memo, 0.0);
        HandBackParameters(element, memo);
        if (!ReadMemoAnew(element.header.guid, memo))
            return false;
    }

    record.isRebar = isRebar;
    record.isStirrup = isStirrup;
    record.isConcrete = isConcrete;
    record.elementGuid = element.header.guid;
    record.angle = element.object.angle;
    record.mirrored = element.object.reflected;
    record.posX = element.object.pos.x;
    record.posY = element.object.pos.y;
    record.level = element.object.level;
    if (!ReadParameters(memo, rules, id, record))
        return false;
    if (rules.CrowningRebar())
        AdjustForCrowning(record);

    API_Elem_Head head = element.header;
    API_Box3D bounds;
    if (ACAPI_Database(DatabaseCode::CABO, &head, &bounds) != NoError)
        return false;
    record.box = rules.CrowningRebar() ? std::array{record.posX, record.posY, record.posX, record.posY}
                                       : std::array{bounds.xMin, bounds.yMin, bounds.xMax, bounds.yMax};
    return true;
}
