#!/usr/bin/env bash
# Builds the fuzz targets (clang-14, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs them side by side for a bounded time, each
# from its seeds and the corpus the last run left. A crash, a leak, a broken property
# or a timeout fails the run; libFuzzer leaves the input in <build>/artifacts/<target>/.
#
# Usage: fuzz/run.sh [--build DIR] [--seconds N] [--workers N] [TARGET...]
#   --build DIR    build directory (default build-fuzz)
#   --seconds N    time per target (default 60)
#   --workers N    parallel fuzzing processes per target (default 1)
#   TARGET[:N]     preferences, catalogue, audio (default: every one that is built),
#                  each with N workers of its own if given
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

build=build-fuzz
seconds=60
workers=1
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --workers) workers=$2; shift 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done

build=$(realpath -m "$build")

export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:check_initialization_order=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/.ci/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$root/.ci/sanitizers/ubsan.supp"

cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)"

if [ ${#targets[@]} -eq 0 ]; then
  for t in preferences catalogue audio; do
    [ -x "$build/bin/${t}_fuzzer" ] && targets+=("$t")
  done
fi

rm -rf "$build/seeds"
"$build/bin/quorvale_fuzz_seeds" "$build/seeds"

pids=()
names=()
for choice in "${targets[@]}"; do
  t=${choice%%:*}
  n=$workers
  [ "$choice" != "$t" ] && n=${choice#*:}
  names+=("$t:$n")
  mkdir -p "$build/corpus/$t" "$build/artifacts/$t" "$build/logs"
  args=(-max_total_time="$seconds" -timeout=25 -rss_limit_mb=4096 -print_final_stats=1
        -dict="$root/fuzz/$t.dict" -artifact_prefix="$build/artifacts/$t/")
  # Several workers are independent processes that share the corpus directory
  # (each reloads what the others add); each writes its own log.
  if [ "$n" -gt 1 ]; then args+=(-jobs="$n" -workers="$n"); fi
  # The bundled sounds (taken up to max_len, 64 KiB, which keeps them quick) are
  # seeds too, and the bundled template database.
  extra=()
  bundled="$build/share/quorvale/Quorvale.app"
  if [ "$t" = audio ]; then
    args+=(-max_len=65536)
    [ -d "$bundled" ] && extra+=("$bundled")
  fi
  if [ "$t" = preferences ] && [ -f "$bundled/pref.db" ]; then cp "$bundled/pref.db" "$build/seeds/$t/bundled-pref.db"; fi
  rm -rf "$build/logs/$t" && mkdir -p "$build/logs/$t"
  (cd "$build/logs/$t" && exec "$build/bin/${t}_fuzzer" "${args[@]}" "$build/corpus/$t" \
    "$build/seeds/$t" "${extra[@]}" >"main.log" 2>&1) &
  pids+=($!)
done

status=0
for i in "${!names[@]}"; do
  t=${names[$i]%%:*}
  n=${names[$i]#*:}
  if wait "${pids[$i]}"; then result=clean; else result=FAILED; status=1; fi
  # Each worker's last status line and its final statistics.
  runs=0
  for log in "$build/logs/$t"/*.log; do
    [ "$(basename "$log")" = main.log ] && [ "$n" -gt 1 ] && continue
    line=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
    [ -n "$line" ] || continue
    echo "  $t $(basename "$log" .log): $line"
    units=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}' | tail -1)
    runs=$((runs + ${units:-0}))
  done
  echo "$t: $result after ${seconds}s per worker, $n worker(s), $runs inputs run, corpus $(ls "$build/corpus/$t" | wc -l) inputs ($(du -sh "$build/corpus/$t" | cut -f1))"
  if [ "$result" = FAILED ]; then for log in "$build/logs/$t"/*.log; do tail -n 60 "$log"; done; fi
done
exit $status
