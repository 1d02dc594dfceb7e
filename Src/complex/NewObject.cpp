/*
 * Looks the part up, takes the object tool's defaults for the record and memo, then puts the
 * part's own parameters in place of the tool's.
 */
#include "complex/NewObject.hpp"

#include "ACAPI.hpp"
#include "frame/MessageCatalogue.hpp"

Int16 PrepareNewObject(LibraryPart part, Int16 layer, const API_Coord& position, NewObject& object)
{
    const LibraryPartId& id = LibraryPartIdOf(part);
    Int32 libInd = 0;
    if (SearchLibraryPart(id, libInd) != NoError)
        return id.missingMessage;
    object.element.header.typeID = API_ObjectID;
    if (ACAPI_Element_GetDefaults(&object.element, &object.memo.Memo()) != NoError)
        return MessageEntry::kNoDefaults;
    object.element.object.libInd = libInd;
    object.element.header.layer = layer;
    object.element.object.angle = 0.0;
    object.element.object.pos = position;
    double a = 0.0;
    double b = 0.0;
    Int32 count = 0;
    API_AddParType** defaults = nullptr;
    if (ACAPI_LibPart_GetParams(libInd, &a, &b, &count, &defaults) != NoError)
        return MessageEntry::kNoDefaults;
    // The tool's parameters are released before their handle is overwritten, or they would leak;
    // the memo then owns the part's.
    ReleaseParameters(object.memo.Memo().params);
    object.memo.Memo().params = defaults;
    return 0;
}
