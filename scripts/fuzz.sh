#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/targets/ with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (in build-fuzz/) and runs them side by side, each for the given
# number of seconds, from the seeds of fuzz/corpus/<target>/ (scripts/fuzz-coverage.sh then
# shows what the inputs found reach). New inputs collect in build-fuzz/corpus/<target>/, inputs that break a target
# in build-fuzz/crashes/<target>/ (keep each in fuzz/corpus/<target>/ once it is mended, so the
# test suite replays it). The last lines give each target's executed inputs and crashes.
# Usage: scripts/fuzz.sh [seconds=60] [target...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
if ! command -v clang++ >/dev/null; then
  echo "clang++ is needed for fuzzing (Debian: apt-get install clang)" >&2
  exit 1
fi
build="$top/build-fuzz"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DBRUMO_FUZZ=ON -DBRUMO_WITH_QT=OFF -DBRUMO_BENCHMARKS=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$top"/fuzz/targets/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target" "$build/crashes/$target" "$build/logs"
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -detect_leaks=0 \
    -artifact_prefix="$build/crashes/$target/" "$build/corpus/$target" "$top/fuzz/corpus/$target" \
    >"$build/logs/$target.log" 2>&1 &
done
wait

for target in "${targets[@]}"; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$target.log" | grep -o '[0-9]*$' || echo "?")
  crashes=$(find "$build/crashes/$target" -type f | wc -l)
  echo "$target: $runs inputs in ${seconds}s, $crashes breaking inputs (log: build-fuzz/logs/$target.log)"
  total=$((${total:-0} + crashes))
done
[ "${total:-0}" -eq 0 ]
