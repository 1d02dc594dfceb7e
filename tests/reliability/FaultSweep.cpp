/*
 * Lists the single faults to try on a walk, puts one of them into the host's shared runtime, and
 * gathers the promises that did not hold afterwards. EveryFault works from the recorded service
 * names and the number of cancel queries alone. Arm belongs right before the walk, because it
 * counts on from the calls made so far, and Disarm before the host is used again. HostWatch takes
 * its snapshot when constructed and compares against it in ExpectKept; broken promises are
 * collected, so one failure does not hide the next.
 */
#include "FaultSweep.hpp"

#include <algorithm>
#include <cstdio>
#include <map>

#include <gtest/gtest.h>

#include "Host/HandleCount.hpp"
#include "Host/Runtime.hpp"
#include "HostApp/Application.hpp"
#include "MainRoad.hpp"

namespace Reliability {
namespace {

std::string Hex(GSErrCode code)
{
    // "0x", eight hex digits and the terminator take 11 characters, so 16 leave room for a 32-bit
    // code.
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<UInt32>(code));
    return text;
}

// A release the host refuses on the retry too leaves the handles with the host for good.
bool IsRelease(const std::string& service)
{
    return service == "ACAPI_DisposeElemMemoHdls" || service == "ACAPI_DisposeAddParHdl";
}

}  // namespace

std::string Fault::Name() const
{
    if (kind == Kind::Cancel)
        return "the user cancels at cancel query " + std::to_string(number);
    return "call " + std::to_string(number) + " (" + service + ")" +
           (kind == Kind::FailingCallAndRetry ? " and the service's next call fail" : " fails") + " with " + Hex(code);
}

std::vector<Fault> EveryFault(const std::vector<std::string>& calls, int cancelQueries, bool retriesToo)
{
    std::vector<Fault> faults;
    std::map<std::string, int> callsOf;
    for (std::size_t k = 0; k < calls.size(); ++k) {
        const int number = static_cast<int>(k + 1);
        const std::string& service = calls[k];
        // For the calls A, B, A the second A gets number 3 but nth 2: one counts all calls, the
        // other those of its own service.
        const int nth = ++callsOf[service];
        if (retriesToo && IsRelease(service))
            continue;
        const Fault::Kind kind = retriesToo ? Fault::Kind::FailingCallAndRetry : Fault::Kind::FailingCall;
        faults.push_back({kind, number, APIERR_GENERAL, service, nth});
        if (service == "ACAPI_Selection_Get" && !retriesToo)
            faults.push_back({kind, number, APIERR_NOSEL, service, nth});
    }
    // Cancels belong to the plain sweep, so with retriesToo the loop ends before its first round.
    for (int n = 1; n <= cancelQueries && !retriesToo; ++n)
        faults.push_back({Fault::Kind::Cancel, n, APIERR_CANCEL, {}, 0});
    return faults;
}

void Arm(const Fault& fault)
{
    auto& runtime = Host::Runtime::Get();
    switch (fault.kind) {
    case Fault::Kind::FailingCall:
        // Calls made before the walk, such as those setting up the project, are counted too: after
        // 40 of them, fault number 3 fails call 43.
        runtime.faults.FailCall(runtime.faults.CallCount() + fault.number, fault.code);
        break;
    case Fault::Kind::FailingCallAndRetry: {
        // Read once, so that both calls are placed from the same count: with 5 earlier calls and
        // nth 2, the 7th and 8th fail.
        const int before = runtime.faults.CallsOf(fault.service);
        runtime.faults.FailNthCallOf(fault.service, before + fault.nthOfService, fault.code);
        runtime.faults.FailNthCallOf(fault.service, before + fault.nthOfService + 1, fault.code);
        break;
    }
    case Fault::Kind::Cancel:
        // Unlike the call numbers, the query number is passed on without adding earlier queries.
        runtime.user.progressCancel = Host::ProgressCancel{.atQuery = fault.number, .inPhase = {}};
    }
}

void Disarm()
{
    auto& runtime = Host::Runtime::Get();
    runtime.faults.Clear();
    runtime.user.progressCancel.reset();
}

void BrokenPromises::Expect(bool kept, const std::string& promise)
{
    if (!kept)
        broken_.push_back(promise);
}

void BrokenPromises::ExpectSameLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected,
                                     const std::string& what)
{
    if (actual.size() != expected.size())
        broken_.push_back(what + ": " + std::to_string(actual.size()) + " lines, not " +
                          std::to_string(expected.size()));
    // Compares the common length even when the sizes differ; surplus lines show in the size
    // message alone.
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        if (actual[i] != expected[i])
            broken_.push_back(what + ", line " + std::to_string(i) + ":\n    is        " + actual[i] +
                              "\n    should be " + expected[i]);
    }
}

HostWatch::HostWatch(Host::Application& host)
    : host_(host),
      layers_(DescribeLayers(host.Project())),
      suspendGroups_(host.suspendGroups),
      window_(host.Project().currentDatabase),
      handles_(Host::LiveHandleCount()),
      journalEntries_(Host::Runtime::Get().journal.Entries().size())
{
}

void HostWatch::ExpectKept(BrokenPromises& promises,
                           const std::function<bool(const std::string& change)>& mayChangeOutsideUndo) const
{
    promises.ExpectSameLines(DescribeLayers(host_.Project()), layers_, "layers");
    promises.Expect(host_.suspendGroups == suspendGroups_, "suspend groups as before");
    promises.Expect(!host_.Progress().AnyOpen(), "no progress window open");
    promises.Expect(host_.Project().currentDatabase == window_, "the current window as before");
    promises.Expect(Host::LiveHandleCount() == handles_, "every handle freed");
    const auto& entries = Host::Runtime::Get().journal.Entries();
    std::vector<std::string> reports;
    // Starts at the count taken by the constructor, so entries from before the watch are not held
    // against the walk.
    for (std::size_t i = journalEntries_; i < entries.size(); ++i) {
        if (entries[i].kind == "report")
            reports.push_back(entries[i].text);
        if (entries[i].kind == "model")
            promises.Expect(mayChangeOutsideUndo(entries[i].text),
                            "changed outside the undo steps: " + entries[i].text);
    }
    promises.Expect(reports.size() <= 1, "at most one report: " + testing::PrintToString(reports));
}

}  // namespace Reliability
