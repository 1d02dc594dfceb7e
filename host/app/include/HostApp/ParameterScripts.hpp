#pragma once
// The parameter scripts the host runs for library parts, by the name a part gives in its library
// container. Tests replace a script, or add their own, through Set; every run can also be made to
// fail through the fault switch, as the service "ParameterScript".

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "Model/Project.hpp"

namespace Host {

// Computes an object's derived parameters from the values the user and the add-on set; it changes
// nothing else. A non-zero answer is the script's failure. The host runs it on a copy of the object
// and keeps nothing of a run that fails or leaves a number that is not finite.
using ParameterScript = std::function<GSErrCode(Model::PlacedObject& object)>;

class ParameterScripts {
public:
    // The stand-ins of the shipped object library (StandInScripts.hpp).
    ParameterScripts();

    void Set(const std::string& name, ParameterScript script);
    // The script of that name, or null.
    const ParameterScript* Find(std::string_view name) const;

private:
    std::map<std::string, ParameterScript, std::less<>> scripts_;
};

}  // namespace Host
