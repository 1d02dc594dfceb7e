/*
 * Forwards to the host runtime's call counter and journal, keeping no state itself.
 */
#include "HostRecords.hpp"

#include "Host/Runtime.hpp"

namespace Tests {

int CallsOf(const std::string& service) { return Host::Runtime::Get().faults.CallsOf(service); }

std::vector<std::string> Reports() { return Host::Runtime::Get().journal.TextsOf("report"); }

}  // namespace Tests
