/*
 * Answers which elements' bodies meet a plan box, how far the bodies reach and whether some object
 * holds a given text, without reading the whole project for each question. Edits are noted through
 * Changed and Appended, and queries first call BringUpToDate, which re-reads the noted elements or
 * rebuilds everything. Each entry remembers the place, cells and texts it was listed under, so
 * that Forget can undo exactly that. Bodies are located only once a query needs them, and texts
 * are counted only for parameters that were asked for.
 */
#include "HostApp/PlanIndex.hpp"

#include <algorithm>
#include <cmath>

#include "ObjectBodies.hpp"
#include "ParameterRecords.hpp"
#include "Services.hpp"

namespace Host {
namespace {

constexpr double kCellSize = 1.0;        // model units
constexpr double kMostCellsListed = 64;  // a body covering more is kept among the large

struct CellRange {
    std::int64_t firstColumn = 0;
    std::int64_t firstRow = 0;
    std::int64_t lastColumn = 0;
    std::int64_t lastRow = 0;
};

// The cells the box covers, when it covers at least one and at most `most` of them, none too far out.
std::optional<CellRange> CellsCovering(const API_Box& box, double most)
{
    // Rounding down also works below zero: -0.5 lies in cell -1. A box from 0 to 1 covers cells 0
    // and 1, so boxes that merely touch share a cell, in line with Meet, which counts touching as
    // meeting.
    const double firstColumn = std::floor(box.xMin / kCellSize);
    const double lastColumn = std::floor(box.xMax / kCellSize);
    const double firstRow = std::floor(box.yMin / kCellSize);
    const double lastRow = std::floor(box.yMax / kCellSize);
    constexpr double kFarthestCell = 1e15;  // cell numbers beyond do not fit 64 bits exactly
    const auto near = [](double cell) { return std::abs(cell) <= kFarthestCell; };
    // The tests are written as negations so that NaN, which fails each comparison, is refused too.
    // A body from 0.2 to 8.1 by 0 to 7.9 covers 9 × 8 = 72 cells, over the limit of 64. The
    // distance check has to come before the conversion to integers below.
    if (!(lastColumn >= firstColumn && lastRow >= firstRow) ||
        !((lastColumn - firstColumn + 1) * (lastRow - firstRow + 1) <= most) || !near(firstColumn) ||
        !near(lastColumn) || !near(firstRow) || !near(lastRow))
        return std::nullopt;
    return CellRange{static_cast<std::int64_t>(firstColumn), static_cast<std::int64_t>(firstRow),
                     static_cast<std::int64_t>(lastColumn), static_cast<std::int64_t>(lastRow)};
}

bool Meet(const API_Box& a, const API_Box& b)
{
    return a.xMin <= b.xMax && b.xMin <= a.xMax && a.yMin <= b.yMax && b.yMin <= a.yMax;
}

bool Finite(const API_Box& box)
{
    return std::isfinite(box.xMin) && std::isfinite(box.yMin) && std::isfinite(box.xMax) && std::isfinite(box.yMax);
}

// The object's value of one parameter as its whole list gives it (Model::Project::ReadParameters), read
// without making that list: its own value in its part's form, or its part's default; null when it
// has no such parameter.
const Model::ParameterValue* ValueOf(const Model::Project& project, const Model::Element& object,
                                     const std::string& name, Model::ParameterValue& scratch)
{
    const Model::Parameter* own = Model::FindParameter(object.object.parameters, name);
    const Model::LibraryPart* part = project.LibraryPartAt(project.PartIndexOf(object.object));
    if (part == nullptr)
        return own != nullptr ? &own->value : nullptr;
    // The part's declaration decides: a value the object carries under a name its part does not
    // declare counts as absent.
    const Model::Parameter* declared = Model::FindParameter(part->parameters, name);
    if (declared == nullptr)
        return nullptr;
    if (own == nullptr)
        return &declared->value;
    // The result then points into the caller's scratch, which must outlive it; in the other cases
    // it points into the project.
    scratch = Model::Conform(declared->value, own->value);
    return &scratch;
}

}  // namespace

std::size_t PlanIndex::CellHash::operator()(const Cell& cell) const
{
    // Computed unsigned, where overflow simply wraps; cells with negative numbers are hashed the
    // same way.
    return std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(cell.first) * 1000003 ^
                                      static_cast<std::uint64_t>(cell.second));
}

std::size_t PlanIndex::PlaceHash::operator()(const Place& place) const
{
    // Going through 16 bits keeps a negative story from spreading its sign: -1 becomes 65535 and
    // fills bits 16 to 31, leaving the low 16 to the layer.
    return Model::GuidHash{}(place.database) ^ (static_cast<std::size_t>(static_cast<UInt16>(place.story)) << 16) ^
           static_cast<UInt16>(place.layer);
}

