/*
 * Locates the container beside a build's deliverable, loads the English one into a project and
 * finds parts there by name.
 */
#include "ObjectLibrary.hpp"

#include <stdexcept>
#include <string>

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

// Libraries are searched in order and the first match wins. Changes made through the reference
// reach the project's own part.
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

}  // namespace Tests
