#pragma once
// What the host recorded of a test's run, in the forms most tests compare.

#include <string>
#include <vector>

namespace Tests {

// How many times the host's service of that name has been called since the host was made.
int CallsOf(const std::string& service);
// The reports shown so far, oldest first.
std::vector<std::string> Reports();

}  // namespace Tests
