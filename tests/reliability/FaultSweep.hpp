#pragma once
// What the fault sweeps share: every way the host can fail a walk (each host call answering an error,
// each call together with its service's next call, the add-on's retry, and each cancel query answered
// with a cancel), arming it on a fresh host, and the list of the promises a walk broke.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "api/Types.hpp"

namespace Host {
class Application;
}

namespace Reliability {

// One way the host fails the walk: a call answering an error, a call and the call of the same
// service after it (the add-on's retry, when it has one) both answering it, or the user cancelling at
// a query.
struct Fault {
    enum class Kind { FailingCall, FailingCallAndRetry, Cancel };
    Kind kind = Kind::FailingCall;
    int number = 0;  // of the walk's calls, or of its cancel queries, from 1
    GSErrCode code = APIERR_GENERAL;
    std::string service;
    int nthOfService = 0;  // which call of its service the failing call is, from 1

    std::string Name() const;
};

// For the fault-free walk's calls (their services, in order) and cancel queries: every call failing
// with the general error (a selection read also answering that nothing is selected) and every cancel
// query answered with a cancel; or, with retriesToo, every call failing together with its service's
// next call, releases left out.
std::vector<Fault> EveryFault(const std::vector<std::string>& calls, int cancelQueries, bool retriesToo);

// Makes the fault happen in the walk that starts now; Disarm takes it back.
void Arm(const Fault& fault);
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

// What a walk must leave of the host as it found it when the watch began (layers, suspend groups,
// the current window, no progress window open, every handle freed), and what it may add to the
// journal: at most one report, and changes of the model outside an undoable command only those the
// walk may make.
class HostWatch {
public:
    explicit HostWatch(Host::Application& host);
    void ExpectKept(BrokenPromises& promises,
                    const std::function<bool(const std::string& change)>& mayChangeOutsideUndo) const;

private:
    Host::Application& host_;
    std::vector<std::string> layers_;
    bool suspendGroups_;
    API_Guid window_;
    std::int64_t handles_;
    std::size_t journalEntries_;
};

}  // namespace Reliability
