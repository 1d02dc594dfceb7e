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

// A host with the linked add-on loaded and a small project of reinforcement: a rebar on the unlocked
// default layer (where the new list goes, so that it can be exported), then a locked "Rebars" layer
// with equal and different rebars and a stirrup, no cutting list. The object library is in the
// project's list only while the project is built; the user's menu pick loads it.
class MainRoad {
public:
    // The road's project; `extra` places further objects (a bad-input case) before the walk.
    using ProjectExtra = std::function<void(Tests::ProjectBuilder& project)>;
    explicit MainRoad(ProjectExtra extra = nullptr);

    // The walk: the menu, the Cutting List button with dialog 32510 answered Yes and a click for the
    // new list, then, when a new list stands, its selection and the Export button answered with the
    // file. Each step has only its own answers queued; what a step did not take is dropped after it.
    void Walk(const std::filesystem::path& exportFile);

    // The cutting list the walks placed, if any.
    std::optional<API_Guid> NewList();
    // Whether the list's row arrays (IDs and qualities, types, data, extra and listing values) all hold
    // the same number of rows, as a list written whole does.
    bool HoldsWholeRows(const API_Guid& list);
    // The IDs in the rows of that list, in order; none without a list.
    std::vector<std::u16string> ListedIds();
    // The export file of the list as it stands: its table's cells in the default code page, a TAB
    // between them, CR LF after each row.
    std::string ExportOf(const API_Guid& list);
    // The reports shown since the host was built.
    std::vector<std::string> Reports() const;
    // Whether a report is one of the add-on's messages (string list 130) or the add-on's error forms
    // "Error: <code>" and "<code>".
    bool IsAddOnMessage(const std::string& report);

    // The elements as the host reads them, with the object library's declarations even while the
    // library is not in the project's list.
    std::vector<std::string> Elements();

    Host::Application host;
    Tests::ProjectBuilder project{host};
    Host::PaletteUser palette;

private:
    // The user clicks the palette's icon button showing the icon, as it is shown whatever its label.
    void ClickIcon(Int32 icon);
    void DropUnusedAnswers() const;

    std::vector<Model::Library> library_;  // the shipped object library, as built into the project
    std::string listPart_;                 // rf_list's unique ID
    std::size_t builtElements_ = 0;
};

}  // namespace Reliability
