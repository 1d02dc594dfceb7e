/*
 * Holds the palette's GUID and a number derived from it.
 */
#include "paletta/PaletteIdentity.hpp"

namespace {

const GS::Guid g_paletteGuid("{47f84345-4d48-41a5-9ede-821629ce5393}");

Int32 SumOfWords(const GS::Guid& guid)
{
    UInt32 sum = 0;
    for (const UInt32 word : guid.Words())
        sum += word;
    return static_cast<Int32>(sum);
}

// This must stay below g_paletteGuid, since initialisation follows the order of definition.
const Int32 g_paletteRefId = SumOfWords(g_paletteGuid);

}  // namespace

const GS::Guid& PaletteGuid() { return g_paletteGuid; }
Int32 PaletteRefId() { return g_paletteRefId; }
