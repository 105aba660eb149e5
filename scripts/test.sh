#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Bandwell and runs every test:
#   1. the normal build: model and window suites, the model suite under
#      Valgrind memcheck, the installed tree and the Debian package;
#   2. a build with AddressSanitizer and UndefinedBehaviorSanitizer: the
#      model and window suites again;
#   3. a clang build that fuzzes the number texts and the intake, and the
#      drift-diffusion solver, each for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/setup.sh

echo "== Normal build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBANDWELL_SANITIZE=ON -DBANDWELL_WITH_BENCH=OFF
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 \
LSAN_OPTIONS=suppressions="$PWD/tests/sanitizers/leaks.supp":print_suppressions=0 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-sanitize -L 'model|ui' --output-on-failure

echo "== Fuzzing"
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DBANDWELL_FUZZ=ON -DBANDWELL_WITH_UI=OFF -DBANDWELL_WITH_BENCH=OFF
cmake --build build-fuzz -j"$jobs" --target number_text_fuzzer solver_fuzzer
ctest --test-dir build-fuzz -L fuzz --output-on-failure
