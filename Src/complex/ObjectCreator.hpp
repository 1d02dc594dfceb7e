#pragma once
// The create command of a complex element: it checks the selected members, asks for the ID, the
// layer and the cutting list, lets the user click the element's place, and creates the element.

#include <string>

#include "api/Types.hpp"
#include "listing/ComplexElementKind.hpp"

class IdsInUse;

class ObjectCreator {
public:
    explicit ObjectCreator(ComplexElementKind elementKind) : kind(elementKind) {}
    virtual ~ObjectCreator() = default;
    ObjectCreator(const ObjectCreator&) = delete;
    ObjectCreator& operator=(const ObjectCreator&) = delete;

    // Runs the command. False when a check failed (its message shown) or the IDs in use could not be
    // gathered; true when the user cancelled the ID dialog or the click, and once the creation ran,
    // whatever its outcome.
    bool Create();

    // Readies the IDs in use (IdsInUse.hpp); false when their scan could not run to its end.
    bool CollectExistingIds(IdsInUse& ids) const;

    // Creates the element from the selected members, in up to four undo steps: the members' new IDs
    // and data, the complex object at the position on the layer, the detail drawing's copies of the
    // members and, when asked, the element's cutting list where the user clicks. True when it reached
    // its end, also without a detail drawing or when the user cancelled the list's click; false when
    // the members could not be collected, the element cannot hold their values (CanWriteComplexElement,
    // "Invalid rebar data!", nothing changed), a part is missing or its defaults cannot be fetched.
    bool CreateComplexElement(const std::string& id, Int16 layer, bool withCuttingList, const API_Coord3D& position);

    const ComplexElementKind kind;
};
