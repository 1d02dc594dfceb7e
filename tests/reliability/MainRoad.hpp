#pragma once
// The main road as a user walks it: the menu loads the object library and opens the palette, the
// Cutting List button lists the reinforcement of a small project (locked layer answered Yes, a new
// list placed with a click), and the Export button writes the new list to a file. The road's host
// keeps what a reliability check compares: the objects as they were before the walk, the undo steps
// and the progress windows of the walk, the reports it showed.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Host/PaletteUser.hpp"
#include "HostApp/Application.hpp"
#include "ProjectBuilder.hpp"

namespace Reliability {

// An object as a run may change it, in one comparable line: its head, placement, element ID text and
// every parameter as the host reads it (its own or its part's default), `dummy` left out, since
// reading writes it. NaN compares equal to NaN here.
std::string DescribeObject(const Model::Project& project, const Model::Element& element);

// Every element of the project in placement order, one line each, comparable across hosts.
std::vector<std::string> DescribeElements(const Model::Project& project);
// Every layer: index, name and flags.
std::vector<std::string> DescribeLayers(const Model::Project& project);

// The user clicks the palette's icon button showing the icon, as it is shown whatever its label.
void ClickIconButton(Host::PaletteUser& palette, Int32 icon);

// Whether an export holds a table of this shape whole: one CR LF ended line per row, each of as many
// TAB-separated cells as the table has columns.
bool HoldsWholeTable(const std::string& exported, const Model::TextArray& table);

// Which way the user goes: lists everything visible into a new list; lists only the selection (every
// object selected, of which only the one on an unlocked layer counts) into a new list; or fills the
// cutting list the project holds.
enum class Road { NewList, SelectionOnly, ExistingList };

// A host with the linked add-on loaded and a small project of reinforcement: a rebar on the unlocked
// default layer (where the new list goes, so that it can be exported), then a locked "Rebars" layer
// with equal and different rebars and a stirrup, and a cutting list only on the road that fills one.
// The object library is in the project's list only while the project is built; the user's menu pick
// loads it.
class MainRoad {
public:
    // The road's project; `extra` places further objects (a bad-input case) before the walk.
    using ProjectExtra = std::function<void(Tests::ProjectBuilder& project)>;
    explicit MainRoad(ProjectExtra extra = nullptr, Road road = Road::NewList);

    // The walk: the menu, the selection (none but on the selection-only road), the Cutting List button with
    // dialog 32510 answered Yes and a click for a new list, then, when the list stands, its selection
    // and the Export button answered with the file. Each step has only its own answers queued; what a
    // step did not take is dropped after it.
    void Walk(const std::filesystem::path& exportFile);

    // The cutting list the walks fill or placed, if any.
    std::optional<API_Guid> TheList();
    // Whether the list's row arrays (IDs and qualities, types, data, extra and listing values) all hold
    // the same number of rows, as a list written whole does.
    bool HoldsWholeRows(const API_Guid& list);
    // The IDs in the rows of that list, in order; none without a list.
    std::vector<std::u16string> ListedIds();
    // The list's table, as its script laid it out.
    Model::TextArray TableOf(const API_Guid& list);
    // The reports shown since the host was built.
    std::vector<std::string> Reports() const;
    // Whether a report is one of the add-on's messages (string list 130) or the add-on's error forms
    // "Error: <code>", "<code>" and the one for a message it cannot read.
    bool IsAddOnMessage(const std::string& report);

    // The elements as the host reads them, with the object library's declarations even while the
    // library is not in the project's list.
    std::vector<std::string> Elements();

    Host::Application host;
    Tests::ProjectBuilder project{host};
    Host::PaletteUser palette;

private:
    Road road_;
    std::vector<Model::Library> library_;  // the shipped object library, as built into the project
    std::string listPart_;                 // rf_list's unique ID
    std::size_t builtElements_ = 0;
    std::optional<API_Guid> existingList_;
};

}  // namespace Reliability
