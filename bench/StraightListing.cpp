/*
 * Works out a cutting list straight from the project's and the library's JSON and returns it as
 * text with tabs between cells. Rebars are read, grouped by ID and shape, given unique IDs,
 * sorted, joined where shapes are equal, and printed. Groups point to rebars, and rebars point
 * into the project document, so both must stay in place until the final IDs are written back.
 * Those IDs go into the document in memory; no file is written.
 */
#include "StraightListing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Bench {
namespace {

using nlohmann::json;

constexpr std::string_view kRebarMainGuid = "{892B34DB-1939-48A5-B768-F748511F4F44}";
constexpr double kSteelDensity = 7850.0;

struct Rebar {
    std::string id;
    std::array<double, 4> type{};
    std::vector<double> data;
    std::string quality;
    std::array<double, 5> listing{};
    json* marks = nullptr;  // the rebar's strIronID in the project
};

struct Group {
    std::string id;
    std::string shape;  // the exact key of its rebars' listed values
    // The rebar that opened the group; its length per piece, quality and diameter stand for all
    // the members.
    const Rebar* first = nullptr;
    std::array<double, 5> listing{};
    std::vector<Rebar*> members;
};

// A file that cannot be opened reads as empty input, which makes the parse throw.
json Read(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    return json::parse(stream);
}

// The answer refers into the library document, which must outlive it.
const json& DefaultOf(const json& part, std::string_view name)
{
    for (const json& parameter : part.at("parameters")) {
        if (parameter.at("name") == name)
            return parameter.at("value");
    }
    throw std::runtime_error("the library part lacks a parameter");
}

const json& PartNamed(const json& library, std::string_view name)
{
    for (const json& part : library.at("parts")) {
        if (part.at("name") == name)
            return part;
    }
    throw std::runtime_error("the library lacks a part");
}

Rebar RebarOf(json& element, const json& rebarPart)
{
    json& parameters = element["parameters"];
    Rebar rebar;
    // The default is looked up even when the element has its own value, so the library part must
    // have the parameter in either case.
    rebar.id = parameters.value("strIronID", DefaultOf(rebarPart, "strIronID").get<std::string>());
    const json& type = parameters.contains("ironType") ? parameters["ironType"] : DefaultOf(rebarPart, "ironType");
    for (std::size_t k = 0; k < 4; ++k)
        rebar.type[k] = type.at(0).at(k).get<double>();
    const json& data = parameters.contains("ironData") ? parameters["ironData"] : DefaultOf(rebarPart, "ironData");
    rebar.data = data.at(0).get<std::vector<double>>();
    rebar.quality = parameters.value("strIronQuality", DefaultOf(rebarPart, "strIronQuality").get<std::string>());
    // Only whole pieces count: 2.7 becomes 2.
    const double pieces = std::floor(parameters.value("nPieces", DefaultOf(rebarPart, "nPieces").get<double>()));
    // The third type value says how many leading data entries make up the length. A negative one
    // gives length 0, and one beyond the data stops at its end.
    const auto counted = static_cast<std::size_t>(std::max(0.0, rebar.type[2]));
    double length = 0.0;
    for (std::size_t k = 0; k < counted && k < rebar.data.size(); ++k)
        length += rebar.data[k];
    // Halves the diameter and turns millimetres into metres in one step. A diameter of 12 gives
    // 0.006 m and about 0.888 kg per metre.
    const double radius = rebar.type[3] / 2000.0;
    const double weightPerMetre = kSteelDensity * std::numbers::pi * radius * radius;
    rebar.listing = {pieces, length, weightPerMetre, pieces * length, pieces * length * weightPerMetre};
    // Adds an empty entry when the element has no ID, so there is a place to write to. This must
    // follow the reading of the ID above, since an empty entry would stop the library's default
    // from being used.
    rebar.marks = &parameters["strIronID"];
    return rebar;
}

// Compares the doubles by their bytes, so two lengths that both print as 1.25 are still different
// shapes if their last bits differ. The number of pieces is left out, so rebars that differ only
// in it share a shape.
std::string ShapeOf(const Rebar& rebar)
{
    std::string key(reinterpret_cast<const char*>(rebar.type.data()), sizeof rebar.type);
    key.append(reinterpret_cast<const char*>(rebar.data.data()), rebar.data.size() * sizeof(double));
    return key + rebar.quality;
}

// Adds up pieces, total length and total weight. Slots 1 and 2 hold values per piece and per
// metre, which stay as they are: 3 pieces and 2 pieces of 2 m make 5 pieces and 10 m, still 2 m
// each.
void Add(std::array<double, 5>& sums, const std::array<double, 5>& more)
{
    for (const std::size_t k : {0, 3, 4})
        sums[k] += more[k];
}

// Numbers 1, 2, 3 ... that no group carries.
class FreeNumbers {
public:
    void Use(const std::string& id)
    {
        // Take gives plain numbers without leading zeros, so an ID such as 07 or A1 cannot clash
        // with one and is passed over. At most 18 digits are converted, which fits the integer
        // type.
        if (!id.empty() && id.front() != '0' && id.find_first_not_of("0123456789") == std::string::npos &&
            id.size() < 19)
            taken_.insert(std::stoull(id));
    }
    std::string Take()
    {
        // With 1, 2 and 4 in use, the first call gives 3 and the next gives 5.
        while (taken_.count(next_) != 0)
            ++next_;
        taken_.insert(next_);
        return std::to_string(next_);
    }

private:
    std::unordered_set<unsigned long long> taken_;
    unsigned long long next_ = 1;
};

std::vector<Group> GroupRebars(std::vector<Rebar>& rebars)
{
    std::vector<Group> groups;
    std::unordered_map<std::string, std::size_t> byKey;
    FreeNumbers free;
    for (Rebar& rebar : rebars) {
        const std::string shape = ShapeOf(rebar);
        if (!rebar.id.empty()) {
            // The current count of groups is the index the new group will get when it is added
            // below.
            const auto [found, added] = byKey.emplace(rebar.id + '\0' + shape, groups.size());
            if (!added) {
                Group& group = groups[found->second];
                group.members.push_back(&rebar);
                Add(group.listing, rebar.listing);
                continue;
            }
            free.Use(rebar.id);
        }
        // A rebar without an ID always opens a group of its own, even if its shape is known
        // already; JoinEqual brings equal shapes together later. Its number is free only among the
        // IDs met so far, so a later rebar may carry the same one, which MakeIdsUnique settles.
        groups.push_back({rebar.id.empty() ? free.Take() : rebar.id, shape, &rebar, rebar.listing, {&rebar}});
    }
    return groups;
}

// The first group of each ID keeps it; the later ones get free numbers, ID by ID.
void MakeIdsUnique(std::vector<Group>& groups)
{
    FreeNumbers free;
    std::unordered_map<std::string, std::vector<std::size_t>> positions;
    std::vector<std::string> order;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // All IDs must be noted before the first number is taken, or a new number could equal the
        // ID of a later group.
        free.Use(groups[i].id);
        auto& list = positions[groups[i].id];
        if (list.empty())
            order.push_back(groups[i].id);
        list.push_back(i);
    }
    // Goes through the IDs in the order they first appear, as the hash map has no fixed order. The
    // IDs A, 1, A, 1 become A, 1, 2, 3.
    for (const std::string& id : order) {
        const auto& list = positions[id];
        for (std::size_t k = 1; k < list.size(); ++k)
            groups[list[k]].id = free.Take();
    }
}