void PlanIndex::Changed(const API_Guid& guid)
{
    // Before the index is built there is nothing to correct, as the build reads every element
    // anyway.
    if (built_)
        changed_.insert(guid);
}

void PlanIndex::Reset()
{
    built_ = false;
    located_ = false;
    changed_.clear();
    entries_.clear();
    cells_.clear();
    large_.clear();
    // The parameter names stay and only their counts go, so the next build counts the same
    // parameters again.
    for (auto& [parameter, counts] : texts_)
        counts.clear();
}

void PlanIndex::Rebuild(const Model::Project& project)
{
    Reset();
    BringUpToDate(project);
}

void PlanIndex::Follow(const Model::Project& project, const std::string& parameter)
{
    TextCountsOf(project, parameter);
}

void PlanIndex::Appended(const Model::Project& project, const Model::Element& element)
{
    if (built_)
        Index(project, element);
}

void PlanIndex::BringUpToDate(const Model::Project& project)
{
    if (built_) {
        for (const API_Guid& guid : changed_) {
            // The old listing is removed first, since Index skips a GUID that already has an
            // entry. A deleted element is not found afterwards and so stays forgotten.
            Forget(guid);
            if (const Model::Element* element = project.FindElement(guid))
                Index(project, *element);
        }
        changed_.clear();
        // Elements appended past the services are indexed where they stand.
        if (entries_.size() < project.elements.size()) {
            // Elements that already have an entry are skipped, so this pass adds only the new
            // ones.
            for (const Model::Element& element : project.elements)
                Index(project, element);
        }
        // Counts that still differ, as when elements were removed without notice, lead to a full
        // rebuild.
        if (entries_.size() == project.elements.size())
            return;
    }
    Reset();
    entries_.reserve(project.elements.size());
    for (const Model::Element& element : project.elements)
        Index(project, element);
    built_ = true;
}

void PlanIndex::Index(const Model::Project& project, const Model::Element& element)
{
    const auto [found, added] = entries_.try_emplace(element.head.guid);
    if (!added)
        return;  // a later element with the GUID of an earlier one
    Entry& entry = found->second;
    // Set before the texts are indexed, because IndexText files its counts under this place.
    entry.place = {element.database, element.head.floorInd, element.head.layer};
    if (located_)
        Locate(project, element, entry);
    // The names are keys already, so the lookup in IndexText inserts nothing into the map this
    // loop walks.
    for (auto& [parameter, counts] : texts_)
        IndexText(project, element, parameter, entry);
}

void PlanIndex::Locate(const Model::Project& project, const Model::Element& element, Entry& entry)
{
    const std::optional<Body> body = BodyOf(project, element);
    if (!body)
        return;
    const API_Box3D bounds = BoundsOf(*body);
    const API_Box plan{bounds.xMin, bounds.yMin, bounds.xMax, bounds.yMax};
    // Without bounds the entry is passed over by both ElementsMeeting and Extent, as is an element
    // with no body.
    if (!Finite(plan))
        return;
    entry.bounds = plan;
    const API_Guid& guid = element.head.guid;
    const std::optional<CellRange> range = CellsCovering(plan, kMostCellsListed);
    // A large body is listed in no cell, so every box query compares it directly.
    if (!range) {
        large_.insert(guid);
        return;
    }
    for (std::int64_t x = range->firstColumn; x <= range->lastColumn; ++x) {
        for (std::int64_t y = range->firstRow; y <= range->lastRow; ++y) {
            entry.cells.emplace_back(x, y);
            cells_[{x, y}].push_back(guid);
        }
    }
}

void PlanIndex::LocateAll(const Model::Project& project)
{
    // Must come first: it may rebuild the index and clear located_. From the moment located_ is
    // set, Index locates each element it adds.
    BringUpToDate(project);
    if (located_)
        return;
    for (auto& [guid, entry] : entries_) {
        if (const Model::Element* element = project.FindElement(guid))
            Locate(project, *element, entry);
    }
    located_ = true;
}

void PlanIndex::IndexText(const Model::Project& project, const Model::Element& element, const std::string& parameter,
                          Entry& entry)
{
    if (element.head.typeID != API_ObjectID)
        return;
    Model::ParameterValue scratch;
    const auto* text = std::get_if<std::u16string>(ValueOf(project, element, parameter, scratch));
    if (text == nullptr)
        return;
    char16_t record[API_UAddParStrLen];  // the text as a memo record holds it
    SetInlineText(record, *text);
    // Counted as cut by the inline form, so that texts alike in their first 255 units can fall
    // together.
    std::u16string held = InlineText(record);
    ++texts_[parameter][entry.place][held];
    // Kept because the element may hold another text by the time Forget has to take this one off.
    entry.texts.emplace_back(parameter, std::move(held));
}

