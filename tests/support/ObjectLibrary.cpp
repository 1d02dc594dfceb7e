#include "ObjectLibrary.hpp"

#include <stdexcept>
#include <string>

#include "Model/Guids.hpp"
#include "Model/LibraryContainer.hpp"

namespace Tests {

std::filesystem::path ShippedContainer(Build build)
{
    const char* name = build == Build::English22 ? "Quarn_Reinforcement.lcf" : "Quarn_Vasalas.lcf";
    return DeliverablePath(build).parent_path() / name;
}

void LoadShippedLibrary(Host::Application& host)
{
    host.Project().libraries.push_back(Model::LoadLibraryContainer(ShippedContainer(Build::English22)));
}

Model::LibraryPart& LoadedPart(Host::Application& host, std::string_view name)
{
    for (Model::Library& library : host.Project().libraries) {
        for (Model::LibraryPart& part : library.parts) {
            if (part.name == name)
                return part;
        }
    }
    throw std::runtime_error("no loaded library part " + std::string(name));
}

API_Guid PlaceObject(Host::Application& host, std::string_view partName, ObjectSettings settings)
{
    Model::Element element;
    element.head = {API_ObjectID, Model::NewGuid(), settings.layer, host.Project().currentStory, {}};
    element.database = host.Project().currentDatabase;
    element.object = {LoadedPart(host, partName).uniqueId,
                      std::move(settings.parameters),
                      settings.at,
                      settings.level,
                      settings.angle,
                      settings.mirrored,
                      settings.a,
                      settings.b};
    host.Project().elements.push_back(std::move(element));
    return host.Project().elements.back().head.guid;
}

API_Guid PlaceElement(Host::Application& host, API_ElemTypeID type, Int16 layer)
{
    Model::Element element;
    element.head = {type, Model::NewGuid(), layer, host.Project().currentStory, {}};
    element.database = host.Project().currentDatabase;
    host.Project().elements.push_back(std::move(element));
    return host.Project().elements.back().head.guid;
}

Model::Element& ElementOf(Host::Application& host, const API_Guid& guid)
{
    Model::Element* element = host.Project().FindElement(guid);
    if (element == nullptr)
        throw std::runtime_error("no such element");
    return *element;
}

Model::ParameterValue ValueOf(Host::Application& host, const API_Guid& object, std::string_view name)
{
    const Model::ParameterList parameters = host.Project().ParametersOf(ElementOf(host, object));
    const Model::Parameter* parameter = Model::FindParameter(parameters, name);
    if (parameter == nullptr)
        throw std::runtime_error("the object has no such parameter");
    return parameter->value;
}

}  // namespace Tests
