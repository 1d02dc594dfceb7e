// Attributes: the project's layers, each with its flag word.

#include "Services.hpp"

namespace Host {
namespace {

// Null covers three cases that callers answer alike with APIERR_BADPARS: no record, an attribute
// that is not a layer, and an index the project does not have.
Model::Layer* LayerOf(const API_Attribute* attribute)
{
    if (attribute == nullptr || attribute->header.typeID != API_LayerID)
        return nullptr;
    return Application::Current().Project().FindLayer(attribute->header.index);
}

std::string Describe(const Model::Layer& layer)
{
    std::string text = "\"" + layer.name + "\" " + ((layer.flags & Model::kLayerLocked) != 0 ? "locked" : "unlocked");
    if ((layer.flags & Model::kLayerHidden) != 0)
        text += ", hidden";
    return text;
}

GSErrCode GetAttribute(UInt64 context, API_Attribute* attribute)
{
    if (const GSErrCode error = EnterService("ACAPI_Attribute_Get", context))
        return error;
    const Model::Layer* layer = LayerOf(attribute);
    if (layer == nullptr)
        return APIERR_BADPARS;
    // Only the flag word is filled in; the rest of the caller's record stays as it was.
    attribute->header.flags = layer->flags;
    return NoError;
}

GSErrCode ModifyAttribute(UInt64 context, API_Attribute* attribute)
{
    if (const GSErrCode error = EnterService("ACAPI_Attribute_Modify", context))
        return error;
    Model::Layer* layer = LayerOf(attribute);
    if (layer == nullptr)
        return APIERR_BADPARS;
    // The whole flag word is replaced, not merged. A caller that wants to change one bit, such as
    // the lock, has to start from the word Get returned, or it clears the others.
    layer->flags = attribute->header.flags;
    Runtime::Get().journal.Record("layer", Describe(*layer));
    return NoError;
}

}  // namespace

void InstallAttributeServices(API_HostFunctionTable& table)
{
    table.getAttribute = GetAttribute;
    table.modifyAttribute = ModifyAttribute;
}

}  // namespace Host
