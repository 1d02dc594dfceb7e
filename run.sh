#!/usr/bin/env bash
# Builds everything and plays the shipped example session with the English build.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-packages.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build/release -j "$(nproc)" > build/release/build.log 2>&1 || { cat build/release/build.log; exit 1; }
# The session writes its export into the build folder.
cd build/release
host/cli/hostsim --addon Src/Tolvane_AC22_int.so --project ../../examples/project.json ../../examples/session.json "$@"
