#!/usr/bin/env bash
# Configures a build folder the way the two commands build it:
#   bash scripts/configure.sh <folder> [cmake options...]
# Each target's sources are compiled in batches (a unity build), which takes
# about 30 % off a whole build's processor time; a new folder is made for
# Ninja, which keeps every core busy across targets (a folder configured
# earlier keeps its generator). RelWithDebInfo keeps line tables only (-g1),
# what backtraces and Valgrind's and the sanitizers' reports name, which takes
# off about 30 % of the rest. Options given after the folder come later and
# win. For quick rebuilds of a single changed file, configure by hand instead.
set -euo pipefail
cd "$(dirname "$0")/.."

folder=$1
shift
generator=()
if [ ! -f "$folder/CMakeCache.txt" ] && command -v ninja >/dev/null; then
  generator=(-G Ninja)
fi
cmake -S . -B "$folder" "${generator[@]}" -DCMAKE_UNITY_BUILD=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" "$@"
