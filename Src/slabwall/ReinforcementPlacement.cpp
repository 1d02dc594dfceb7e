/*
 * Creates one object for each layer on each host and ties it to that host.
 * PlaceReinforcementLayers walks the layers and, within each, the hosts; PlaceReinforcementObject
 * reads the host, fits a copy of the layer's object, writes the host's values, then creates,
 * observes and links. The hosts of a layer share one parameter list, which is rewritten for each
 * in turn. A refusal cancels the run, whereas an error concerns only its own object and the loop
 * goes on.
 */
#include "slabwall/ReinforcementPlacement.hpp"

#include "ACAPI.hpp"
#include "GS/Memory.hpp"
#include "frame/MemoOwner.hpp"
#include "frame/ParameterNames.hpp"
#include "frame/Parameters.hpp"
#include "frame/Report.hpp"
#include "slabwall/ReinforcementFit.hpp"

namespace {

constexpr UInt32 kRunParameterScript = 0x10000000;
constexpr UInt64 kWallOpenings = APIMemoMask_WallWindows | APIMemoMask_WallDoors;

// The values an object takes from its host, in every record of their names.
void WriteHostValues(API_AddParType** parameters, double thickness, bool onWall)
{
    // The list is shared between hosts, so thickness and wall flag are written anew each time; a
    // value left over would describe the previous host.
    for (API_AddParType& record : Parameters::Records(parameters)) {
        if (Parameters::HasName(record, ParameterName::kBIronPlacedManual))
            Parameters::WriteNumber(record, 0.0);
        else if (Parameters::HasName(record, ParameterName::kEtThickness))
            Parameters::WriteNumber(record, thickness);
        else if (Parameters::HasName(record, ParameterName::kWallReinforcement))
            Parameters::WriteBoolean(record, onWall);
    }
}

void DeleteObject(const API_Guid& object)
{
    // The delete call takes a handle of element heads, so a single head holding just the GUID is
    // built for it and freed by its owner on return.
    GS::HandleOwner heads(BMAllocateHandle(static_cast<Int32>(sizeof(API_Elem_Head)), 0, 0));
    if (heads.Get() == nullptr)
        return;
    auto** head = reinterpret_cast<API_Elem_Head**>(heads.Get());
    **head = {};
    (**head).guid = object;
    ACAPI_Element_Delete(head, 1);
}

}  // namespace

GSErrCode PlaceReinforcementLayers(ReinforcementLayers& layers, const GS::Array<API_Guid>& hosts)
{
    for (std::size_t i = 0; i < layers.layerObjects.size(); ++i) {
        for (std::size_t j = 0; j < hosts.size(); ++j) {
            // The layer's object is passed as const and copied inside, so one host's position and
            // angle do not carry over to the next.
            const FitResult placed = PlaceReinforcementObject(hosts[j], layers.layerObjects[i],
                                                              layers.layerParameters[i].Get(), layers.layerSides[i][j]);
            // A host the reinforcement cannot follow ends the run, and the step gives back what it placed.
            if (placed.refusal != 0) {
                ReportMessage(placed.refusal);
                return APIERR_CANCEL;
            }
        }
        // The list can go only after the layer's last host, because each placement writes into it;
        // releasing it here keeps finished layers from holding memory for the rest of the run.
        layers.layerParameters[i].Release();
    }
    return NoError;
}

FitResult PlaceReinforcementObject(const API_Guid& host, const API_Element& layerObject, API_AddParType** parameters,
                                   const API_Sector& side)
{
    API_Element hostElement{};
    hostElement.header.guid = host;
    if (const GSErrCode error = ACAPI_Element_Get(&hostElement))
        return {0, error};

    API_Element object{};
    object.header.typeID = API_ObjectID;
    object.header.layer = layerObject.header.layer;
    object.object = layerObject.object;
    const bool onWall = hostElement.header.typeID == API_WallID;
    double thickness = 0.0;
    FitResult fit;
    if (onWall) {
        // Only windows and doors are requested, which is what the wall fit subtracts. The memo is
        // released at the end of this branch, so the fit has to finish inside it.
        MemoOwner wallMemo(host, kWallOpenings);
        if (wallMemo.Result() != NoError)
            return {0, wallMemo.Result()};
        fit = FitObjectToWallSide(hostElement.wall, wallMemo.Memo(), side, hostElement.wall.bottomOffset, object.object,
                                  parameters);
        thickness = hostElement.wall.thickness;
    } else {
        MemoOwner slabMemo(host, APIMemoMask_Polygon);
        if (slabMemo.Result() != NoError)
            return {0, slabMemo.Result()};
        fit = FitObjectToSlab(slabMemo.Memo(), SlabLevel(hostElement.slab), object.object, parameters);
        thickness = hostElement.slab.thickness;
    }
    // An object whose outline could not be written would cover another host's shape.
    if (!fit.Fitted())
        return fit;
    // The floor comes from the host, while the layer was taken from the user's settings above.
    object.header.floorInd = hostElement.header.floorInd;
    WriteHostValues(parameters, thickness, onWall);

    API_ElementMemo memo{};
    // The list stays with the layer and serves its next host, so this memo must not be released
    // here.
    memo.params = parameters;
    // An object its host would not follow, or that the host made though it refused, is taken away.
    GSErrCode error = ACAPI_Element_Create(&object, &memo);
    // Each step runs only if the one before succeeded, so the first error is the one returned.
    // Creation has to come first, because the link needs the new object's GUID.
    if (error == NoError)
        error = ACAPI_Element_AttachObserver(hostElement, 0);
    if (error == NoError)
        error = ACAPI_Element_Link(host, object.header.guid, 0);
    if (error != NoError) {
        if (object.header.guid != APINULLGuid)
            DeleteObject(object.header.guid);
        return {0, error};
    }
    // The parameter script runs last, on an object that already has its host's values and link; an
    // error from it is returned, but the object stays.
    UInt32 option = kRunParameterScript;
    return {0, ACAPI_Goodies(GoodiesCode::RPAS, &object.header, &option)};
}
