#pragma once
// The edit command of complex elements.

#include <string>
#include <vector>

#include "listing/ComplexElementKind.hpp"

class ObjectModifier {
public:
    explicit ObjectModifier(ComplexElementKind elementKind) : kind(elementKind) {}
    virtual ~ObjectModifier() = default;
    ObjectModifier(const ObjectModifier&) = delete;
    ObjectModifier& operator=(const ObjectModifier&) = delete;

    // Runs the command's checks: the member parts and mesh are found, and the selection keeps the
    // rules of an edit. False after the message of the first check that fails.
    bool Modify();

    // Appends the IDs in use (IdsInUse.hpp); false when the scan could not run to its end.
    bool CollectExistingIds(std::vector<std::string>& ids) const;

    const ComplexElementKind kind;
};
