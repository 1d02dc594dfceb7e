/*
 * Decides for each counted service call whether it must fail. Trip raises an overall count and a
 * count per service, then looks for a planned fault, first by overall number and then by service.
 * The numbers in a plan count from the last Clear, not from the moment the fault was planned.
 */
#include "Host/FaultSwitch.hpp"

namespace Host {

void FaultSwitch::FailNthCallOf(std::string service, int nth, GSErrCode code)
{
    // A service may have several faults; they stay in the order added, and Trip answers with the
    // first that matches.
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
    callCount_ = 0;
    recording_ = false;
    calls_.clear();
}

int FaultSwitch::CallsOf(std::string_view service) const
{
    const auto counter = callsPerService_.find(service);
    return counter == callsPerService_.end() ? 0 : counter->second;
}

GSErrCode FaultSwitch::Trip(std::string_view service)
{
    if (recording_)
        calls_.emplace_back(service);
    const int overall = ++callCount_;
    auto counter = callsPerService_.find(service);
    if (counter == callsPerService_.end())
        counter = callsPerService_.emplace(std::string(service), 0).first;
    const int nth = ++counter->second;

    if (callFaults_.empty() && serviceFaults_.empty())
        return NoError;
    if (const auto fault = callFaults_.find(overall); fault != callFaults_.end())
        return fault->second;
    const auto [first, last] = serviceFaults_.equal_range(service);
    for (auto it = first; it != last; ++it) {
        // With nth 3, call 3 fails; with onward set, calls 4, 5 and later fail too.
        if (it->second.nth == nth || (it->second.onward && nth > it->second.nth))
            return it->second.code;
    }
    return NoError;
}

}  // namespace Host
