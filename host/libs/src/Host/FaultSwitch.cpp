#include "Host/FaultSwitch.hpp"

namespace Host {

void FaultSwitch::FailNthCallOf(std::string service, int nth, GSErrCode code)
{
    serviceFaults_.emplace(std::move(service), ServiceFault{nth, code, false});
}

void FaultSwitch::FailFromNthCallOf(std::string service, int nth, GSErrCode code)
{
    serviceFaults_.emplace(std::move(service), ServiceFault{nth, code, true});
}

void FaultSwitch::FailCall(int callNumber, GSErrCode code) { callFaults_[callNumber] = code; }

void FaultSwitch::Clear()
{
    serviceFaults_.clear();
    callFaults_.clear();
    callsPerService_.clear();
    calls_.clear();
}

GSErrCode FaultSwitch::Trip(std::string_view service)
{
    calls_.emplace_back(service);
    const int overall = static_cast<int>(calls_.size());
    auto counter = callsPerService_.find(service);
    if (counter == callsPerService_.end())
        counter = callsPerService_.emplace(std::string(service), 0).first;
    const int nth = ++counter->second;

    if (const auto fault = callFaults_.find(overall); fault != callFaults_.end())
        return fault->second;
    const auto [first, last] = serviceFaults_.equal_range(service);
    for (auto it = first; it != last; ++it) {
        if (it->second.nth == nth || (it->second.onward && nth > it->second.nth))
            return it->second.code;
    }
    return NoError;
}

}  // namespace Host
