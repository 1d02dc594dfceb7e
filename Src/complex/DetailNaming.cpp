/*
 * Joins the ID and the kind's word with a space; a kind without traits still gets a name, such as
 * "B12 [unknown]".
 */
#include "complex/DetailNaming.hpp"

#include "frame/ResString.hpp"
#include "frame/ResourceIds.hpp"
#include "listing/ListingConventions.hpp"

std::string KindWord(ComplexElementKind kind)
{
    const std::optional<ComplexElementTraits> traits = TraitsOf(kind);
    return traits ? std::string(GetResString(ResId::kMessages, traits->kindWord)) : std::string("[unknown]");
}

std::string DetailDrawingName(std::string_view id, ComplexElementKind kind)
{
    return BoundedListingText(std::string(id) + " " + KindWord(kind));
}
