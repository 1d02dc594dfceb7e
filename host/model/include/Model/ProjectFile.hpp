#pragma once
// The project file of the host program: the project as JSON.

#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "Model/JsonFile.hpp"
#include "Model/Project.hpp"

namespace Model {

// The largest project file opened (16 GiB): some thirty times what a plan of a million rebars saves.
inline constexpr std::uintmax_t kProjectFileSizeLimit = std::uintmax_t{16} << 30;

class ProjectFileError : public RefusedFile {
public:
    using RefusedFile::RefusedFile;
};

// A project that cannot be saved as it stands; nothing is written.
class ProjectSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Refuses a file that is not a whole, consistent project (ProjectFileError, or the
// LibraryContainerError of a library it names), with one line naming the file, the JSON path and
// the value: a field an object of the file does not have, a coordinate or length beyond the model's
// range (ModelRange.hpp) and an arc of a full turn are refused too. A relative library location is
// taken from the file's folder. An object whose part no library holds is kept as it is.
Project LoadProject(const std::filesystem::path& file);
// Writes only what LoadProject accepts, so a saved project loads again as it was, compactly
// (ProjectWriter.hpp says what it leaves out); libraries are written relative to the file's folder.
void SaveProject(const Project& project, const std::filesystem::path& file);

}  // namespace Model
