// Element lists and filters on the current window's database.

#include "Services.hpp"

namespace Host {
namespace {

bool OnVisibleLayer(const Model::Project& project, const Model::Element& element)
{
    const Model::Layer* layer = project.FindLayer(element.head.layer);
    return layer != nullptr && (layer->flags & Model::kLayerHidden) == 0;
}

// Stories divide only the floor plan: in another window every element is on the current story.
bool OnCurrentStory(const Model::Project& project, const Model::Element& element)
{
    const Model::Database* database = project.FindDatabase(element.database);
    return database == nullptr || database->type != Model::DatabaseType::FloorPlan ||
           element.head.floorInd == project.currentStory;
}

GSErrCode GetElemList(UInt64 context, API_ElemTypeID type, GS::Array<API_Guid>* guids, API_ElemFilterFlags filterBits,
                      API_ElemVariationID, const API_Guid*)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_GetElemList", context))
        return error;
    if (guids == nullptr || type == API_ZombieElemID)
        return APIERR_BADPARS;
    const Model::Project& project = Application::Current().Project();
    guids->clear();
    for (const Model::Element& element : project.elements) {
        if (element.database == project.currentDatabase && element.head.typeID == type &&
            PassesFilter(project, element, filterBits))
            guids->push_back(element.head.guid);
    }
    return NoError;
}

GSErrCode ElementFilter(UInt64 context, const API_Guid* guid, API_ElemFilterFlags filterBits, API_ElemVariationID,
                        const API_Guid*, bool* passes)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_Filter", context))
        return error;
    if (guid == nullptr || passes == nullptr)
        return APIERR_BADPARS;
    const Model::Element* element = ElementInCurrentDatabase(*guid);
    if (element == nullptr)
        return APIERR_BADID;
    *passes = PassesFilter(Application::Current().Project(), *element, filterBits);
    return NoError;
}

}  // namespace

bool PassesFilter(const Model::Project& project, const Model::Element& element, API_ElemFilterFlags filterBits)
{
    if ((filterBits & APIFilt_OnVisLayer) != 0 && !OnVisibleLayer(project, element))
        return false;
    if ((filterBits & APIFilt_OnActFloor) != 0 && !OnCurrentStory(project, element))
        return false;
    return true;
}

void InstallElementListServices(API_HostFunctionTable& table)
{
    table.elementGetElemList = GetElemList;
    table.elementFilter = ElementFilter;
}

}  // namespace Host