void PlanIndex::Forget(const API_Guid& guid)
{
    const auto found = entries_.find(guid);
    if (found == entries_.end())
        return;
    const Entry& entry = found->second;
    for (const Cell& cell : entry.cells) {
        std::vector<API_Guid>& listed = cells_[cell];
        std::erase(listed, guid);
        // Emptied cells are removed because ElementsMeeting uses the number of cells as its limit
        // and may walk them all.
        if (listed.empty())
            cells_.erase(cell);
    }
    large_.erase(guid);
    for (const auto& [parameter, text] : entry.texts) {
        std::map<std::u16string, std::size_t>& counts = texts_[parameter][entry.place];
        // A text nobody holds any more must leave the map, as Holds only asks whether the text is
        // there.
        if (--counts[text] == 0)
            counts.erase(text);
    }
    entries_.erase(found);
}

bool PlanIndex::Passes(const Model::Project& project, const Place& place, API_ElemFilterFlags filterBits) const
{
    return place.database == project.currentDatabase &&
           PassesFilter(project, place.database, place.layer, place.story, filterBits);
}

// Gathers candidates from the large bodies and the cells, then tests their exact bounds and the
// filter. The order of the result follows the index, not the project's elements.
std::vector<const Model::Element*> PlanIndex::ElementsMeeting(const Model::Project& project, const API_Box& box,
                                                              API_ElemFilterFlags filterBits)
{
    LocateAll(project);
    std::vector<const Model::Element*> meeting;
    std::unordered_set<API_Guid, Model::GuidHash> seen;
    const auto consider = [&](const API_Guid& guid) {
        const Entry& entry = entries_.at(guid);
        // A body covering several cells comes up once in each of them; only its first appearance
        // is considered.
        if (!seen.insert(guid).second || !entry.bounds || !Meet(*entry.bounds, box) ||
            !Passes(project, entry.place, filterBits))
            return;
        if (const Model::Element* element = project.FindElement(guid))
            meeting.push_back(element);
    };
    for (const API_Guid& guid : large_)
        consider(guid);
    if (!Finite(box))
        return meeting;
    // With 200 occupied cells, a box of 20 × 20 cells exceeds the limit, so the 200 are walked
    // instead of 400 lookups.
    const std::optional<CellRange> range = CellsCovering(box, static_cast<double>(cells_.size()));
    if (!range) {
        // A box covering more cells than are occupied: looking at those is cheaper.
        for (const auto& [cell, listed] : cells_) {
            for (const API_Guid& guid : listed)
                consider(guid);
        }
        return meeting;
    }
    for (std::int64_t x = range->firstColumn; x <= range->lastColumn; ++x) {
        for (std::int64_t y = range->firstRow; y <= range->lastRow; ++y) {
            if (const auto listed = cells_.find({x, y}); listed != cells_.end()) {
                for (const API_Guid& guid : listed->second)
                    consider(guid);
            }
        }
    }
    return meeting;
}

// The box around all bodies that pass the filter in the current database, or nothing when there is
// none.
std::optional<API_Box> PlanIndex::Extent(const Model::Project& project, API_ElemFilterFlags filterBits)
{
    LocateAll(project);
    std::optional<API_Box> extent;
    for (const auto& [guid, entry] : entries_) {
        if (!entry.bounds || !Passes(project, entry.place, filterBits))
            continue;
        const API_Box& b = *entry.bounds;
        extent = extent ? API_Box{std::min(extent->xMin, b.xMin), std::min(extent->yMin, b.yMin),
                                  std::max(extent->xMax, b.xMax), std::max(extent->yMax, b.yMax)}
                        : b;
    }
    return extent;
}

const PlanIndex::TextCounts& PlanIndex::TextCountsOf(const Model::Project& project, const std::string& parameter)
{
    // While the index is still to be built, a new name is read with everything else.
    if (!texts_.contains(parameter)) {
        // The name is entered before the update below, so that a build started there counts it
        // along with the others. Entries already present are read for this parameter alone.
        texts_[parameter];
        for (auto& [guid, entry] : entries_) {
            if (const Model::Element* element = project.FindElement(guid))
                IndexText(project, *element, parameter, entry);
        }
    }
    BringUpToDate(project);
    return texts_.at(parameter);
}

// The text should already be in inline form, as AsInlineText gives it: the keys hold at most 255
// units, so a text of 300 is never found. The filter is applied once per place rather than once
// per object.
bool PlanIndex::Holds(const Model::Project& project, const std::string& parameter, const std::u16string& text,
                      API_ElemFilterFlags filterBits)
{
    const TextCounts& counts = TextCountsOf(project, parameter);
    return std::any_of(counts.begin(), counts.end(), [&](const auto& placed) {
        return placed.second.contains(text) && Passes(project, placed.first, filterBits);
    });
}

}  // namespace Host