// Natural order: the same prefix before a trailing number goes by the number.
bool NaturallyBefore(const std::string& a, const std::string& b)
{
    const auto split = [](const std::string& id) {
        // When the ID is all digits the search finds nothing, and adding 1 to that result wraps to
        // 0, so the prefix is empty.
        const std::size_t digits = id.find_last_not_of("0123456789") + 1;
        return std::pair{id.substr(0, digits), id.substr(digits)};
    };
    const auto [prefixA, numberA] = split(a);
    const auto [prefixB, numberB] = split(b);
    if (numberA.empty() || numberB.empty() || prefixA != prefixB)
        return a < b;
    // A number made of zeros alone is cut down to an empty text, which sorts before any other
    // number.
    const std::size_t zerosA = std::min(numberA.find_first_not_of('0'), numberA.size());
    const std::size_t zerosB = std::min(numberB.find_first_not_of('0'), numberB.size());
    const std::string_view valueA = std::string_view(numberA).substr(zerosA);
    const std::string_view valueB = std::string_view(numberB).substr(zerosB);
    // Without leading zeros the longer number is the greater, so R2 comes before R10, and numbers
    // of any length compare without being converted.
    return valueA.size() != valueB.size() ? valueA.size() < valueB.size() : valueA < valueB;
}

// Expects the groups in sorted order, since the first group of a shape keeps its ID and takes in
// the others. Joining leaves gaps: if 2 has the shape of 1, the list goes on from 1 to 3. The
// groups passed in are moved from and must not be read afterwards.
std::vector<Group> JoinEqual(std::vector<Group>& groups)
{
    std::vector<Group> joined;
    std::unordered_map<std::string, std::size_t> byShape;
    for (Group& group : groups) {
        const auto [found, added] = byShape.emplace(group.shape, joined.size());
        if (added) {
            joined.push_back(std::move(group));
            continue;
        }
        Group& first = joined[found->second];
        first.members.insert(first.members.end(), group.members.begin(), group.members.end());
        Add(first.listing, group.listing);
    }
    return joined;
}

