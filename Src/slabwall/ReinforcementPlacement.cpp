#include "slabwall/ReinforcementPlacement.hpp"

#include "ACAPI.hpp"
#include "frame/MemoOwner.hpp"
#include "frame/Parameters.hpp"
#include "slabwall/ReinforcementFit.hpp"
#include "slabwall/ReinforcementParameterNames.hpp"

namespace {

constexpr UInt32 kRunParameterScript = 0x10000000;
constexpr UInt64 kWallOpenings = APIMemoMask_WallWindows | APIMemoMask_WallDoors;

// The values an object takes from its host, in every record of their names.
void WriteHostValues(API_AddParType** parameters, double thickness, bool onWall)
{
    for (API_AddParType& record : Parameters::Records(parameters)) {
        if (Parameters::HasName(record, ReinforcementParameter::kPlacedManually))
            Parameters::WriteNumber(record, 0.0);
        else if (Parameters::HasName(record, ReinforcementParameter::kThickness))
            Parameters::WriteNumber(record, thickness);
        else if (Parameters::HasName(record, ReinforcementParameter::kWallFlag))
            Parameters::WriteBoolean(record, onWall);
    }
}

}  // namespace

GSErrCode PlaceReinforcementLayers(ReinforcementLayers& layers, const GS::Array<API_Guid>& hosts)
{
    for (std::size_t i = 0; i < layers.layerObjects.size(); ++i) {
        for (std::size_t j = 0; j < hosts.size(); ++j)
            PlaceReinforcementObject(hosts[j], layers.layerObjects[i], layers.layerParameters[i].Get(),
                                     layers.layerSides[i][j]);
        layers.layerParameters[i].Release();
    }
    return NoError;
}

GSErrCode PlaceReinforcementObject(const API_Guid& host, const API_Element& layerObject, API_AddParType** parameters,
                                   const API_Sector& side)
{
    API_Element hostElement{};
    hostElement.header.guid = host;
    if (const GSErrCode error = ACAPI_Element_Get(&hostElement))
        return error;

    API_Element object{};
    object.header.typeID = API_ObjectID;
    object.header.layer = layerObject.header.layer;
    object.object = layerObject.object;
    const bool onWall = hostElement.header.typeID == API_WallID;
    double thickness = 0.0;
    if (onWall) {
        MemoOwner wallMemo(host, kWallOpenings);
        FitObjectToWallSide(hostElement.wall, wallMemo.Memo(), side, object.object, parameters);
        object.object.level = hostElement.wall.bottomOffset;
        thickness = hostElement.wall.thickness;
    } else {
        MemoOwner slabMemo(host, APIMemoMask_Polygon);
        FitObjectToSlab(slabMemo.Memo(), object.object, parameters);
        object.object.level = SlabLevel(hostElement.slab);
        thickness = hostElement.slab.thickness;
    }
    object.header.floorInd = hostElement.header.floorInd;
    WriteHostValues(parameters, thickness, onWall);

    API_ElementMemo memo{};
    memo.params = parameters;
    if (const GSErrCode error = ACAPI_Element_Create(&object, &memo))
        return error;
    ACAPI_Element_AttachObserver(hostElement, 0);
    ACAPI_Element_Link(host, object.header.guid, 0);
    UInt32 option = kRunParameterScript;
    return ACAPI_Goodies(GoodiesCode::RPAS, &object.header, &option);
}
