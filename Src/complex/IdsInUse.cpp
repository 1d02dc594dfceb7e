#include "complex/IdsInUse.hpp"

#include "complex/VisibleObjectIds.hpp"

bool CollectIdsInUse(std::vector<std::string>& ids)
{
    return ScanVisibleObjectIds(std::nullopt,
                                [&ids](const API_Guid&, std::string id) { ids.push_back(std::move(id)); });
}
