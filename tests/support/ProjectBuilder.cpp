/*
 * Builds a project by writing straight into the host's model. The constructor makes sure the
 * English library is loaded, because placing an object looks its part up there. Place goes through
 * PlaceWithoutScript and then runs the part's script, while walls, slabs and openings start as a
 * bare PlaceElement and get their geometry afterwards. New elements enter through Append and are
 * reached later through Element, and both tell the host's index, which direct writes would
 * otherwise bypass.
 */
#include "ProjectBuilder.hpp"

#include <algorithm>
#include <stdexcept>

#include "Model/Guids.hpp"
#include "ObjectLibrary.hpp"

namespace Tests {
namespace {

// Compares container paths, so a second builder on the same host does not load the library twice.
bool HasShippedLibrary(const Model::Project& project)
{
    const auto container = ShippedContainer(Build::English22);
    return std::any_of(project.libraries.begin(), project.libraries.end(),
                       [&container](const Model::Library& library) { return library.location == container; });
}

// Overwrites an entry of that name or appends one, so this adds no duplicate names.
void SetOwnValue(Model::ParameterList& parameters, std::string_view name, Model::ParameterValue value)
{
    if (Model::Parameter* own = Model::FindParameter(parameters, name))
        own->value = std::move(value);
    else
        parameters.push_back({std::string(name), std::move(value)});
}

// Appends the element as the user places it, the host's index told.
API_Guid Append(Host::Application& host, Model::Element element)
{
    // The guid comes from the stored element, and the index is told only once the project holds
    // it.
    const API_Guid guid = host.Project().AddElement(std::move(element)).head.guid;
    host.Index().Changed(guid);
    return guid;
}

}  // namespace

std::string_view NameOf(Part part)
{
    switch (part) {
    case Part::Rebar:
        return "rf_rebar";
    case Part::SingleRebar:
        return "rf_single_rebar";
    case Part::Stirrup:
        return "rf_stirrup";
    case Part::Concrete:
        return "rf_concrete";
    case Part::Mesh:
        return "rf_mesh";
    case Part::Column:
        return "rf_column";
    case Part::Beam:
        return "rf_beam";
    case Part::Crowning:
        return "rf_crowning";
    case Part::List:
        return "rf_list";
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new part lacks its name.
    throw std::invalid_argument("no such part");
}

ProjectBuilder::ProjectBuilder(Host::Application& host) : host_(host)
{
    if (!HasShippedLibrary(host_.Project()))
        LoadShippedLibrary(host_);
}

Int16 ProjectBuilder::AddLayer(std::string name, UInt16 flags)
{
    auto& layers = host_.Project().layers;
    // One past the highest index, not the count: layers 1 and 4 give 5, and an empty list gives 1.
    Int16 index = 1;
    for (const Model::Layer& layer : layers)
        index = std::max<Int16>(index, static_cast<Int16>(layer.index + 1));
    layers.push_back({index, std::move(name), flags});
    return index;
}

void ProjectBuilder::SetLayerFlags(Int16 layer, UInt16 flags)
{
    Model::Layer* found = host_.Project().FindLayer(layer);
    if (found == nullptr)
        throw std::invalid_argument("no such layer");
    found->flags = flags;
}

Int16 ProjectBuilder::AddStory(std::string name, double level)
{
    auto& stories = host_.Project().stories;
    // Starting at 0 keeps new stories from going below it: stories -2 and -1 give 0, stories 0 and
    // 1 give 2.
    Int16 index = 0;
    for (const Model::Story& story : stories)
        index = std::max<Int16>(index, static_cast<Int16>(story.index + 1));
    stories.push_back({index, std::move(name), level});
    return index;
}

void ProjectBuilder::ShowStory(Int16 story) { host_.Project().currentStory = story; }

API_Guid ProjectBuilder::AddDetailDrawing(std::u16string name, std::u16string referenceId)
{
    const API_Guid id = Model::NewGuid();
    host_.Project().databases.push_back(
        {Model::DatabaseType::DetailDrawing, id, std::move(name), std::move(referenceId)});
    return id;
}

void ProjectBuilder::OpenWindow(const API_Guid& database)
{
    if (host_.Project().FindDatabase(database) == nullptr)
        throw std::invalid_argument("no such database");
    host_.Project().currentDatabase = database;
}

// Relies on the floor plan being the project's first database; AddDetailDrawing appends, so it
// keeps that order.
API_Guid ProjectBuilder::FloorPlan() const { return host_.Project().databases.front().id; }

API_Guid ProjectBuilder::Place(Part part, Placement placement)
{
    const API_Guid guid = PlaceWithoutScript(NameOf(part), std::move(placement));
    // The script runs on the stored element, so the object must be placed first. If it fails, the
    // object stays in the project.
    if (host_.RunPartScript(Element(guid)) != NoError)
        throw std::runtime_error("the part's script failed on the placed object");
    return guid;
}

API_Guid ProjectBuilder::PlaceWithoutScript(std::string_view partName, Placement placement)
{
    // Looked up before anything is added, so an unknown part name throws and leaves the project as
    // it was.
    const Model::LibraryPart& part = LoadedPart(host_, partName);
    // The id and quality fields win over entries of the same name in the placement's parameters.
    if (placement.id)
        SetOwnValue(placement.parameters, "strIronID", *placement.id);
    if (placement.quality)
        SetOwnValue(placement.parameters, "strIronQuality", *placement.quality);
    Model::Element element;
    // An optional story lets a caller ask for story 0 explicitly, while leaving it out means the
    // current story.
    element.head = {
        API_ObjectID, Model::NewGuid(), placement.layer, placement.story.value_or(host_.Project().currentStory), {}};
    element.database = host_.Project().currentDatabase;
    element.object = {part.uniqueId,
                      std::move(placement.parameters),
                      placement.at,
                      placement.level,
                      placement.angle,
                      placement.mirrored,
                      placement.a.value_or(part.a),
                      placement.b.value_or(part.b)};
    return Append(host_, std::move(element));
}

API_Guid ProjectBuilder::PlaceElement(API_ElemTypeID type, Int16 layer)
{
    Model::Element element;
    element.head = {type, Model::NewGuid(), layer, host_.Project().currentStory, {}};
    element.database = host_.Project().currentDatabase;
    return Append(host_, std::move(element));
}

API_Guid ProjectBuilder::AddWall(const Model::Wall& wall, Int16 layer)
{
    const API_Guid guid = PlaceElement(API_WallID, layer);
    // Element tells the index again, since the wall's geometry arrives after PlaceElement has
    // already reported the element.
    Element(guid).wall = wall;
    return guid;
}

API_Guid ProjectBuilder::AddSlab(const Model::Slab& slab, Int16 layer)
{
    const API_Guid guid = PlaceElement(API_SlabID, layer);
    Element(guid).slab = slab;
    return guid;
}

API_Guid ProjectBuilder::AddOpening(API_ElemTypeID type, const API_Guid& wall, const Model::Opening& opening)
{
    // The opening takes its wall's layer, and an unknown wall throws here before anything is
    // placed.
    const API_Guid guid = PlaceElement(type, Element(wall).head.layer);
    Element(guid).opening = opening;
    // Replaces whatever wall the given opening named, so the link from opening to wall matches the
    // list entry made below.
    Element(guid).opening->wall = wall;
    // The guid must belong to an element with wall data. Any type other than a door is listed
    // among the windows.
    Model::Wall& host = *Element(wall).wall;
    (type == API_DoorID ? host.doors : host.windows).push_back(guid);
    return guid;
}

Model::Polygon ProjectBuilder::PolygonOf(const std::vector<std::vector<API_Coord>>& rings,
                                         std::vector<API_PolyArc> arcs)
{
    Model::Polygon polygon;
    for (const auto& ring : rings) {
        polygon.coords.insert(polygon.coords.end(), ring.begin(), ring.end());
        // Each ring needs at least one vertex. Contour ends are indices of the closing vertices:
        // rings of 4 and 3 vertices store 5 and 4 coordinates, giving ends 4 and 8.
        polygon.coords.push_back(ring.front());
        polygon.contourEnds.push_back(static_cast<Int32>(polygon.coords.size() - 1));
    }
    polygon.arcs = std::move(arcs);
    return polygon;
}

void ProjectBuilder::Select(const std::vector<API_Guid>& elements) { host_.Select(elements); }

Model::LibraryPart& ProjectBuilder::LibraryPartOf(Part part)
{
    host_.Index().Reset();  // the test may change the part's defaults, and so every object of it
    return LoadedPart(host_, NameOf(part));
}

// Every lookup counts as a change, even one that only reads. Call it again for later writes,
// because a kept reference tells the index nothing.
Model::Element& ProjectBuilder::Element(const API_Guid& guid)
{
    Model::Element* element = host_.Project().FindElement(guid);
    if (element == nullptr)
        throw std::runtime_error("no such element");
    host_.Index().Changed(guid);  // the test is about to change it past the host's services
    return *element;
}

Model::ParameterValue ProjectBuilder::ValueOf(const API_Guid& object, std::string_view name)
{
    // The list stays in a local so that the pointer found in it is valid until the value is copied
    // out.
    const Model::ParameterList parameters = host_.Project().ParametersOf(Element(object));
    const Model::Parameter* parameter = Model::FindParameter(parameters, name);
    if (parameter == nullptr)
        throw std::runtime_error("the object has no such parameter");
    return parameter->value;
}

}  // namespace Tests
