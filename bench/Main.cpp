// The benchmark's main: Google Benchmark's own, then the growth of every road over its sizes.

#include <benchmark/benchmark.h>

#include <iostream>

#include "Growth.hpp"

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::cout.flush();
    Bench::PrintGrowth(std::cout);
    return 0;
}
