#pragma once
// Test projects with the object library: the shipped containers, and objects placed from its parts.

#include <filesystem>
#include <string_view>

#include "Deliverables.hpp"
#include "HostApp/Application.hpp"

namespace Tests {

// The container the build placed beside a deliverable.
std::filesystem::path ShippedContainer(Build build);

// Adds the English container to the project's libraries, as the host adds a library.
void LoadShippedLibrary(Host::Application& host);
// The part of that name in the project's libraries; fails the test when there is none.
Model::LibraryPart& LoadedPart(Host::Application& host, std::string_view name);

struct ObjectSettings {
    API_Coord at{};
    double level = 0.0;
    double angle = 0.0;
    bool mirrored = false;
    double a = 1.0;
    double b = 1.0;
    Int16 layer = 1;
    Model::ParameterList parameters{};  // values the object has instead of its part's defaults
};

// Places an object of a loaded part in the floor plan, on the current story.
API_Guid PlaceObject(Host::Application& host, std::string_view partName, ObjectSettings settings = {});
// Places an element of another type (a wall, a slab) in the floor plan.
API_Guid PlaceElement(Host::Application& host, API_ElemTypeID type, Int16 layer = 1);

Model::Element& ElementOf(Host::Application& host, const API_Guid& guid);
// An object's value of a parameter, as the host reads it (its own, or its part's default).
Model::ParameterValue ValueOf(Host::Application& host, const API_Guid& object, std::string_view name);

}  // namespace Tests
