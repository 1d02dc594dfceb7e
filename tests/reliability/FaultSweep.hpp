#pragma once
// What the fault sweeps share: every way the host can fail a walk once (each host call answering an
// error, each cancel query answered with a cancel), arming it on a fresh host, and the list of the
// promises a walk broke.

#include <string>
#include <vector>

#include "api/Types.hpp"

namespace Reliability {

// One way the host fails the walk: a call answering an error, or the user cancelling at a query.
struct Fault {
    enum class Kind { FailingCall, Cancel };
    Kind kind = Kind::FailingCall;
    int number = 0;  // of the walk's calls, or of its cancel queries, from 1
    GSErrCode code = APIERR_GENERAL;
    std::string service;

    std::string Name() const;
};

// Every call of the fault-free walk failing with the general error (a selection read also answering
// that nothing is selected), then every cancel query answered with a cancel.
std::vector<Fault> EveryFault(const std::vector<std::string>& calls, int cancelQueries);

// Makes the fault happen in the walk that starts after callsBefore host calls; Disarm takes it back.
void Arm(const Fault& fault, int callsBefore);
void Disarm();

// The promises a walk broke, one line each.
class BrokenPromises {
public:
    void Expect(bool kept, const std::string& promise);
    // Line by line; each line that differs is named with both of its versions.
    void ExpectSameLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected,
                         const std::string& what);
    const std::vector<std::string>& List() const { return broken_; }

private:
    std::vector<std::string> broken_;
};

}  // namespace Reliability
