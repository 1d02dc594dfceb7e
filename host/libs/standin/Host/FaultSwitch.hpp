#pragma once
// Makes host services fail on demand: a service on its n-th call (or on every call from it on), or
// the k-th service call overall. It counts the calls of every service; the names of the calls in
// their order are kept only while asked for, so that a long session does not grow with every call.

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "GS/Definitions.hpp"

namespace Host {

class FaultSwitch {
public:
    void FailNthCallOf(std::string service, int nth, GSErrCode code);
    void FailFromNthCallOf(std::string service, int nth, GSErrCode code);
    void FailCall(int callNumber, GSErrCode code);
    void Clear();

    // Counts one call of a service; answers the error it must fail with, or NoError.
    GSErrCode Trip(std::string_view service);

    int CallCount() const { return callCount_; }
    int CallsOf(std::string_view service) const;
    // From now on keeps the name of every call, in order, until Clear.
    void RecordCalls() { recording_ = true; }
    // The calls since RecordCalls.
    const std::vector<std::string>& Calls() const { return calls_; }

private:
    struct ServiceFault {
        int nth;
        GSErrCode code;
        bool onward;
    };
    std::multimap<std::string, ServiceFault, std::less<>> serviceFaults_;
    std::map<int, GSErrCode> callFaults_;
    // Looked up on every call, so hashed, by a name's view as well as by the name.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> callsPerService_;
    int callCount_ = 0;
    bool recording_ = false;
    std::vector<std::string> calls_;
};

}  // namespace Host
