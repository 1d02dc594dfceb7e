#pragma once
// A place in the file system: a folder or a file.

#include <filesystem>

#include "GS/UniString.hpp"

namespace IO {

class Location {
public:
    Location() = default;
    explicit Location(std::filesystem::path path) : path_(std::move(path)) {}

    void DeleteLastLocalName() { path_ = path_.parent_path(); }
    void AppendToLocal(const GS::UniString& name);
    GS::UniString GetLastLocalName() const;
    // Replaces the last name: the location then names that entry of the same folder.
    void SetLastLocalName(const GS::UniString& name);
    GS::UniString ToPath() const;
    const std::filesystem::path& Path() const { return path_; }
    bool IsEmpty() const { return path_.empty(); }

    friend bool operator==(const Location&, const Location&) = default;

private:
    std::filesystem::path path_;
};

// The extension of a name: what follows its last dot, without the dot. A name without a dot, or
// whose only dot is its first character (".profile"), has none.
GS::UniString ExtensionOf(const GS::UniString& name);

}  // namespace IO
