#!/usr/bin/env bash
# Installs what is needed, builds Quorvale and runs the whole test suite twice:
# once as built for users, once with AddressSanitizer and UndefinedBehaviorSanitizer.
# Usage: scripts/test.sh [build-dir]   (the sanitizer build goes to <build-dir>-asan)
# QUORVALE_FUZZ_SECONDS=N also builds the fuzz targets (<build-dir>-fuzz) and runs
# each for N seconds. Every stage runs; the script fails if any of them failed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/install-deps.sh
build=${1:-build}
jobs=$(nproc)
failed=()

# The test presets name their own build directories, so the tests of a directory
# given here run with the same options spelled out.
# The tests that play through a private sound server (label "sound") run one at a
# time after the others: each records real time, and a machine loaded by a dozen
# other tests can starve a stream that the program keeps fed on a quiet one.
run_tests() {
  local status=0
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" -j "$jobs" --output-on-failure --no-tests=error \
    -LE 'soak|sound' "${@:2}" || status=1
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure --no-tests=error \
    -L sound "${@:2}" || status=1
  return $status
}

cmake --preset default -B "$build"
cmake --build "$build" -j "$jobs"
run_tests "$build" || failed+=("tests")

# The same options as the "asan" build and test presets. Qt, GStreamer and
# PulseAudio are not built with the sanitizers; what they leak inside themselves is
# suppressed in lsan.supp, entry by entry, and every leak of the project's own code
# still fails. Full stacks (no fast unwinding) let those entries match exactly.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:halt_on_error=1:fast_unwind_on_malloc=0"
export LSAN_OPTIONS="suppressions=$root/.ci/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$root/.ci/sanitizers/ubsan.supp"
cmake --preset asan -B "$build-asan"
cmake --build "$build-asan" -j "$jobs"
run_tests "$build-asan" || failed+=("tests with sanitizers")

if [ -n "${QUORVALE_FUZZ_SECONDS:-}" ]; then
  bash fuzz/run.sh --build "$build-fuzz" --seconds "$QUORVALE_FUZZ_SECONDS" || failed+=("fuzzing")
fi

if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]}" >&2
  exit 1
fi
echo "All passed."
