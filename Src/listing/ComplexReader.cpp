#include "listing/ComplexReader.hpp"

#include <cmath>

#include "frame/MessageCatalogue.hpp"
#include "frame/ObjectRecompute.hpp"
#include "frame/ParameterNames.hpp"
#include "frame/Parameters.hpp"
#include "frame/Report.hpp"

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

// Takes a value that was read into the field; a value that could not be read leaves the field as it
// was and the record unreadable.
template <class Value>
void Take(std::optional<Value> read, std::optional<Value>& field, bool& readable)
{
    if (read)
        field = std::move(read);
    else
        readable = false;
}

// Reads the memo's parameters into the record and the ID; false when the element holds data that
// cannot be read as it stands: an array that does not fit its handle, or a text the code page cannot
// hold.
bool ReadParameters(const API_ElementMemo& memo, std::string& id, ComplexIronProperties& record)
{
    bool readable = true;
    for (const API_AddParType& parameter : Parameters::Records(memo.params)) {
        if (Parameters::HasName(parameter, ParameterName::kStrIronID)) {
            std::optional<std::string> text = Parameters::ReadText(parameter);
            if (text)
                id = std::move(*text);
            readable = text.has_value() && readable;
        } else if (Parameters::HasName(parameter, ParameterName::kIronType)) {
            Take(MemberValues(parameter, record.rows), record.type, readable);
        } else if (Parameters::HasName(parameter, ParameterName::kIronData)) {
            Take(MemberValues(parameter, record.rows), record.data, readable);
        } else if (Parameters::HasName(parameter, ParameterName::kIronExtraData)) {
            Take(MemberValues(parameter, record.rows), record.extra, readable);
        } else if (Parameters::HasName(parameter, ParameterName::kIronPos)) {
            Take(MemberValues(parameter, record.rows), record.pos, readable);
        } else if (Parameters::HasName(parameter, ParameterName::kIronRotate)) {
            Take(MemberValues(parameter, record.rows), record.rotate, readable);
        } else if (Parameters::HasName(parameter, ParameterName::kIronMirrored)) {
            Take(MirrorFlags(parameter, record.rows), record.mirrored, readable);
        } else if (Parameters::HasName(parameter, ParameterName::kIronListingData)) {
            Take(ListingColumns(parameter, record.listingRows), record.listing, readable);
        } else if (Parameters::HasName(parameter, ParameterName::kIronID)) {
            Take(RowTexts(parameter, record.listingRows), record.ids, readable);
        } else if (Parameters::HasName(parameter, ParameterName::kIronQualityData)) {
            Take(RowTexts(parameter, record.listingRows), record.qualities, readable);
        } else if (Parameters::HasName(parameter, ParameterName::kBIsListing)) {
            record.isListing = Parameters::IsTrue(Parameters::ReadNumber(parameter));
        }
    }
    return readable;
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
    if (ReadParameters(memo, id, record))
        return true;
    ReportMessage(MessageEntry::kInvalidRebarData);
    return false;
}
