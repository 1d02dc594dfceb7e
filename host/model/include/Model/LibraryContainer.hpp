#pragma once
// Reading a library container file into a library.

#include <filesystem>

#include "Model/JsonFile.hpp"
#include "Model/Library.hpp"

namespace Model {

class LibraryContainerError : public RefusedFile {
public:
    using RefusedFile::RefusedFile;
};

// Throws LibraryContainerError, naming the file, the JSON path and the value, when the file cannot
// be read or is not a library container.
Library LoadLibraryContainer(const std::filesystem::path& file);

}  // namespace Model
