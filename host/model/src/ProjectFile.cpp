#include "Model/ProjectFile.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "GS/Guid.hpp"
#include "Host/CodePage.hpp"
#include "Model/LibraryContainer.hpp"
#include "ParameterJson.hpp"

namespace Model {
namespace {

using nlohmann::json;

API_Guid GuidOf(const json& node, const char* key)
{
    const auto guid = GS::Guid::FromText(node.at(key).get<std::string>());
    if (!guid)
        throw ProjectFileError(std::string("not a GUID: ") + node.at(key).dump());
    return guid->ToAPIGuid();
}

std::string TextOf(const API_Guid& guid) { return GS::Guid(guid).ToUniString().ToUtf8(); }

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

PlacedObject ObjectFromJson(const json& node)
{
    PlacedObject object;
    object.libraryPart = node.value("part", "");
    if (node.contains("position"))
        object.position = {node.at("position").at(0).get<double>(), node.at("position").at(1).get<double>()};
    object.level = node.value("level", 0.0);
    object.angle = node.value("angle", 0.0);
    object.mirrored = node.value("mirrored", false);
    object.a = node.value("a", 1.0);
    object.b = node.value("b", 1.0);
    const json parameters = node.value("parameters", json::object());
    for (const auto& [name, value] : parameters.items())
        object.parameters.push_back({name, ParameterValueFromJson(value)});
    return object;
}

// A relative library location is taken from the project file's folder; the host keeps it absolute.
Library LibraryFromJson(const json& node, const std::filesystem::path& projectFolder)
{
    const std::filesystem::path written = node.get<std::string>();
    return LoadLibraryContainer(std::filesystem::absolute(projectFolder / written).lexically_normal());
}

json ToJson(const Project& project)
{
    json root;
    for (const auto& layer : project.layers)
        root["layers"].push_back({{"index", layer.index}, {"name", layer.name}, {"flags", layer.flags}});
    for (const auto& story : project.stories)
        root["stories"].push_back({{"index", story.index}, {"name", story.name}, {"level", story.level}});
    for (const auto& database : project.databases)
        root["databases"].push_back({{"type", static_cast<Int32>(database.type)},
                                     {"id", TextOf(database.id)},
                                     {"name", Host::ToUtf8(database.name)},
                                     {"referenceId", Host::ToUtf8(database.referenceId)}});
    root["elements"] = json::array();
    for (const auto& element : project.elements) {
        json node = {{"type", static_cast<Int32>(element.head.typeID)},
                     {"guid", TextOf(element.head.guid)},
                     {"layer", element.head.layer},
                     {"story", element.head.floorInd},
                     {"database", TextOf(element.database)}};
        if (!element.elementId.empty())
            node["id"] = Host::ToUtf8(element.elementId);
        if (element.head.typeID == API_ObjectID)
            ObjectToJson(element.object, node);
        root["elements"].push_back(std::move(node));
    }
    root["libraries"] = json::array();
    for (const auto& library : project.libraries)
        root["libraries"].push_back(library.location.string());
    root["currentDatabase"] = TextOf(project.currentDatabase);
    root["currentStory"] = project.currentStory;
    return root;
}

Project FromJson(const json& root, const std::filesystem::path& projectFolder)
{
    Project project = Project::Empty();
    if (root.contains("layers")) {
        project.layers.clear();
        for (const auto& node : root.at("layers"))
            project.layers.push_back(
                {node.at("index").get<Int16>(), node.at("name").get<std::string>(), node.value("flags", UInt16{0})});
    }
    if (root.contains("stories")) {
        project.stories.clear();
        for (const auto& node : root.at("stories"))
            project.stories.push_back(
                {node.at("index").get<Int16>(), node.at("name").get<std::string>(), node.value("level", 0.0)});
    }
    if (root.contains("databases")) {
        project.databases.clear();
        for (const auto& node : root.at("databases"))
            project.databases.push_back({static_cast<DatabaseType>(node.at("type").get<Int32>()), GuidOf(node, "id"),
                                         Host::FromUtf8(node.value("name", "")),
                                         Host::FromUtf8(node.value("referenceId", ""))});
        if (project.databases.empty())
            throw ProjectFileError("a project needs its floor plan");
    }
    project.currentDatabase =
        root.contains("currentDatabase") ? GuidOf(root, "currentDatabase") : project.databases.front().id;
    project.currentStory = root.value("currentStory", Int16{0});
    for (const auto& node : root.value("elements", json::array())) {
        Element element;
        element.head.typeID = static_cast<API_ElemTypeID>(node.at("type").get<Int32>());
        element.head.guid = GuidOf(node, "guid");
        element.head.layer = node.value("layer", Int16{1});
        element.head.floorInd = node.value("story", Int16{0});
        element.database = node.contains("database") ? GuidOf(node, "database") : project.databases.front().id;
        element.elementId = Host::FromUtf8(node.value("id", ""));
        if (element.head.typeID == API_ObjectID)
            element.object = ObjectFromJson(node);
        project.AddElement(std::move(element));
    }
    for (const auto& node : root.value("libraries", json::array()))
        project.libraries.push_back(LibraryFromJson(node, projectFolder));
    return project;
}

}  // namespace

Project LoadProject(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw ProjectFileError("cannot open project file " + file.string());
    try {
        return FromJson(json::parse(in), file.parent_path());
    } catch (const json::exception& error) {
        throw ProjectFileError("bad project file " + file.string() + ": " + error.what());
    } catch (const ParameterJsonError& error) {
        throw ProjectFileError("bad project file " + file.string() + ": " + error.what());
    } catch (const LibraryContainerError& error) {
        throw ProjectFileError("project file " + file.string() + ": " + error.what());
    }
}

void SaveProject(const Project& project, const std::filesystem::path& file)
{
    std::ofstream out(file);
    if (!out)
        throw ProjectFileError("cannot write project file " + file.string());
    out << ToJson(project).dump(2) << '\n';
}

}  // namespace Model
