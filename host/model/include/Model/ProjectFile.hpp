#pragma once
// The project file of the host program: the project as JSON.

#include <filesystem>
#include <stdexcept>

#include "Model/Project.hpp"

namespace Model {

class ProjectFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Project LoadProject(const std::filesystem::path& file);
void SaveProject(const Project& project, const std::filesystem::path& file);

}  // namespace Model
