/*
 * Leads the user through defining reinforcement layers and starts their placement.
 * DefineReinforcementLayers finds the two library parts, presets the object tool and then calls
 * AskForLayer until the user stops or cancels. Accepted layers gather in one ReinforcementLayers,
 * whose arrays run in parallel by layer, with one side per host inside each layer. No object is
 * placed until the last layer is defined, so leaving early only drops the collected layers.
 */
#include "slabwall/ReinforcementLayerDefinition.hpp"

#include <optional>
#include <utility>

#include "ACAPI.hpp"
#include "DG/Alert.hpp"
#include "frame/LibraryPartIds.hpp"
#include "frame/MemoOwner.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/ParameterNames.hpp"
#include "frame/Parameters.hpp"
#include "frame/Report.hpp"
#include "frame/ResString.hpp"
#include "frame/ResourceIds.hpp"
#include "frame/UndoableStep.hpp"
#include "slabwall/ReinforcementPlacement.hpp"
#include "slabwall/WallSidePick.hpp"

namespace {

constexpr double kHorizontal = 1.0;
constexpr double kVertical = 2.0;
constexpr Int32 kHorizontalPosition = 1;
constexpr Int32 kVerticalPosition = 2;
constexpr Int32 kVerticalOtherFace = 3;
constexpr short kNoMoreLayers = 1;

struct LayerParts {
    Int32 rebar = 0;
    Int32 mesh = 0;
};

// Both parts must be found before any dialog opens, since AskForLayer compares the chosen object
// with their indices; the first one missing is reported and ends the run.
std::optional<LayerParts> FindLayerParts()
{
    LayerParts parts;
    for (auto [part, index] :
         {std::pair{LibraryPart::Rebar, &parts.rebar}, std::pair{LibraryPart::Mesh, &parts.mesh}}) {
        const LibraryPartId& id = LibraryPartIdOf(part);
        if (SearchLibraryPart(id, *index) != NoError) {
            ReportMessage(id.missingMessage);
            return std::nullopt;
        }
    }
    return parts;
}

// Whether the layer's "iPosition" suits the hosts: 1 on slabs, 2 or 3 on walls; a part without it suits.
bool PositionSuits(API_AddParType** parameters, bool forSlab)
{
    const API_AddParType* position = Parameters::Find(parameters, ParameterName::kIPosition);
    if (position == nullptr)
        return true;
    const Int32 code = Parameters::ToCount(Parameters::ReadNumber(*position));
    // Walls accept either vertical code, although the preset offers only 2.
    return forSlab ? code == kHorizontalPosition : code == kVerticalPosition || code == kVerticalOtherFace;
}

enum class LayerAnswer { Accepted, Refused, Ended };

// One pass of the settings dialog: the layer it defines is appended, or refused with its message, or
// the user ended the run.
LayerAnswer AskForLayer(const LayerParts& parts, const GS::Array<API_Guid>& hosts, bool forSlab,
                        ReinforcementLayers& layers)
{
    API_ElemTypeID tool = API_ObjectID;
    API_ElemVariationID variation = APIVarId_Symbol;
    // The dialog edits the object tool's defaults, which are read back below as the new layer; an
    // error here, such as a cancel, ends the whole run.
    if (ACAPI_Interface(InterfaceCode::SETD, &tool, &variation) != NoError)
        return LayerAnswer::Ended;
    API_Element defaults{};
    defaults.header.typeID = API_ObjectID;
    API_ElementMemo memo{};
    const GSErrCode error = ACAPI_Element_GetDefaults(&defaults, &memo);
    // The list is taken out of the memo before the memo is released, so it has one owner and
    // outlives this call when the layer is accepted. Both happen before the error check, so a
    // failed read frees its memory too.
    ParameterListOwner parameters(std::exchange(memo.params, nullptr));
    ReleaseMemo(memo);
    if (error != NoError)
        return LayerAnswer::Ended;
    if (defaults.object.libInd != parts.rebar && defaults.object.libInd != parts.mesh) {
        ReportMessage(MessageEntry::kNeitherRebarNorMesh);
        return LayerAnswer::Refused;
    }
    if (!PositionSuits(parameters.Get(), forSlab)) {
        ReportMessage(MessageEntry::kReinforcementMismatch);
        return LayerAnswer::Refused;
    }
    // Placement looks up a side by host position, so slabs get an empty entry to keep the indices
    // equal to those of hosts.
    GS::Array<API_Sector> sides;
    for (const API_Guid& host : hosts) {
        if (forSlab) {
            sides.push_back({});
            continue;
        }
        const std::optional<API_Sector> side = PickWallSide(host);
        if (!side)
            return LayerAnswer::Ended;
        sides.push_back(*side);
    }
    // The three arrays grow together, and only after the last check, so a refused or cancelled
    // layer cannot leave them with different lengths.
    layers.layerObjects.push_back(defaults);
    layers.layerParameters.push_back(std::move(parameters));
    layers.layerSides.push_back(std::move(sides));
    return LayerAnswer::Accepted;
}

}  // namespace

void PresetReinforcementDefaults(Int32 meshIndex, bool forSlab)
{
    API_Element defaults{};
    defaults.header.typeID = API_ObjectID;
    if (ACAPI_Element_GetDefaults(&defaults, nullptr) != NoError)
        return;
    double a = 0.0;
    double b = 0.0;
    Int32 count = 0;
    API_AddParType** list = nullptr;
    const GSErrCode error = ACAPI_LibPart_GetParams(meshIndex, &a, &b, &count, &list);
    // Ownership starts before the error check, so a list handed out along with an error is still
    // released.
    ParameterListOwner parameters(list);
    if (error != NoError)
        return;
    defaults.object.libInd = meshIndex;
    defaults.object.a = a;
    defaults.object.b = b;
    // The mask marks the part index and the two sizes as the fields to change; the user's other
    // object defaults stay as they are.
    API_Element mask{};
    mask.object.libInd = -1;
    mask.object.a = 1.0;
    mask.object.b = 1.0;
    // The preset is 1 for slabs and 2 for walls, values PositionSuits accepts, so an unchanged
    // dialog passes that check.
    if (API_AddParType* position = Parameters::Find(parameters.Get(), ParameterName::kIPosition))
        Parameters::WriteNumber(*position, forSlab ? kHorizontal : kVertical);
    API_ElementMemo memo{};
    // The memo only borrows the list, which the owner above releases on return; releasing the memo
    // as well would free it twice.
    memo.params = parameters.Get();
    ACAPI_Element_ChangeDefaults(&defaults, &memo, &mask);
}

void DefineReinforcementLayers(const GS::Array<API_Guid>& hosts, bool forSlab)
{
    const std::optional<LayerParts> parts = FindLayerParts();
    if (!parts)
        return;
    PresetReinforcementDefaults(parts->mesh, forSlab);
    ReinforcementLayers layers;
    for (;;) {
        const LayerAnswer answer = AskForLayer(*parts, hosts, forSlab, layers);
        if (answer == LayerAnswer::Ended)
            return;
        // A refused layer reopens the dialog at once, without asking whether more follow.
        if (answer == LayerAnswer::Refused)
            continue;
        if (DGAlert(ACAPI_GetOwnResModule(), ResId::kReinforceAlert) == kNoMoreLayers) {
            const GS::UniString name(GetResString(ResId::kAddOnName, 1), CC_Default);
            // All layers go into one undoable step, so the user takes back the whole run at once.
            RunUndoableStep(name, [&] { return PlaceReinforcementLayers(layers, hosts); });
            return;
        }
    }
}
