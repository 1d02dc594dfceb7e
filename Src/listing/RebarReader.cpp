#include "listing/RebarReader.hpp"

#include <algorithm>

#include "frame/MessageCatalogue.hpp"
#include "frame/ObjectRecompute.hpp"
#include "frame/ParameterNames.hpp"
#include "frame/Parameters.hpp"
#include "frame/Report.hpp"

namespace {

void SetDummies(API_ElementMemo& memo, double value)
{
    for (API_AddParType& record : Parameters::Records(memo.params)) {
        if (Parameters::HasName(record, ParameterName::kDummy))
            Parameters::WriteNumber(record, value);
    }
}

// Copies the array's values, row by row, into the fixed fields; the rest keep their values. False
// when the array cannot be read.
template <std::size_t N>
bool FillFrom(const API_AddParType& parameter, std::array<double, N>& values)
{
    const std::optional<Parameters::NumberArray> array = Parameters::ReadNumbers(parameter);
    if (array)
        std::copy_n(array->values.begin(), std::min(N, array->values.size()), values.begin());
    return array.has_value();
}

// The smallest and largest x, y and z over the rows of the reference points; an array without a
// full row leaves the record as it was. False when the array cannot be read.
bool ReadReferencePoints(const API_AddParType& parameter, IronProperties& record)
{
    const std::optional<Parameters::NumberArray> points = Parameters::ReadNumbers(parameter);
    if (!points)
        return false;
    if (points->rows < 1 || points->columns < 3)
        return true;
    for (std::size_t axis = 0; axis < 3; ++axis)
        record.symbMin[axis] = record.symbMax[axis] = points->At(0, static_cast<Int32>(axis));
    for (Int32 row = 1; row < points->rows; ++row) {
        for (std::size_t axis = 0; axis < 3; ++axis) {
            const double value = points->At(row, static_cast<Int32>(axis));
            record.symbMin[axis] = std::min(record.symbMin[axis], value);
            record.symbMax[axis] = std::max(record.symbMax[axis], value);
        }
    }
    return true;
}

// False when the text cannot be read.
bool ReadTextInto(const API_AddParType& parameter, std::string& text)
{
    std::optional<std::string> read = Parameters::ReadText(parameter);
    if (read)
        text = std::move(*read);
    return read.has_value();
}

struct ReadingRules {
    bool isRebar;
    ComplexElementKind kind;

    bool ForComplexElement() const { return kind != ComplexElementKind::None; }
    // A crowning's rebars count as the points where they stand.
    bool CrowningRebar() const { return isRebar && kind == ComplexElementKind::Crowning; }
};

// The count of data values (ironType value 2) must be a number and not negative: the writer writes
// that many values back.
bool HasUsableCount(const IronProperties& record) { return record.type[2] >= 0.0; }

// Reads the memo's parameters into the record and the ID; false, with its message, when a rebar for
// a complex element was not placed by hand, or when the object holds data that cannot be read as it
// stands (an array that does not fit its handle, a text the code page cannot hold, a count of data
// values that is no number or negative). Such an object is not used, so that the writer never
// overwrites what could not be read.
bool ReadParameters(const API_ElementMemo& memo, const ReadingRules& rules, std::string& id, IronProperties& record)
{
    bool readable = true;
    for (const API_AddParType& parameter : Parameters::Records(memo.params)) {
        if (Parameters::HasName(parameter, ParameterName::kIronType)) {
            readable = FillFrom(parameter, record.type) && readable;
        } else if (Parameters::HasName(parameter, ParameterName::kIronData)) {
            std::optional<Parameters::NumberArray> data = Parameters::ReadNumbers(parameter);
            if (data)
                record.data = std::move(data->values);
            readable = data.has_value() && readable;
        } else if (Parameters::HasName(parameter, ParameterName::kIronExtraData)) {
            readable = FillFrom(parameter, record.extra) && readable;
        } else if (Parameters::HasName(parameter, ParameterName::kIronListingData)) {
            readable = FillFrom(parameter, record.listing) && readable;
        } else if (Parameters::HasName(parameter, ParameterName::kStrIronID)) {
            readable = ReadTextInto(parameter, id) && readable;
        } else if (Parameters::HasName(parameter, ParameterName::kStrIronQuality)) {
            readable = ReadTextInto(parameter, record.quality) && readable;
        } else if (Parameters::HasName(parameter, ParameterName::kBFilterLength)) {
            record.filterLength = Parameters::IsTrue(Parameters::ReadNumber(parameter));
        } else if (Parameters::HasName(parameter, ParameterName::kBIsListing)) {
            record.isListing = Parameters::IsTrue(Parameters::ReadNumber(parameter));
        } else if (Parameters::HasName(parameter, ParameterName::kSymbPos)) {
            readable = ReadReferencePoints(parameter, record) && readable;
            if (rules.CrowningRebar())
                record.symbMin = record.symbMax = {record.posX, record.posY, record.level};
        } else if (Parameters::HasName(parameter, ParameterName::kBIronPlacedManual)) {
            if (rules.isRebar && rules.ForComplexElement() &&
                !Parameters::IsPlacedManually(Parameters::ReadNumber(parameter))) {
                ReportMessage(MessageEntry::kOnlyManuallyPlacedRebars);
                return false;
            }
        }
    }
    if (readable && HasUsableCount(record))
        return true;
    ReportMessage(MessageEntry::kInvalidRebarData);
    return false;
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
    const GSErrCode recomputed = HandBackParameters(element, memo);
    if (rules.ForComplexElement()) {
        if (RunParameterScript(element.header) != NoError)
            return false;
        SetDummies(memo, 0.0);
        HandBackParameters(element, memo);
        if (!ReadMemoAnew(element.header.guid, memo))
            return false;
    } else if (recomputed != NoError && recomputed != APIERR_REFUSEDCMD) {
        // A cutting list reads the object as it was computed before this write. On a locked layer the
        // host refuses the write and those values still stand; any other failure says that it cannot
        // compute the object from the values it holds now, so the listing values are not theirs.
        ReportMessage(MessageEntry::kInvalidRebarData);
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
