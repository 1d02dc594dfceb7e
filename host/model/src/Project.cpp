#include "Model/Project.hpp"

#include <algorithm>

#include "Model/Guids.hpp"

namespace Model {

Project Project::Empty()
{
    Project project;
    project.layers.push_back({1, "Layer 1", 0});
    project.stories.push_back({0, "Ground floor", 0.0});
    project.databases.push_back({DatabaseType::FloorPlan, NewGuid(), u"Floor plan", u""});
    project.currentDatabase = project.databases.front().id;
    return project;
}

Layer* Project::FindLayer(Int16 index)
{
    const auto layer = std::find_if(layers.begin(), layers.end(), [index](const Layer& l) { return l.index == index; });
    return layer == layers.end() ? nullptr : &*layer;
}

const Layer* Project::FindLayer(Int16 index) const { return const_cast<Project*>(this)->FindLayer(index); }

Element* Project::FindElement(const API_Guid& guid)
{
    const auto element =
        std::find_if(elements.begin(), elements.end(), [&guid](const Element& e) { return e.head.guid == guid; });
    return element == elements.end() ? nullptr : &*element;
}

const Database* Project::FindDatabase(const API_Guid& id) const
{
    const auto database =
        std::find_if(databases.begin(), databases.end(), [&id](const Database& d) { return d.id == id; });
    return database == databases.end() ? nullptr : &*database;
}

}  // namespace Model
