/*
 * Keeps one list of file types for the whole process, shared by all FileTypeManager objects.
 * AddType searches the list before appending, so the same type in the same group keeps its first
 * ID.
 */
#include "FTM/FileTypeManager.hpp"

#include <algorithm>
#include <vector>

#include "Host/FileTypes.hpp"
#include "Host/Runtime.hpp"

namespace FTM {
namespace {

struct RegisteredType {
    GroupID group = RootGroup;
    FileType type;
};

// The types registered since the host session began; a type's ID is its place in the list, from 1.
std::vector<RegisteredType>& Registered()
{
    static std::vector<RegisteredType> types;
    return types;
}

}  // namespace

TypeID FileTypeManager::SearchForType(const FileType& type, GroupID group)
{
    const auto& types = Registered();
    const auto found = std::find_if(types.begin(), types.end(), [&](const RegisteredType& registered) {
        return registered.group == group && registered.type == type;
    });
    // Index 0 becomes ID 1, matching what AddType returns as the new list size.
    return found == types.end() ? UnknownType : static_cast<TypeID>(found - types.begin()) + 1;
}

TypeID FileTypeManager::AddType(const FileType& type, GroupID group)
{
    if (const TypeID known = SearchForType(type, group); known != UnknownType)
        return known;
    Registered().push_back({group, type});
    Host::Runtime::Get().journal.Record(
        "file type", "\"" + type.extension + "\" added to group " + std::to_string(group) + " by " + name_);
    return static_cast<TypeID>(Registered().size());
}

const FileType* FileTypeManager::GetType(TypeID id)
{
    const auto& types = Registered();
    if (id < 1 || static_cast<std::size_t>(id) > types.size())
        return nullptr;
    // The pointer leads into the vector, so a later AddType that makes it grow, or
    // ForgetFileTypes, leaves it dangling.
    return &types[static_cast<std::size_t>(id) - 1].type;
}

}  // namespace FTM

namespace Host {

// Numbering starts again at 1, so IDs obtained earlier must not be used afterwards.
void ForgetFileTypes() { FTM::Registered().clear(); }

}  // namespace Host
