#pragma once
// Makes host services fail on demand: a service on its n-th call, or the k-th service call overall.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "api/Types.hpp"

namespace Host {

class FaultSwitch {
public:
    void FailNthCallOf(std::string service, int nth, GSErrCode code);
    void FailCall(int callNumber, GSErrCode code);
    void Clear();

    // Counts one call of a service; answers the error it must fail with, or NoError.
    GSErrCode Trip(std::string_view service);

    int CallCount() const { return static_cast<int>(calls_.size()); }
    const std::vector<std::string>& Calls() const { return calls_; }

private:
    struct ServiceFault {
        int nth;
        GSErrCode code;
    };
    std::multimap<std::string, ServiceFault, std::less<>> serviceFaults_;
    std::map<int, GSErrCode> callFaults_;
    std::map<std::string, int, std::less<>> callsPerService_;
    std::vector<std::string> calls_;
};

}  // namespace Host
