#include "Model/ProjectFile.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "Host/CodePage.hpp"
#include "GS/Guid.hpp"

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
    for (const auto& element : project.elements)
        root["elements"].push_back({{"type", static_cast<Int32>(element.head.typeID)},
                                    {"guid", TextOf(element.head.guid)},
                                    {"layer", element.head.layer},
                                    {"story", element.head.floorInd},
                                    {"database", TextOf(element.database)}});
    root["currentDatabase"] = TextOf(project.currentDatabase);
    root["currentStory"] = project.currentStory;
    return root;
}

Project FromJson(const json& root)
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
        project.elements.push_back(element);
    }
    return project;
}

}  // namespace

Project LoadProject(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw ProjectFileError("cannot open project file " + file.string());
    try {
        return FromJson(json::parse(in));
    } catch (const json::exception& error) {
        throw ProjectFileError("bad project file " + file.string() + ": " + error.what());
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
