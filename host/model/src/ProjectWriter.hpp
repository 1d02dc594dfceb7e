#pragma once
// The project file's text as the host saves it: compact JSON holding what the reader needs to give
// the project back as it was, and no more. Layers, stories, databases and the library list come
// first, so that a reader meets everything the elements refer to before the elements.
//
// Left out, because the reader gives it back as it was: an element's layer 1, story 0 and the floor
// plan as its database, and a group and user data it lacks; an object's zero position, level and
// angle, its sizes 1 and its mirroring when off; and every parameter whose value is, bit for bit,
// the default its library part declares.

#include <filesystem>
#include <string>

#include "Model/Project.hpp"

namespace Model {

// Refuses (ProjectSaveError) a project that would not load again: a value JSON cannot hold, two
// layers, stories, databases or elements under one key, an element that names no layer, story or
// database of the project or lies beyond the model's range, a window or door in no wall, a current
// database or story the project does not have.
// Libraries are named relative to the folder the file is saved in, where they can be.
std::string ProjectText(const Project& project, const std::filesystem::path& folder);

}  // namespace Model
