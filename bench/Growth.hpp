#pragma once
// How a road's time grows with its size: the exponent k of time ~ size^k, taken between the road's
// smallest size measured in this run and the size at hand. Each road's workloads report it over their
// sizes, smallest first.

#include <string>

namespace Bench {

// Notes the road's time at this size; answers the exponent against the road's smallest size noted
// so far (0 at that size itself).
double GrowthExponent(const std::string& road, double size, double seconds);

}  // namespace Bench