std::string Decimal(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Line(const std::vector<std::string>& cells)
{
    std::string line;
    for (std::size_t k = 0; k < cells.size(); ++k)
        line += (k > 0 ? "\t" : "") + cells[k];
    return line + "\r\n";
}

std::string Table(const std::vector<Group>& groups, const json& listPart)
{
    const json& headers = DefaultOf(listPart, "tableHeaderTexts").at(0);
    const json& totalsTexts = DefaultOf(listPart, "tableTotalsTexts").at(0);
    std::vector<std::string> header;
    for (const json& text : headers)
        header.push_back(text.get<std::string>());
    std::string table = Line(header);
    // Ordered by diameter, so the totals come out from the thinnest to the thickest.
    std::map<double, std::pair<double, double>> perDiameter;
    for (const Group& group : groups) {
        const Rebar& rebar = *group.first;
        std::string shape;
        for (std::size_t k = 0; k < static_cast<std::size_t>(rebar.type[2]) && k < rebar.data.size(); ++k)
            shape += (k > 0 ? " / " : "") + Decimal(rebar.data[k], 2);
        table += Line({group.id, rebar.quality, Decimal(rebar.type[3], 0), shape, Decimal(group.listing[0], 0),
                       Decimal(rebar.listing[1], 2), Decimal(group.listing[3], 2), Decimal(group.listing[4], 2)});
        auto& [length, weight] = perDiameter[rebar.type[3]];
        length += group.listing[3];
        weight += group.listing[4];
    }
    table += Line({totalsTexts.at(0), "", header[2], "", "", totalsTexts.at(1), header[6], header[7]});
    for (const auto& [diameter, totals] : perDiameter) {
        const auto [length, weight] = totals;
        // The weight per metre is worked back from the totals: 26.64 kg over 30 m prints 0.888. A
        // total length of 0 prints 0 and avoids the division.
        table += Line({"", "", Decimal(diameter, 0), "", "", Decimal(length > 0.0 ? weight / length : 0.0, 3),
                       Decimal(length, 2), Decimal(weight, 2)});
    }
    return table;
}

}  // namespace

std::string StraightCuttingList(const std::filesystem::path& projectFile, const std::filesystem::path& libraryFile)
{
    json project = Read(projectFile);
    const json library = Read(libraryFile);
    const json& rebarPart = PartNamed(library, "rf_rebar");
    std::vector<Rebar> rebars;
    for (json& element : project.at("elements")) {
        // The part's text is compared only at its beginning, so whatever follows the GUID there
        // makes no difference.
        if (element.at("type") == 6 && element.at("part").get<std::string>().starts_with(kRebarMainGuid))
            rebars.push_back(RebarOf(element, rebarPart));
    }
    // The list of rebars is complete by now and must not grow again, because the groups keep
    // pointers to its entries.
    std::vector<Group> groups = GroupRebars(rebars);
    MakeIdsUnique(groups);
    // IDs such as 02 and 2 count as equal here, and the stable sort leaves them in the order of
    // their groups.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return NaturallyBefore(a.id, b.id); });
    groups = JoinEqual(groups);
    // Done after the joining, so that members of a group that was taken in receive the ID of the
    // group that remains.
    for (const Group& group : groups) {
        for (Rebar* member : group.members)
            *member->marks = group.id;
    }
    return Table(groups, PartNamed(library, "rf_list"));
}

}  // namespace Bench
