/*
 * Keeps parameter scripts by name: six are there from the start, Set adds one or replaces the one
 * of that name, and Find points to the stored script or answers null.
 */
#include "HostApp/ParameterScripts.hpp"

#include "HostApp/StandInScripts.hpp"

namespace Host {

ParameterScripts::ParameterScripts()
    : scripts_{{"bar", BarScript},         {"concrete", ConcreteScript}, {"mesh", MeshScript},
               {"complex", ComplexScript}, {"crowning", CrowningScript}, {"cutting list", CuttingListScript}}
{
}

void ParameterScripts::Set(const std::string& name, ParameterScript script) { scripts_[name] = std::move(script); }

const ParameterScript* ParameterScripts::Find(std::string_view name) const
{
    const auto found = scripts_.find(name);
    return found == scripts_.end() ? nullptr : &found->second;
}

}  // namespace Host
