#include "Model/ProjectFile.hpp"

#include <cstring>
#include <fstream>
#include <map>
#include <set>

#include "GS/Guid.hpp"
#include "GuidJson.hpp"
#include "Host/CodePage.hpp"
#include "Model/Guids.hpp"
#include "Model/HostElementJson.hpp"
#include "Model/JsonField.hpp"
#include "Model/LibraryContainer.hpp"
#include "ModelValueJson.hpp"
#include "ParameterJson.hpp"

namespace Model {
namespace {

using nlohmann::json;

struct GuidOrder {
    bool operator()(const API_Guid& a, const API_Guid& b) const { return std::memcmp(&a, &b, sizeof a) < 0; }
};
using GuidSet = std::set<API_Guid, GuidOrder>;

// Only texts that survive a load again are saved.
std::string SavedText(const std::u16string& text)
{
    const Host::EncodeResult utf8 = Host::Encode(text, Host::CodePage::Utf8, std::string::npos);
    if (!utf8.complete)
        throw ProjectSaveError("a text is not whole UTF-16 and cannot be saved: " + utf8.bytes);
    return utf8.bytes;
}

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
void RefuseRepeated(Set& seen, const Key& key, const JsonField& node, const char* what)
{
    if (!seen.insert(key).second)
        node.Refuse(std::string("a second ") + what);
}

// An object's fields: "part" (the unique ID of its library part), "position" [x, y], "level", "angle",
// "mirrored", "a", "b" and "parameters", an object of values by name (ParameterJson.hpp).
void ObjectToJson(const PlacedObject& object, json& node)
{
    node["part"] = object.libraryPart;
    node["position"] = {object.position.x, object.position.y};
    node["level"] = object.level;
    node["angle"] = object.angle;
    node["mirrored"] = object.mirrored;
    node["a"] = object.a;
    node["b"] = object.b;
    node["parameters"] = json::object();
    for (const Parameter& parameter : object.parameters)
        node["parameters"][parameter.name] = ParameterValueToJson(parameter.value);
}

constexpr std::string_view kObjectFields[] = {"part", "position", "level", "angle", "mirrored", "a", "b", "parameters"};

PlacedObject ObjectFromJson(const JsonField& node)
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
            object.parameters.push_back({name, ParameterValueFromJson(value)});
    }
    return object;
}

// A relative library location is taken from the project file's folder; the host keeps it normalised.
Library LibraryFromJson(const JsonField& node, const std::filesystem::path& projectFolder)
{
    const std::filesystem::path written = node.Text();
    std::error_code error;
    const std::filesystem::path location = std::filesystem::weakly_canonical(projectFolder / written, error);
    if (error || !std::filesystem::is_regular_file(location, error))
        node.Refuse("no library container at " + location.string());
    return LoadLibraryContainer(location);
}

// A library as a saved file names it: relative to the file's folder (an absolute path), so that the
// project opens again wherever it is moved together with its libraries.
std::string SavedLibraryLocation(const std::filesystem::path& location, const std::filesystem::path& folder)
{
    std::error_code baseError;
    std::error_code libraryError;
    const std::filesystem::path base = std::filesystem::weakly_canonical(folder, baseError);
    const std::filesystem::path library = std::filesystem::weakly_canonical(location, libraryError);
    const std::filesystem::path relative = library.lexically_relative(base);
    return (baseError || libraryError || relative.empty() ? location : relative).generic_string();
}

json ToJson(const Project& project, const std::filesystem::path& folder)
{
    json root;
    for (const auto& layer : project.layers)
        root["layers"].push_back({{"index", layer.index}, {"name", layer.name}, {"flags", layer.flags}});
    for (const auto& story : project.stories)
        root["stories"].push_back({{"index", story.index}, {"name", story.name}, {"level", story.level}});
    for (const auto& database : project.databases)
        root["databases"].push_back({{"type", static_cast<Int32>(database.type)},
                                     {"id", TextOf(database.id)},
                                     {"name", SavedText(database.name)},
                                     {"referenceId", SavedText(database.referenceId)}});
    root["elements"] = json::array();
    for (const auto& element : project.elements) {
        json node = {{"type", static_cast<Int32>(element.head.typeID)},
                     {"guid", TextOf(element.head.guid)},
                     {"layer", element.head.layer},
                     {"story", element.head.floorInd},
                     {"database", TextOf(element.database)}};
        if (!element.elementId.empty())
            node["id"] = SavedText(element.elementId);
        if (element.head.typeID == API_ObjectID)
            ObjectToJson(element.object, node);
        HostElementToJson(element, node);
        root["elements"].push_back(std::move(node));
    }
    root["libraries"] = json::array();
    for (const auto& library : project.libraries)
        root["libraries"].push_back(SavedLibraryLocation(library.location, folder));
    root["currentDatabase"] = TextOf(project.currentDatabase);
    root["currentStory"] = project.currentStory;
    return root;
}

void ReadLayers(const JsonField& nodes, Project& project)
{
    project.layers.clear();
    std::set<Int16> indexes;
    for (const JsonField& node : nodes.Elements()) {
        node.RefuseUnknownMembers({"index", "name", "flags"});
        const JsonField index = node.At("index");
        project.layers.push_back({index.Integer<Int16>(), node.At("name").Text(), node.IntegerOr("flags", UInt16{0})});
        RefuseRepeated(indexes, project.layers.back().index, index, "layer with this index");
    }
}

