#pragma once
// The shipped object library containers, and their parts as a test project holds them.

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

}  // namespace Tests
