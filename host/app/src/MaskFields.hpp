#pragma once
// The change masks the add-on hands the host: records whose non-zero fields mark what to change.

#include <algorithm>

namespace Host {

// Whether a mask marks a field: any of the field's bytes in the mask is not zero. The field is never
// read as its type, since a mask's bytes need not form a value of it.
template <class Field>
bool IsMarked(const Field& maskField)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&maskField);
    return std::any_of(bytes, bytes + sizeof(Field), [](unsigned char byte) { return byte != 0; });
}

}  // namespace Host
