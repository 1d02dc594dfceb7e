#pragma once
// The host's index of the project's elements, so that a picture of part of the plan and the texts
// its objects hold are found without visiting every element: where each element's body lies in the
// plan (a grid of cells), and, for each parameter name asked about, how many objects of each
// database, story and layer hold each text.
//
// The index follows the project through the host's own changes: it is built when the project opens,
// hears of every element the project appends, and the application tells it of every element a service
// is about to change or takes out; it brings itself up to date before it answers. A change made past
// the services (an undo played on the project) is told with Changed or Reset; any other change of the
// elements' count is noticed.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Model/Project.hpp"
#include "api/ElementLists.hpp"
#include "api/View.hpp"

namespace Host {

class PlanIndex final : public Model::ElementsListener {
public:
    // Indexes the project's elements now, as the host does when it opens a project.
    void Rebuild(const Model::Project& project);
    // The texts of the parameter of that name join the index now, and stay in it for every project.
    void Follow(const Model::Project& project, const std::string& parameter);
    void Appended(const Model::Project& project, const Model::Element& element) override;
    // The element with the GUID is about to change, was just added by a service, or is about to be
    // taken out.
    void Changed(const API_Guid& guid);
    // Anything may have changed: the index builds itself again when next asked.
    void Reset();

    // The elements of the current database that pass the filter and whose body meets the box
    // (touching counts), in no particular order.
    std::vector<const Model::Element*> ElementsMeeting(const Model::Project& project, const API_Box& box,
                                                       API_ElemFilterFlags filterBits);
    // The box of every body of the current database that passes the filter; none without bodies.
    std::optional<API_Box> Extent(const Model::Project& project, API_ElemFilterFlags filterBits);
    // Whether an object of the current database that passes the filter holds the text in the text
    // parameter of that name, as its memo gives it.
    bool Holds(const Model::Project& project, const std::string& parameter, const std::u16string& text,
               API_ElemFilterFlags filterBits);

private:
    struct Place {
        API_Guid database;
        Int16 story = 0;
        Int16 layer = 0;
        friend bool operator==(const Place&, const Place&) = default;
    };
    struct PlaceHash {
        std::size_t operator()(const Place& place) const;
    };
    using Cell = std::pair<std::int64_t, std::int64_t>;
    struct CellHash {
        std::size_t operator()(const Cell& cell) const;
    };
    struct Entry {
        Place place;
        std::optional<API_Box> bounds;  // of its body in the plan
        std::vector<Cell> cells;        // that its bounds cover; none when it is one of the large
        std::vector<std::pair<std::string, std::u16string>> texts;  // of the names indexed that it has
    };
    using TextCounts = std::unordered_map<Place, std::map<std::u16string, std::size_t>, PlaceHash>;

    void BringUpToDate(const Model::Project& project);
    // The counts of the parameter's texts, up to date; a name asked for the first time joins the index.
    const TextCounts& TextCountsOf(const Model::Project& project, const std::string& parameter);
    void Index(const Model::Project& project, const Model::Element& element);
    // Where the element's body lies; the bodies are located only once a picture asks for them.
    void Locate(const Model::Project& project, const Model::Element& element, Entry& entry);
    void LocateAll(const Model::Project& project);
    void Forget(const API_Guid& guid);
    void IndexText(const Model::Project& project, const Model::Element& element, const std::string& parameter,
                   Entry& entry);
    bool Passes(const Model::Project& project, const Place& place, API_ElemFilterFlags filterBits) const;

    bool built_ = false;
    bool located_ = false;
    std::unordered_set<API_Guid, Model::GuidHash> changed_;
    std::unordered_map<API_Guid, Entry, Model::GuidHash> entries_;
    std::unordered_map<Cell, std::vector<API_Guid>, CellHash> cells_;
    std::unordered_set<API_Guid, Model::GuidHash> large_;  // bodies spanning too many cells to list
    std::map<std::string, TextCounts> texts_;               // by parameter name
};

}  // namespace Host
