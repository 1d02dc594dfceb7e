/*
 * Takes the user through the create command: the selection check, the ID dialog, the click, then
 * the creation. Each step can end the command, and nothing is created before the click has
 * succeeded.
 */
#include "complex/ObjectCreator.hpp"

#include "ACAPI.hpp"
#include "ModalDialog.hpp"
#include "complex/DefineIdDialog.hpp"
#include "complex/IdsInUse.hpp"
#include "complex/SelectionRules.hpp"
#include "frame/FeedbackGlyphs.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/ResString.hpp"
#include "frame/ResourceIds.hpp"

namespace {

APIRubberLineFeedbackProc* FeedbackOf(ComplexElementKind kind)
{
    switch (kind) {
    case ComplexElementKind::Crowning:
        return DrawCrowningFeedback;
    case ComplexElementKind::Column:
        return DrawColumnFeedback;
    // Beams, and any kind not named above, get the beam's feedback.
    default:
        return DrawBeamFeedback;
    }
}

}  // namespace

bool ObjectCreator::Create()
{
    MemberPartIndices parts;
    // The part indices are found first, because the selection check reads them.
    if (!FindMemberParts(ComplexCommand::Create, parts) || !CheckComplexSelection(kind, ComplexCommand::Create, parts))
        return false;
    DefineIdDialogData dialog;
    dialog.kind = kind;
    // The IDs are readied before the dialog opens, as its callback gets them through the dialog
    // data.
    if (!CollectExistingIds(dialog.existingIds))
        return false;
    if (AddOnKit::ModalDialog(ACAPI_GetOwnResModule(), ResId::kDefineIdDialog, DefineIdDialogCallback,
                              reinterpret_cast<DGUserData>(&dialog)) != DefineIdItem::kOk)
        return true;

    API_GetPointType point;
    point.prompt = GS::UniString(GetResString(ResId::kMessages, MessageEntry::kClickToPlaceObject), CC_Default);
    point.feedback = FeedbackOf(kind);
    if (ACAPI_Interface(InterfaceCode::IPOI, &point) != NoError)
        return true;
    // A crowning gets no cutting list, whatever the dialog data says.
    const bool withCuttingList = kind != ComplexElementKind::Crowning && dialog.withCuttingList;
    CreateComplexElement(dialog.id, dialog.layer, withCuttingList, point.pos);
    return true;
}

bool ObjectCreator::CollectExistingIds(IdsInUse& ids) const { return ids.Collect(); }
