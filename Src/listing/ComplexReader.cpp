// The reader of complex elements: crownings, beams and columns.

#include <cmath>

#include "listing/ObjectRecompute.hpp"
#include "listing/ParameterReaders.hpp"
#include "listing/Parameters.hpp"

namespace {

constexpr double kMirroredValue = -1.0;
constexpr double kTolerance = 1e-5;
constexpr Int32 kListingColumns = 5;

// The values of a number array; rows becomes its row count. Nothing when the array cannot be read.
std::optional<std::vector<double>> MemberValues(const API_AddParType& parameter, Int32& rows)
{
    std::optional<Parameters::NumberArray> array = Parameters::ReadNumbers(parameter);
    if (!array)
        return std::nullopt;
    rows = array->rows;
    return std::move(array->values);
}

std::optional<std::vector<bool>> MirrorFlags(const API_AddParType& parameter, Int32& rows)
{
    const std::optional<std::vector<double>> values = MemberValues(parameter, rows);
    if (!values)
        return std::nullopt;
    std::vector<bool> flags;
    for (const double value : *values)
        flags.push_back(std::fabs(value - kMirroredValue) <= kTolerance);
    return flags;
}

// Column k holds value k of every row.
std::optional<std::array<std::vector<double>, 5>> ListingColumns(const API_AddParType& parameter, Int32& rows)
{
    const std::optional<Parameters::NumberArray> array = Parameters::ReadNumbers(parameter);
    if (!array)
        return std::nullopt;
    rows = array->rows;
    std::array<std::vector<double>, 5> columns;
    for (Int32 k = 0; k < kListingColumns; ++k) {
        for (Int32 row = 0; row < array->rows; ++row)
            columns[static_cast<std::size_t>(k)].push_back(array->At(row, k));
    }
    return columns;
}

// The first text of every row.
std::optional<std::vector<std::string>> RowTexts(const API_AddParType& parameter, Int32& rows)
{
    const std::optional<Parameters::TextArray> array = Parameters::ReadTexts(parameter);
    if (!array)
        return std::nullopt;
    rows = array->rows;
    std::vector<std::string> texts;
    for (Int32 row = 0; row < array->rows; ++row)
        texts.push_back(array->At(row, 0));
    return texts;
}

void ReadParameters(const API_ElementMemo& memo, std::string& id, ComplexIronProperties& record)
{
    for (const API_AddParType& parameter : Parameters::Records(memo.params)) {
        if (Parameters::HasName(parameter, "strIronID"))
            id = Parameters::ReadText(parameter);
        else if (Parameters::HasName(parameter, "ironType"))
            record.type = MemberValues(parameter, record.rows);
        else if (Parameters::HasName(parameter, "ironData"))
            record.data = MemberValues(parameter, record.rows);
        else if (Parameters::HasName(parameter, "ironExtraData"))
            record.extra = MemberValues(parameter, record.rows);
        else if (Parameters::HasName(parameter, "ironPos"))
            record.pos = MemberValues(parameter, record.rows);
        else if (Parameters::HasName(parameter, "ironRotate"))
            record.rotate = MemberValues(parameter, record.rows);
        else if (Parameters::HasName(parameter, "ironMirrored"))
            record.mirrored = MirrorFlags(parameter, record.rows);
        else if (Parameters::HasName(parameter, "ironListingData"))
            record.listing = ListingColumns(parameter, record.listingRows);
        else if (Parameters::HasName(parameter, "ironID"))
            record.ids = RowTexts(parameter, record.listingRows);
        else if (Parameters::HasName(parameter, "IronQualityData"))
            record.qualities = RowTexts(parameter, record.listingRows);
        else if (Parameters::HasName(parameter, "bIsListing"))
            record.isListing = Parameters::IsTrue(Parameters::ReadNumber(parameter));
    }
}

}  // namespace

bool GetComplexIronData(const API_Element& element, API_ElementMemo& memo, std::string& id,
                        ComplexIronProperties& record)
{
    if (element.header.typeID != API_ObjectID || memo.params == nullptr)
        return false;
    API_Elem_Head scriptHead{};
    scriptHead.guid = element.header.guid;
    if (RunParameterScript(scriptHead) != NoError)
        return false;
    HandBackParameters(element, memo);
    if (!ReadMemoAnew(element.header.guid, memo))
        return false;
    record.elementGuid = element.header.guid;
    ReadParameters(memo, id, record);
    return true;
}
