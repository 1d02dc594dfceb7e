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
    const std::filesystem::path& Path() const { return path_; }
    bool IsEmpty() const { return path_.empty(); }

    friend bool operator==(const Location&, const Location&) = default;

private:
    std::filesystem::path path_;
};

}  // namespace IO
