#include "FaultSweep.hpp"

#include <algorithm>
#include <cstdio>

#include "Host/Runtime.hpp"

namespace Reliability {
namespace {

std::string Hex(GSErrCode code)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<UInt32>(code));
    return text;
}

}  // namespace

std::string Fault::Name() const
{
    if (kind == Kind::Cancel)
        return "the user cancels at cancel query " + std::to_string(number);
    return "call " + std::to_string(number) + " (" + service + ") fails with " + Hex(code);
}

std::vector<Fault> EveryFault(const std::vector<std::string>& calls, int cancelQueries)
{
    std::vector<Fault> faults;
    for (std::size_t k = 0; k < calls.size(); ++k) {
        const int number = static_cast<int>(k + 1);
        const std::string& service = calls[k];
        faults.push_back({Fault::Kind::FailingCall, number, APIERR_GENERAL, service});
        if (service == "ACAPI_Selection_Get")
            faults.push_back({Fault::Kind::FailingCall, number, APIERR_NOSEL, service});
    }
    for (int n = 1; n <= cancelQueries; ++n)
        faults.push_back({Fault::Kind::Cancel, n, APIERR_CANCEL, {}});
    return faults;
}

void Arm(const Fault& fault, int callsBefore)
{
    auto& runtime = Host::Runtime::Get();
    if (fault.kind == Fault::Kind::FailingCall)
        runtime.faults.FailCall(callsBefore + fault.number, fault.code);
    else
        runtime.user.progressCancel = Host::ProgressCancel{.atQuery = fault.number, .inPhase = {}};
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
        broken_.push_back(what + ": " + std::to_string(actual.size()) + " lines, not " + std::to_string(expected.size()));
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        if (actual[i] != expected[i])
            broken_.push_back(what + ", line " + std::to_string(i) + ":\n    is        " + actual[i] +
                              "\n    should be " + expected[i]);
    }
}

}  // namespace Reliability
