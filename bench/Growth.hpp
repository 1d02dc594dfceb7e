#pragma once
// How a road's time grows with its size. A workload records each run's time under its road and
// size; after the benchmark one line per road of two sizes or more gives the exponent k of
// time ~ size^k (the least-squares slope of log time over log size, of each size's median), and
// each step from one size to the next with its ratio of times and its own exponent. A workload can
// also report, as it goes, the exponent between its road's smallest size so far and its own.

#include <iosfwd>
#include <string>

namespace Bench {

void RecordRun(const std::string& road, double size, double seconds);

// Records the run and answers the exponent against the median time of the road's smallest size
// recorded so far (0 at that size itself).
double GrowthExponent(const std::string& road, double size, double seconds);

void PrintGrowth(std::ostream& out);

}  // namespace Bench
