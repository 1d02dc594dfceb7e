/*
 * Reads a project's JSON into a Project and saves a Project back to disk. LoadProject hands the
 * parsed text to FromJson, which starts from an empty project and fills layers, stories and
 * databases first, because the current database, the current story and the elements are looked up
 * in them. Openings are checked against their walls and connected once the whole element list is
 * in. SaveProject takes its text from ProjectText, so the defaults used here and those left out
 * there have to agree.
 */
#include "Model/ProjectFile.hpp"

#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <unordered_set>

#include "GS/Guid.hpp"
#include "GuidJson.hpp"
#include "Host/CodePage.hpp"
#include "Model/ElementIndex.hpp"
#include "Model/Guids.hpp"
#include "Model/HostElementJson.hpp"
#include "Model/JsonText.hpp"
#include "Model/LibraryContainer.hpp"
#include "ModelValueJson.hpp"
#include "ParameterJson.hpp"
#include "ProjectWriter.hpp"
#include "UserDataJson.hpp"

namespace Model {
namespace {

// Compares the raw bytes of two GUIDs, only so that a std::set can tell them apart; the order
// itself means nothing.
struct GuidOrder {
    bool operator()(const API_Guid& a, const API_Guid& b) const { return std::memcmp(&a, &b, sizeof a) < 0; }
};
using GuidSet = std::set<API_Guid, GuidOrder>;

// Takes the plain number so that a value from the file is tested before it is cast to
// API_ElemTypeID. A type added here also has to join the list in RefuseUnknownElementFields, where
// at() throws std::out_of_range for a type the map lacks.
bool IsElementType(Int32 type)
{
    switch (type) {
    case API_WallID:
    case API_WindowID:
    case API_DoorID:
    case API_ObjectID:
    case API_SlabID:
        return true;
    default:
        return false;
    }
}

// Refuses the second of two values with the same key.
template <class Set, class Key>
void RefuseRepeated(Set& seen, const Key& key, const JsonTextField& node, const char* what)
{
    // insert gives false in second when the key is already there, so the first holder of a key
    // passes and the next one is refused.
    if (!seen.insert(key).second)
        node.Refuse(std::string("a second ") + what);
}

// An object's fields: "part" (the unique ID of its library part), "position" [x, y], "level", "angle",
// "mirrored", "a", "b" and "parameters", an object of values by name (ParameterJson.hpp).
constexpr std::string_view kObjectFields[] = {"part", "position", "level", "angle", "mirrored", "a", "b", "parameters"};

// The fallbacks here are the values WriteObject leaves out: level and angle 0, not mirrored, a and
// b 1. Changing one on this side alone would alter objects in files already saved, as the writer
// leaves no trace of a default.
PlacedObject ObjectFromJson(const JsonTextField& node)
{
    PlacedObject object;
    object.libraryPart = node.TextOr("part", "");
    if (const auto position = node.Find("position"))
        object.position = ModelPointOf(*position);
    object.level = ModelValueOr(node, "level", 0.0);
    object.angle = node.NumberOr("angle", 0.0);
    object.mirrored = node.BooleanOr("mirrored", false);
    object.a = ModelValueOr(node, "a", 1.0);
    object.b = ModelValueOr(node, "b", 1.0);
    if (const auto parameters = node.Find("parameters")) {
        for (const auto& [name, value] : parameters->Members())
            object.parameters.push_back({std::string(name), ParameterValueFromJson(value)});
    }
    return object;
}

// A relative library location is taken from the project file's folder; the host keeps it normalised.
Library LibraryFromJson(const JsonTextField& node, const std::filesystem::path& projectFolder)
{
    // The / operator drops its left side when the right one is absolute, so "libs/a" is sought
    // below the project's folder while an absolute location is taken as written.
    const std::filesystem::path written = node.Text();
    std::error_code error;
    // weakly_canonical accepts a path whose last parts do not exist, so a missing container gets
    // as far as the test below and its own message. The error code keeps both calls from throwing
    // a filesystem_error; it is tested before is_regular_file, which sets it anew.
    const std::filesystem::path location = std::filesystem::weakly_canonical(projectFolder / written, error);
    if (error || !std::filesystem::is_regular_file(location, error))
        node.Refuse("no library container at " + location.string());
    return LoadLibraryContainer(location);
}

// The field replaces the layers the empty project starts with and adds nothing to them. Each entry
// is stored first and its index checked afterwards, against the indexes of the entries before it.
void ReadLayers(const JsonTextField& nodes, Project& project)
{
    project.layers.clear();
    std::set<Int16> indexes;
    for (const JsonTextField& node : nodes.Elements()) {
        node.RefuseUnknownMembers({"index", "name", "flags"});
        const JsonTextField index = node.At("index");
        project.layers.push_back({index.Integer<Int16>(), node.At("name").Text(), node.IntegerOr("flags", UInt16{0})});
        RefuseRepeated(indexes, project.layers.back().index, index, "layer with this index");
    }
}

// Works as ReadLayers does; a story without "level" lies at 0.
void ReadStories(const JsonTextField& nodes, Project& project)
{
    project.stories.clear();
    std::set<Int16> indexes;
    for (const JsonTextField& node : nodes.Elements()) {
        node.RefuseUnknownMembers({"index", "name", "level"});
        const JsonTextField index = node.At("index");
        project.stories.push_back({index.Integer<Int16>(), node.At("name").Text(), ModelValueOr(node, "level", 0.0)});
        RefuseRepeated(indexes, project.stories.back().index, index, "story with this index");
    }
}

// The place in the list decides the type a database must have, and the floor plan has to come
// first because FromJson and ReadElements use databases.front() as the default database.
void ReadDatabases(const JsonTextField& nodes, Project& project)
{
    project.databases.clear();
    GuidSet ids;
    for (const JsonTextField& node : nodes.Elements()) {
        node.RefuseUnknownMembers({"type", "id", "name", "referenceId"});
        const JsonTextField type = node.At("type");
        const auto kind = static_cast<DatabaseType>(type.Integer<Int32>());
        // Taken before push_back, so it holds for the first entry alone. Types 1, 3, 3 pass; a
        // list that starts with 3 is refused at its first entry, and 1, 1 at its second.
        const bool first = project.databases.empty();
        if (kind != (first ? DatabaseType::FloorPlan : DatabaseType::DetailDrawing))
            type.Refuse(first ? "the first database is the floor plan, type 1" : "not a detail drawing, type 3");
        const JsonTextField id = node.At("id");
        project.databases.push_back({kind, GuidOf(id), Host::FromUtf8(node.TextOr("name", "")),
                                     Host::FromUtf8(node.TextOr("referenceId", ""))});
        RefuseRepeated(ids, project.databases.back().id, id, "database with this id");
        ReserveGuid(project.databases.back().id);
    }
    // The loop checks nothing when the list is empty, and front() on an empty vector is undefined,
    // so this case needs a test of its own.
    if (project.databases.empty())
        nodes.Refuse("a project needs its floor plan");
}

// A window or door sits in a wall, which may come after it in the list, so this runs once every
// element is read.
void RefuseOpeningsWithoutWall(const std::vector<JsonTextField>& walls, const Project& project)
{
    // The nodes are kept rather than bare GUIDs so that a refusal can point at the field in the
    // file. The type is tested too, as the GUID may belong to a slab or an object.
    for (const JsonTextField& wall : walls) {
        const Element* host = project.FindElement(GuidOf(wall));
        if (host == nullptr || host->head.typeID != API_WallID)
            wall.Refuse("no wall of the project has this GUID");
    }
}

// The fields an element of the type has: its head's, its user data, and an object's or a host
// element's own. "group" is the GUID of the group the element belongs to.
std::vector<std::string_view> ElementFieldsOf(API_ElemTypeID type)
{
    std::vector<std::string_view> fields{"type", "guid", "group", "layer", "story", "database", "id", "userData"};
    if (type == API_ObjectID)
        fields.insert(fields.end(), std::begin(kObjectFields), std::end(kObjectFields));
    const std::vector<std::string_view> hostFields = HostElementFields(type);
    fields.insert(fields.end(), hostFields.begin(), hostFields.end());
    return fields;
}

void RefuseUnknownElementFields(const JsonTextField& node, API_ElemTypeID type)
{
    // Built on the first call and kept for the rest of the run, so that a long element list does
    // not rebuild it for each element. The map holds string views, so the names from
    // HostElementFields must live as long as the program.
    static const std::map<API_ElemTypeID, std::vector<std::string_view>> known = [] {
        std::map<API_ElemTypeID, std::vector<std::string_view>> fields;
        for (const API_ElemTypeID elementType : {API_WallID, API_WindowID, API_DoorID, API_ObjectID, API_SlabID})
            fields[elementType] = ElementFieldsOf(elementType);
        return fields;
    }();
    node.RefuseUnknownMembers(known.at(type));
}

// An object whose part no library holds is kept as it is, as the host keeps a missing part.
void ReadElements(const JsonTextField& nodes, Project& project)
{
    const std::vector<JsonTextField> elements = nodes.Elements();
    // Repeats are caught here, before AddElement, so that the refusal falls on the second "guid"
    // field.
    std::unordered_set<API_Guid, GuidHash> guids;
    guids.reserve(elements.size());
    project.elements.reserve(elements.size());
    std::vector<JsonTextField> openingWalls;  // the "wall" of each window and door
    for (const JsonTextField& node : elements) {
        Element element;
        const JsonTextField type = node.At("type");
        if (!IsElementType(type.Integer<Int32>()))
            type.Refuse("not an element type: 1 wall, 4 window, 5 door, 6 object or 8 slab");
        element.head.typeID = static_cast<API_ElemTypeID>(type.Integer<Int32>());
        RefuseUnknownElementFields(node, element.head.typeID);
        const JsonTextField guid = node.At("guid");
        element.head.guid = GuidOf(guid);
        RefuseRepeated(guids, element.head.guid, guid, "element with this GUID");
        if (const auto group = node.Find("group"))
            element.head.groupGuid = GuidOf(*group);
        // Layer 1, story 0 and the first database stand for fields the file leaves out, and
        // WriteElement skips them on the same terms. Only a value the file names is looked up.
        element.head.layer = Int16{1};
        if (const auto layer = node.Find("layer")) {
            element.head.layer = layer->Integer<Int16>();
            if (project.FindLayer(element.head.layer) == nullptr)
                layer->Refuse("no layer has this index");
        }
        element.head.floorInd = Int16{0};
        if (const auto story = node.Find("story")) {
            element.head.floorInd = story->Integer<Int16>();
            if (project.FindStory(element.head.floorInd) == nullptr)
                story->Refuse("no story has this index");
        }
        element.database = project.databases.front().id;
        if (const auto database = node.Find("database")) {
            element.database = GuidOf(*database);
            if (project.FindDatabase(element.database) == nullptr)
                database->Refuse("no database has this id");
        }
        element.elementId = Host::FromUtf8(node.TextOr("id", ""));
        if (const auto userData = node.Find("userData"))
            element.userData = UserDataFromJson(*userData);
        if (element.head.typeID == API_ObjectID)
            element.object = ObjectFromJson(node);
        HostElementFromJson(node, element);
        if (element.head.typeID == API_WindowID || element.head.typeID == API_DoorID)
            openingWalls.push_back(node.At("wall"));
        // The element is moved from here, so whatever reads it, such as the test for windows and
        // doors above, has to come earlier.
        project.AddElement(std::move(element));
    }
    RefuseOpeningsWithoutWall(openingWalls, project);
}

// Keeps the order the lookups need: lists first, then the references into them. A field the file
// lacks leaves what Project::Empty gave.
Project FromJson(const JsonTextField& root, const std::filesystem::path& projectFolder)
{
    root.RefuseUnknownMembers(
        {"layers", "stories", "databases", "elements", "libraries", "currentDatabase", "currentStory"});
    Project project = Project::Empty();
    if (const auto layers = root.Find("layers"))
        ReadLayers(*layers, project);
    if (const auto stories = root.Find("stories"))
        ReadStories(*stories, project);
    if (const auto databases = root.Find("databases"))
        ReadDatabases(*databases, project);
    // Set only now, as ReadDatabases may have replaced the list and with it the first id.
    project.currentDatabase = project.databases.front().id;
    if (const auto current = root.Find("currentDatabase")) {
        project.currentDatabase = GuidOf(*current);
        if (project.FindDatabase(project.currentDatabase) == nullptr)
            current->Refuse("no database has this id");
    }
    if (const auto current = root.Find("currentStory")) {
        project.currentStory = current->Integer<Int16>();
        if (project.FindStory(project.currentStory) == nullptr)
            current->Refuse("no story has this index");
    }
    if (const auto libraries = root.Find("libraries")) {
        for (const JsonTextField& node : libraries->Elements())
            project.libraries.push_back(LibraryFromJson(node, projectFolder));
    }
    if (const auto elements = root.Find("elements"))
        ReadElements(*elements, project);
    // Comes after ReadElements, which has already made sure that the wall of each window and door
    // is in the project.
    ConnectOpenings(project);
    return project;
}

}  // namespace

// Handlers are tried in order, so a library container's error reaches the caller unchanged instead
// of falling to the RefusedFile handler below it. A JsonValueError is joined with the file's path,
// which a JSON node alone does not give.
Project LoadProject(const std::filesystem::path& file)
{
    try {
        const JsonText text = JsonText::FromFile(file, kProjectFileSizeLimit);
        // For a bare name such as "plan.json" the parent path is empty, and relative libraries are
        // then sought from the current directory.
        return FromJson(text.Root(), file.parent_path());
    } catch (const JsonValueError& error) {
        throw ProjectFileError(file, error);
    } catch (const LibraryContainerError&) {
        throw;
    } catch (const RefusedFile& error) {
        throw ProjectFileError(error.what());
    }
}

void SaveProject(const Project& project, const std::filesystem::path& file)
{
    std::error_code noFolder;
    // Made absolute first because "plan.json" alone has an empty parent path, while
    // SavedLibraryLocation needs a full folder to work out relative locations.
    const std::filesystem::path folder = std::filesystem::absolute(file, noFolder).parent_path();
    if (noFolder)
        throw ProjectSaveError("cannot find the folder of project file " + file.string());
    // The whole text is made before the file is opened, since opening it for output empties it. A
    // project that ProjectText refuses thus leaves the earlier file as it was.
    const std::string text = ProjectText(project, folder);
    // Binary mode keeps the line end as the single byte ProjectText wrote, on Windows too.
    std::ofstream out(file, std::ios::binary);
    // A stream that failed to open also fails to write, so one test covers both.
    if (!out.write(text.data(), static_cast<std::streamsize>(text.size())))
        throw ProjectSaveError("cannot write project file " + file.string());
}

}  // namespace Model
