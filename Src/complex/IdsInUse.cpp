#include "complex/IdsInUse.hpp"

#include <algorithm>

#include "ACAPI.hpp"
#include "complex/VisibleObjectIds.hpp"
#include "frame/ParameterNames.hpp"
#include "frame/Parameters.hpp"

namespace {

constexpr API_ElemFilterFlags kVisibleOnCurrentStory = APIFilt_OnVisLayer | APIFilt_OnActFloor;

GSErrCode AskHost(const GS::UniString& text, bool& held)
{
    const std::string name(ParameterName::kStrIronID);
    return ACAPI_Element_ParameterTextHeld(name.c_str(), kVisibleOnCurrentStory, &text, &held);
}

}  // namespace

bool IdsInUse::Collect()
{
    // Whether the host's index answers, asked of the empty text, which no ID is.
    bool held = false;
    askHost_ = AskHost(GS::UniString(), held) == NoError;
    return askHost_ || ScanVisibleObjectIds(std::nullopt, [this](const API_Guid&, std::string id) {
               listed_.push_back(std::move(id));
           });
}

bool IdsInUse::Contains(const std::string& id) const
{
    if (std::find(listed_.begin(), listed_.end(), id) != listed_.end())
        return true;
    if (!askHost_)
        return false;
    // An 8-bit text converts from one text at most, the one it converts back from; when that one does
    // not convert to it, no strIronID does.
    const GS::UniString text(id.c_str(), CC_Default);
    if (Parameters::ReadText(text) != id)
        return false;
    bool held = true;
    return AskHost(text, held) != NoError || held;
}
