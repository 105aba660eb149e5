#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Bandwell and runs every test:
#   1. the normal build: model and window suites, the model suite under
#      Valgrind memcheck, the installed tree and the Debian package;
#   2. a build with AddressSanitizer and UndefinedBehaviorSanitizer: the
#      model and window suites again;
#   3. a clang build that fuzzes the number texts and the intake, the
#      drift-diffusion solver and the command line, each for a bounded time.
# Every build treats a compiler warning as an error. Independent tests run
# side by side (ctest -j); each stage says how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

# Wall time of a stage, and the processor time its commands used (what the
# stage costs whatever else the machine runs; `times` counts the finished
# children of this shell).
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
read_cpu() {
  times >"$times_file"
  cpu=$(awk 'NR == 2 { split($1, u, "m"); split($2, s, "m"); printf "%d", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$times_file")
}
read_cpu
stage_start=$SECONDS
stage_cpu=$cpu
stage_done() {
  read_cpu
  echo "== $1: $((SECONDS - stage_start)) s, processor $((cpu - stage_cpu)) s (total $SECONDS s)"
  stage_start=$SECONDS
  stage_cpu=$cpu
}

bash scripts/setup.sh
stage_done "Set-up"

echo "== Normal build"
bash scripts/configure.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBANDWELL_WERROR=ON
cmake --build build -j"$jobs"
stage_done "Normal build"
ctest --test-dir build -j"$jobs" --output-on-failure
stage_done "Normal tests"

# Optimised for debugging (-Og): the build takes a third less time than at
# -O1, the tests a few seconds more. A lambda or pointer that outlives the
# stack frame it points into is found too (detect_stack_use_after_return).
# LeakSanitizer does not scan thread-local storage (use_tls=0): at exit its
# scan crashed ("Tracer caught signal 11") in a program that had loaded
# LAPACK, and with it libgfortran's thread-local block, while it ran. What
# only thread-local storage holds is the system libraries' (leaks.supp).
echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
bash scripts/configure.sh build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-Og -g1 -DNDEBUG" \
  -DBANDWELL_SANITIZE=ON -DBANDWELL_WITH_BENCH=OFF -DBANDWELL_WERROR=ON
cmake --build build-sanitize -j"$jobs"
stage_done "Sanitizer build"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:abort_on_error=0:halt_on_error=1 \
LSAN_OPTIONS=suppressions="$PWD/tests/sanitizers/leaks.supp":print_suppressions=0:use_tls=0 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
BANDWELL_TEST_TIME_SCALE=10 \
  ctest --test-dir build-sanitize -L 'model|ui' -j"$jobs" --output-on-failure
stage_done "Sanitizer tests"

# The command line's fuzzer runs it in-process, --export with its window:
# the window's libraries are built here too (only what the fuzzers link,
# not the program, its viewer or the suites).
echo "== Fuzzing"
bash scripts/configure.sh build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DBANDWELL_FUZZ=ON -DBANDWELL_WITH_UI=ON -DBANDWELL_WITH_BENCH=OFF \
  -DBANDWELL_WERROR=ON
cmake --build build-fuzz -j"$jobs" --target number_text_fuzzer solver_fuzzer command_line_fuzzer
stage_done "Fuzz build"
ctest --test-dir build-fuzz -L fuzz -j"$jobs" --output-on-failure
stage_done "Fuzzing"
