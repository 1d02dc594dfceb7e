#!/usr/bin/env bash
# Builds the Release build in build/release and runs the benchmark; arguments go to the benchmark
# (for example --benchmark_filter=CuttingList).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build/release -j "$(nproc)" --target listing_bench > build/release/bench-build.log 2>&1 || { cat build/release/bench-build.log; exit 1; }
build/release/bench/listing_bench "$@"
