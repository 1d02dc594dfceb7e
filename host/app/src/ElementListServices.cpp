// Element lists and filters on the current window's database.

#include "Services.hpp"

namespace Host {
namespace {

// A layer the project does not find counts as not visible, so elements on it drop out as soon as
// the filter asks for visible layers.
bool OnVisibleLayer(const Model::Project& project, Int16 layerIndex)
{
    const Model::Layer* layer = project.FindLayer(layerIndex);
    return layer != nullptr && (layer->flags & Model::kLayerHidden) == 0;
}

// Stories divide only the floor plan: in another window every element is on the current story.
bool OnCurrentStory(const Model::Project& project, const API_Guid& databaseId, Int16 story)
{
    // A database the project does not find is treated like a window without stories, so the story
    // test passes there.
    const Model::Database* database = project.FindDatabase(databaseId);
    return database == nullptr || database->type != Model::DatabaseType::FloorPlan || story == project.currentStory;
}

// Collects by walking all project elements and keeping those of the current database, the asked
// type and the filter. The variation and the last GUID argument are not read.
GSErrCode GetElemList(UInt64 context, API_ElemTypeID type, GS::Array<API_Guid>* guids, API_ElemFilterFlags filterBits,
                      API_ElemVariationID, const API_Guid*)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_GetElemList", context))
        return error;
    if (guids == nullptr || type == API_ZombieElemID)
        return APIERR_BADPARS;
    const Model::Project& project = Application::Current().Project();
    // Emptied only after the argument checks, so a refused call leaves the caller's array alone.
    // An empty array with NoError means that nothing matched.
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
    // An element of another database is APIERR_BADID, not a failed filter, and passes is then left
    // unwritten.
    const Model::Element* element = ElementInCurrentDatabase(*guid);
    if (element == nullptr)
        return APIERR_BADID;
    *passes = PassesFilter(Application::Current().Project(), *element, filterBits);
    return NoError;
}

GSErrCode IndexParameterTexts(UInt64 context, const char* parameterName)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_IndexParameterTexts", context))
        return error;
    if (parameterName == nullptr)
        return APIERR_BADPARS;
    Application& host = Application::Current();
    host.Index().Follow(host.Project(), parameterName);
    return NoError;
}

GSErrCode ParameterTextHeld(UInt64 context, const char* parameterName, API_ElemFilterFlags filterBits,
                            const GS::UniString* text, bool* held)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_ParameterTextHeld", context))
        return error;
    if (parameterName == nullptr || text == nullptr || held == nullptr)
        return APIERR_BADPARS;
    // The name and text are handed on together with the filter bits, so the answer depends on
    // layers and stories as well as on the text when those bits are set.
    Application& host = Application::Current();
    *held = host.Index().Holds(host.Project(), parameterName, text->Text(), filterBits);
    return NoError;
}

}  // namespace

// Each set bit adds a condition and all of them must hold; with no bits set everything passes, and
// bits other than these two have no effect. With both set, an element on a visible layer but on
// story 2 of the floor plan, while story 1 is current, passes the first test and fails the second.
// Taking plain values lets a caller without an element at hand apply the same rule.
bool PassesFilter(const Model::Project& project, const API_Guid& database, Int16 layer, Int16 story,
                  API_ElemFilterFlags filterBits)
{
    if ((filterBits & APIFilt_OnVisLayer) != 0 && !OnVisibleLayer(project, layer))
        return false;
    if ((filterBits & APIFilt_OnActFloor) != 0 && !OnCurrentStory(project, database, story))
        return false;
    return true;
}

// Reads the database, layer and story out of the element, so that both overloads share one set of
// tests.
bool PassesFilter(const Model::Project& project, const Model::Element& element, API_ElemFilterFlags filterBits)
{
    return PassesFilter(project, element.database, element.head.layer, element.head.floorInd, filterBits);
}

void InstallElementListServices(API_HostFunctionTable& table)
{
    table.elementGetElemList = GetElemList;
    table.elementFilter = ElementFilter;
    table.elementIndexParameterTexts = IndexParameterTexts;
    table.elementParameterTextHeld = ParameterTextHeld;
}

}  // namespace Host
