#include "complex/IdsInUse.hpp"

#include "ACAPI.hpp"
#include "complex/VisibleObjectIds.hpp"
#include "frame/ParameterNames.hpp"
#include "frame/Parameters.hpp"

namespace {

// The different IDs from the host's index of its objects' parameters; false when the host cannot
// give them.
bool IdsFromHostIndex(std::vector<std::string>& ids)
{
    GS::Array<GS::UniString> texts;
    const std::string name(ParameterName::kStrIronID);
    if (ACAPI_Element_GetParameterTexts(name.c_str(), APIFilt_OnVisLayer | APIFilt_OnActFloor, &texts) != NoError)
        return false;
    for (const GS::UniString& text : texts) {
        if (std::optional<std::string> id = Parameters::ReadText(text))
            ids.push_back(std::move(*id));
    }
    return true;
}

}  // namespace

bool CollectIdsInUse(std::vector<std::string>& ids)
{
    return IdsFromHostIndex(ids) ||
           ScanVisibleObjectIds(std::nullopt,
                                [&ids](const API_Guid&, std::string id) { ids.push_back(std::move(id)); });
}