void ReadStories(const JsonField& nodes, Project& project)
{
    project.stories.clear();
    std::set<Int16> indexes;
    for (const JsonField& node : nodes.Elements()) {
        node.RefuseUnknownMembers({"index", "name", "level"});
        const JsonField index = node.At("index");
        project.stories.push_back({index.Integer<Int16>(), node.At("name").Text(), ModelValueOr(node, "level", 0.0)});
        RefuseRepeated(indexes, project.stories.back().index, index, "story with this index");
    }
}

void ReadDatabases(const JsonField& nodes, Project& project)
{
    project.databases.clear();
    GuidSet ids;
    for (const JsonField& node : nodes.Elements()) {
        node.RefuseUnknownMembers({"type", "id", "name", "referenceId"});
        const JsonField type = node.At("type");
        const auto kind = static_cast<DatabaseType>(type.Integer<Int32>());
        const bool first = project.databases.empty();
        if (kind != (first ? DatabaseType::FloorPlan : DatabaseType::DetailDrawing))
            type.Refuse(first ? "the first database is the floor plan, type 1" : "not a detail drawing, type 3");
        const JsonField id = node.At("id");
        project.databases.push_back({kind, GuidOf(id), Host::FromUtf8(node.TextOr("name", "")),
                                     Host::FromUtf8(node.TextOr("referenceId", ""))});
        RefuseRepeated(ids, project.databases.back().id, id, "database with this id");
        ReserveGuid(project.databases.back().id);
    }
    if (project.databases.empty())
        nodes.Refuse("a project needs its floor plan");
}

// A window or door sits in a wall, which may come after it in the list, so this runs once every
// element is read.
void RefuseOpeningsWithoutWall(const JsonField& nodes, const Project& project)
{
    for (const JsonField& node : nodes.Elements()) {
        const Int32 type = node.At("type").Integer<Int32>();
        if (type != API_WindowID && type != API_DoorID)
            continue;
        const JsonField wall = node.At("wall");
        const Element* host = project.FindElement(GuidOf(wall));
        if (host == nullptr || host->head.typeID != API_WallID)
            wall.Refuse("no wall of the project has this GUID");
    }
}

// The fields an element of the type has: its head's, and an object's or a host element's own.
std::vector<std::string_view> ElementFieldsOf(API_ElemTypeID type)
{
    std::vector<std::string_view> fields{"type", "guid", "layer", "story", "database", "id"};
    if (type == API_ObjectID)
        fields.insert(fields.end(), std::begin(kObjectFields), std::end(kObjectFields));
    const std::vector<std::string_view> hostFields = HostElementFields(type);
    fields.insert(fields.end(), hostFields.begin(), hostFields.end());
    return fields;
}

void RefuseUnknownElementFields(const JsonField& node, API_ElemTypeID type)
{
    static const std::map<API_ElemTypeID, std::vector<std::string_view>> known = [] {
        std::map<API_ElemTypeID, std::vector<std::string_view>> fields;
        for (const API_ElemTypeID elementType : {API_WallID, API_WindowID, API_DoorID, API_ObjectID, API_SlabID})
            fields[elementType] = ElementFieldsOf(elementType);
        return fields;
    }();
    node.RefuseUnknownMembers(known.at(type));
}

// An object whose part no library holds is kept as it is, as the host keeps a missing part.
void ReadElements(const JsonField& nodes, Project& project)
{
    GuidSet guids;
    for (const JsonField& node : nodes.Elements()) {
        Element element;
        const JsonField type = node.At("type");
        if (!IsElementType(type.Integer<Int32>()))
            type.Refuse("not an element type: 1 wall, 4 window, 5 door, 6 object or 8 slab");
        element.head.typeID = static_cast<API_ElemTypeID>(type.Integer<Int32>());
        RefuseUnknownElementFields(node, element.head.typeID);
        const JsonField guid = node.At("guid");
        element.head.guid = GuidOf(guid);
        RefuseRepeated(guids, element.head.guid, guid, "element with this GUID");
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
        if (element.head.typeID == API_ObjectID)
            element.object = ObjectFromJson(node);
        HostElementFromJson(node, element);
        project.AddElement(std::move(element));
    }
    RefuseOpeningsWithoutWall(nodes, project);
}

Project FromJson(const JsonField& root, const std::filesystem::path& projectFolder)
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
        for (const JsonField& node : libraries->Elements())
            project.libraries.push_back(LibraryFromJson(node, projectFolder));
    }
    if (const auto elements = root.Find("elements"))
        ReadElements(*elements, project);
    ConnectOpenings(project);
    return project;
}

}  // namespace

Project LoadProject(const std::filesystem::path& file)
{
    try {
        const json document = ReadJsonFile(file);
        return FromJson(JsonField(document), file.parent_path());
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
    const std::filesystem::path folder = std::filesystem::absolute(file, noFolder).parent_path();
    if (noFolder)
        throw ProjectSaveError("cannot find the folder of project file " + file.string());
    const json root = ToJson(project, folder);
    try {
        FromJson(JsonField(root), file.parent_path());
    } catch (const std::exception& error) {
        throw ProjectSaveError("the project cannot be saved as it would not load again: " + std::string(error.what()));
    }
    std::ofstream out(file);
    if (!out)
        throw ProjectSaveError("cannot write project file " + file.string());
    out << root.dump(2) << '\n';
}

}  // namespace Model
