#include "HostRecords.hpp"

#include <algorithm>

#include "Host/Runtime.hpp"

namespace Tests {

int CallsOf(const std::string& service)
{
    const auto& calls = Host::Runtime::Get().faults.Calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), service));
}

std::vector<std::string> Reports() { return Host::Runtime::Get().journal.TextsOf("report"); }

}  // namespace Tests
