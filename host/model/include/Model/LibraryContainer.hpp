#pragma once
// Reading a library container file into a library.

#include <filesystem>
#include <stdexcept>

#include "Model/Library.hpp"

namespace Model {

class LibraryContainerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws LibraryContainerError when the file cannot be read or is not a library container.
Library LoadLibraryContainer(const std::filesystem::path& file);

}  // namespace Model
