#pragma once
// Builds test projects in code: layers, stories, detail drawings, and the
// objects of the shipped object library placed as a user places them. Command
// tests build their projects with it:
//
//     Tests::ProjectBuilder project(host);
//     const Int16 rebars = project.AddLayer("Rebars");
//     project.Place(Tests::Part::Rebar, {.at = {1, 2}, .layer = rebars, .id =
//     u"A9"});

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "HostApp/Application.hpp"

namespace Tests {

// The nine parts of the shipped object library.
enum class Part { Rebar, SingleRebar, Stirrup, Concrete, Mesh, Column, Beam, Crowning, List };

// The part's name in the library: "rf_rebar", ...
std::string_view NameOf(Part part);

// Where and how an object is placed. What is not given comes from its part or
// the project: the part's a and b sizes and parameter defaults, the current
// story.
struct Placement {
    API_Coord at{};
    double level = 0.0;
    double angle = 0.0;  // radians
    bool mirrored = false;
    std::optional<double> a{};
    std::optional<double> b{};
    Int16 layer = 1;
    std::optional<Int16> story{};
    std::optional<std::u16string> id{};       // strIronID
    std::optional<std::u16string> quality{};  // strIronQuality
    Model::ParameterList parameters{};        // further values of the object's own
};

class ProjectBuilder {
public:
    // Builds on the host's project; the shipped object library joins its
    // libraries unless it is there.
    explicit ProjectBuilder(Host::Application& host);

    // A new layer with the flags (Model::kLayerHidden, Model::kLayerLocked);
    // answers its index.
    Int16 AddLayer(std::string name, UInt16 flags = 0);
    void SetLayerFlags(Int16 layer, UInt16 flags);
    // A new story at the level; answers its index.
    Int16 AddStory(std::string name, double level);
    void ShowStory(Int16 story);
    // A new detail drawing; answers its database's unique ID.
    API_Guid AddDetailDrawing(std::u16string name, std::u16string referenceId);
    // Makes the database's window the current one; new elements go into it.
    void OpenWindow(const API_Guid& database);
    API_Guid FloorPlan() const;

    // Places an object of the part in the current window, as the user does: its
    // part's parameter script runs on it.
    API_Guid Place(Part part, Placement placement = {});
    // Places an object of the named part (of any loaded library) in the current
    // window as a project file holds it: no script has run on it yet.
    API_Guid PlaceWithoutScript(std::string_view partName, Placement placement = {});
    // Places an element of another type (a wall, a slab) in the current window.
    API_Guid PlaceElement(API_ElemTypeID type, Int16 layer = 1);
    // A wall, a slab, or a window or door (API_WindowID, API_DoorID) in a wall of the current window.
    API_Guid AddWall(const Model::Wall& wall, Int16 layer = 1);
    API_Guid AddSlab(const Model::Slab& slab, Int16 layer = 1);
    API_Guid AddOpening(API_ElemTypeID type, const API_Guid& wall, const Model::Opening& opening);
    // A polygon of open rings, the outline first: each is closed by repeating its first vertex.
    static Model::Polygon PolygonOf(const std::vector<std::vector<API_Coord>>& rings,
                                    std::vector<API_PolyArc> arcs = {});
    // The user selects the elements, in this order.
    void Select(const std::vector<API_Guid>& elements);

    // The part as the project's libraries hold it, for a test to change its declarations or script.
    Model::LibraryPart& LibraryPartOf(Part part);
    Model::Element& Element(const API_Guid& guid);
    // An object's value of a parameter as the host reads it: its own, or its
    // part's default.
    Model::ParameterValue ValueOf(const API_Guid& object, std::string_view name);

private:
    Host::Application& host_;
};

}  // namespace Tests
