#pragma once
// The host's file types: kinds of files the file dialogs offer, registered by named managers in the
// host's groups of file types.

#include <string>

#include "GS/Definitions.hpp"

namespace FTM {

using TypeID = Int32;
inline constexpr TypeID UnknownType = 0;

using GroupID = Int32;
inline constexpr GroupID RootGroup = 0;  // the group every file dialog sees

// A kind of file: its description, its extension (without the dot), its codes on platforms that
// type files by codes, its icon and its MIME text. Empty texts and zero codes stand for none.
struct FileType {
    std::string description;
    std::string extension;
    UInt32 typeCode = 0;
    UInt32 creatorCode = 0;
    Int32 iconId = 0;
    std::string mimeText;

    friend bool operator==(const FileType&, const FileType&) = default;
};

// A client of the host's file types, known by its name.
class FileTypeManager {
public:
    explicit FileTypeManager(std::string name) : name_(std::move(name)) {}

    // The ID of a type equal to this one in the group, or UnknownType.
    static TypeID SearchForType(const FileType& type, GroupID group = RootGroup);
    // Registers the type in the group and answers its ID; a type the group has keeps its ID.
    TypeID AddType(const FileType& type, GroupID group = RootGroup);
    // The type with this ID, or null.
    static const FileType* GetType(TypeID id);

private:
    std::string name_;
};

}  // namespace FTM
