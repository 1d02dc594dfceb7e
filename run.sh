#!/usr/bin/env bash
# Builds hostsim and the deliverables, showing the build's progress on standard error, and plays the
# shipped example session with the English build.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-packages.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build/release -j "$(nproc)" --target hostsim Tolvane_AC22_int Tolvane_AC21_hun Tolvane_AC20_hun >&2
# The session writes its export into the build folder.
cd build/release
host/cli/hostsim --addon Src/Tolvane_AC22_int.so --project ../../examples/project.json ../../examples/session.json "$@"
