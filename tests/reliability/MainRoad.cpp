/*
 * Plays a user's walk through the add-on's palette on a simulated host and turns what the host
 * holds afterwards into text that can be compared. The constructor builds the project and moves
 * its libraries into library_, so the walk starts with none until the menu pick. Walk queues the
 * answers for a step, clicks, and drops what was left over; TheList then finds the list by looking
 * past builtElements_, the count taken before the walk. The describing functions give one string
 * per element or layer, so two hosts are compared by plain string equality.
 */
#include "MainRoad.hpp"

#include <algorithm>
#include <cstdio>
#include <regex>
#include <stdexcept>

#include "Host/CodePage.hpp"
#include "Host/ResourceSet.hpp"
#include "LinkedAddOn.hpp"
#include "paletta/PaletteIdentity.hpp"

namespace Reliability {
namespace {

using Tests::Part;

constexpr Int32 kMessages = 130;
constexpr Int16 kLockedLayersDialog = 32510;
constexpr Int16 kYes = 1;
// Also the position of the list that the constructor places on the ExistingList road.
constexpr API_Coord3D kNewListClick{30.0, 5.0, 0.0};
constexpr Int32 kCuttingListIcon = 32616;
constexpr Int32 kExportIcon = 32617;
constexpr const char* kListRowArrays[] = {"ironType", "ironData", "ironExtraData", "ironListingData"};

// Seventeen significant digits tell any two different doubles apart, so a change in the last bit
// shows in the text: 0.6 becomes 0.59999999999999998. The longest such text is about 24
// characters, well within the buffer.
std::string Number(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string Quoted(const std::u16string& text) { return "\"" + Host::ToUtf8(text) + "\""; }

// The shape comes first, so that a 1x4 and a 2x2 array of the same values give different texts. A
// 1x2 array of 0.5 and 2 reads "[1x2: 0.5 2]".
template <class Array, class Cell>
std::string ArrayText(const Array& array, Cell cell)
{
    std::string text = "[" + std::to_string(array.rows) + "x" + std::to_string(array.columns) + ":";
    for (const auto& value : array.values)
        text += " " + cell(value);
    return text + "]";
}

// Tries the alternatives in turn; std::get on the last one throws if the value is none of the
// four.
std::string ValueText(const Model::ParameterValue& value)
{
    if (const auto* number = std::get_if<double>(&value))
        return Number(*number);
    if (const auto* text = std::get_if<std::u16string>(&value))
        return Quoted(*text);
    if (const auto* numbers = std::get_if<Model::NumberArray>(&value))
        return ArrayText(*numbers, Number);
    return ArrayText(std::get<Model::TextArray>(value), Quoted);
}

// The third cell of ironType repeats the number of values in ironData, so the two must change
// together: {3.6, 0.6} gives the type row 2, 1, 2, 12 and a 1x2 data array.
Tests::Placement Bar(std::u16string id, std::vector<double> data, double x, Int16 layer)
{
    // Both sizes are read before data is moved into its parameter, since the vector's size cannot
    // be relied on after that.
    const auto count = static_cast<double>(data.size());
    Tests::Placement placement{.at = {x, 2.0}, .layer = layer, .id = std::move(id)};
    const auto columns = static_cast<Int32>(data.size());
    placement.parameters = {{"ironType", Model::NumberArray{1, 4, {2.0, 1.0, count, 12.0}}},
                            {"ironData", Model::NumberArray{1, columns, std::move(data)}}};
    return placement;
}

}  // namespace

std::string DescribeObject(const Model::Project& project, const Model::Element& element)
{
    const Model::PlacedObject& object = element.object;
    // The element's GUID is left out of the line, so that objects built alike on different hosts
    // compare equal.
    std::string text = "type " + std::to_string(element.head.typeID) + ", layer " + std::to_string(element.head.layer) +
                       ", story " + std::to_string(element.head.floorInd) + ", part " + object.libraryPart + ", at (" +
                       Number(object.position.x) + ", " + Number(object.position.y) + "), level " +
                       Number(object.level) + ", angle " + Number(object.angle) +
                       (object.mirrored ? ", mirrored" : "") + ", a " + Number(object.a) + ", b " + Number(object.b) +
                       ", ID text " + Quoted(element.elementId);
    for (const Model::Parameter& parameter : project.ParametersOf(element)) {
        if (parameter.name != "dummy")
            text += "; " + parameter.name.Text() + " " + ValueText(parameter.value);
    }
    return text;
}

// Checks the shape only; the texts of the cells are not compared. For 2 rows of 3 columns it wants
// two lines, each with 2 TABs. An empty export passes only for a table without rows.
bool HoldsWholeTable(const std::string& exported, const Model::TextArray& table)
{
    std::size_t rows = 0;
    for (std::size_t start = 0; start < exported.size(); ++rows) {
        const std::size_t end = exported.find("\r\n", start);
        // A last line without its CR LF means the export was cut short.
        if (end == std::string::npos)
            return false;
        const auto tabs = std::count(exported.begin() + static_cast<std::ptrdiff_t>(start),
                                     exported.begin() + static_cast<std::ptrdiff_t>(end), '\t');
        // A table of no columns would give -1, so the expected number of TABs is held at 0 or
        // more.
        if (tabs != std::max(table.columns - 1, 0))
            return false;
        start = end + 2;
    }
    return rows == static_cast<std::size_t>(table.rows);
}

std::vector<std::string> DescribeElements(const Model::Project& project)
{
    std::vector<std::string> lines;
    for (const Model::Element& element : project.elements)
        lines.push_back(DescribeObject(project, element));
    return lines;
}

std::vector<std::string> DescribeLayers(const Model::Project& project)
{
    std::vector<std::string> lines;
    for (const Model::Layer& layer : project.layers)
        lines.push_back(std::to_string(layer.index) + " " + layer.name + " flags " + std::to_string(layer.flags));
    return lines;
}

MainRoad::MainRoad(ProjectExtra extra, Road road) : palette(PaletteGuid().ToAPIGuid()), road_(road)
{
    if (!host.Load(std::make_unique<Tests::LinkedAddOn>()))
        throw std::runtime_error("the add-on did not load");
    const Int16 rebars = project.AddLayer("Rebars", Model::kLayerLocked);
    // Layer 1 is the unlocked one, so this bar is the only object here that the selection-only
    // road can list.
    project.Place(Part::Rebar, Bar(u"B2", {3.6, 0.6}, 4.0, 1));
    project.Place(Part::Rebar, Bar(u"A1", {3.6, 0.6}, 1.0, rebars));
    project.Place(Part::Stirrup, {.at = {1.5, 2.0}, .layer = rebars, .id = u"K1", .parameters = {{"iPosition", 2.0}}});
    project.Place(Part::Rebar, Bar(u"A1", {3.6, 0.6}, 2.0, rebars));
    project.Place(Part::Rebar, Bar(u"", {5.2, 0.6}, 2.5, rebars));
    // The bars cover the cases a list has to sort out: two equal A1 bars, a third A1 with
    // different data, and one bar with an empty ID.
    project.Place(Part::Rebar, Bar(u"A1", {5.2, 0.6}, 3.0, rebars));
    if (road_ == Road::ExistingList)
        existingList_ = project.Place(Part::List, {.at = {kNewListClick.x, kNewListClick.y}});
    if (extra != nullptr)
        extra(project);
    // Counted after extra has run, so that objects it places belong to the project as built and
    // are not taken for a new list.
    builtElements_ = host.Project().elements.size();
    listPart_ = project.LibraryPartOf(Part::List).uniqueId;
    library_ = std::move(host.Project().libraries);
    // A moved-from vector may still hold something; clear makes sure that the project starts the
    // walk without a library.
    host.Project().libraries.clear();
}

// Does nothing while the palette has no view. A button matches only if the icon is the single one
// it shows, and the loop goes on after a match, so several such buttons would each be clicked.
void ClickIconButton(Host::PaletteUser& palette, Int32 icon)
{
    const std::optional<Host::PaletteView> view = palette.View();
    if (!view)
        return;
    for (const Host::PaletteItemView& item : view->items) {
        if (item.kind == "icon button" && item.icons == std::vector<Int32>{icon})
            palette.Click(item.id);
    }
}

void MainRoad::Walk(const std::filesystem::path& exportFile)
{
    Host::ScriptedUser& user = Host::Runtime::Get().user;
    host.PickMenu(u"Load library / start toolbar");
    std::vector<API_Guid> selected;
    if (road_ == Road::SelectionOnly) {
        // Stops at the objects as built, so a list placed by an earlier walk on this host is not
        // selected.
        for (std::size_t i = 0; i < builtElements_; ++i)
            selected.push_back(host.Project().elements[i].head.guid);
    }
    host.Select(selected);

    // The selection holds nothing on the locked layer, so only the other roads are asked about it.
    if (road_ != Road::SelectionOnly)
        user.Queue(Host::DialogAnswer{kLockedLayersDialog, {{Host::DialogStep::Action::Click, kYes, u"", 0}}});
    // Queued on every road, also where a list already stands; DropAnswers below removes it if
    // nobody asked for a point.
    user.Queue(Host::PointAnswer{{}, kNewListClick});
    ClickIconButton(palette, kCuttingListIcon);
    user.DropAnswers();

    // Without a list the walk ends here and the export button is not clicked.
    const std::optional<API_Guid> list = TheList();
    if (!list)
        return;
    host.Select({*list});
    user.Queue(Host::FileAnswer{exportFile});
    ClickIconButton(palette, kExportIcon);
    user.DropAnswers();
}

// Searches from builtElements_ on, relying on new elements being added behind the built ones.
// After several walks that each left a list, it gives the first of them.
std::optional<API_Guid> MainRoad::TheList()
{
    if (existingList_)
        return existingList_;
    const auto& elements = host.Project().elements;
    for (std::size_t i = builtElements_; i < elements.size(); ++i) {
        if (elements[i].object.libraryPart == listPart_)
            return elements[i].head.guid;
    }
    return std::nullopt;
}

// Takes the row count of ironStringData as the measure and compares the four number arrays with
// it. std::get throws if a parameter holds another type.
bool MainRoad::HoldsWholeRows(const API_Guid& list)
{
    const Int32 rows = std::get<Model::TextArray>(project.ValueOf(list, "ironStringData")).rows;
    return std::all_of(std::begin(kListRowArrays), std::end(kListRowArrays), [&](const char* name) {
        return std::get<Model::NumberArray>(project.ValueOf(list, name)).rows == rows;
    });
}

std::vector<std::u16string> MainRoad::ListedIds()
{
    const std::optional<API_Guid> list = TheList();
    if (!list)
        return {};
    const auto rows = std::get<Model::TextArray>(project.ValueOf(*list, "ironStringData"));
    std::vector<std::u16string> ids;
    // Values lie row after row, so the first cell of a row is at row * columns: with 3 columns,
    // row 2 starts at index 6. The checked at() throws if the array holds fewer values than its
    // shape promises.
    for (Int32 row = 0; row < rows.rows; ++row)
        ids.push_back(rows.values.at(static_cast<std::size_t>(row * rows.columns)));
    return ids;
}

Model::TextArray MainRoad::TableOf(const API_Guid& list)
{
    return std::get<Model::TextArray>(project.ValueOf(list, "tableContentTexts"));
}

std::vector<std::string> MainRoad::Reports() const { return Host::Runtime::Get().journal.TextsOf("report"); }

bool MainRoad::IsAddOnMessage(const std::string& report)
{
    static const std::regex errorForms(
        "(Error: )?-?[0-9]+|Error getting resource string: resInd:[0-9]+, strInd:[0-9]+ \\(retI:-?[0-9]+\\)!");
    // regex_match needs the whole report to fit, so "Error: -5" and "-5" pass, while a longer text
    // that merely contains a number goes on to the comparison with the messages.
    if (std::regex_match(report, errorForms))
        return true;
    const auto messages = Host::ResourcesOf(host.AddOn().resources).List(kMessages);
    return std::any_of(messages.begin(), messages.end(),
                       [&report](const std::u16string& message) { return Host::ToUtf8(message) == report; });
}

// Puts the library back into a copy of the project, so that parameter defaults can be read without
// loading anything into the host itself.
std::vector<std::string> MainRoad::Elements()
{
    Model::Project view = host.Project();
    view.libraries = library_;
    return DescribeElements(view);
}

}  // namespace Reliability
