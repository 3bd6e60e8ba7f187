#!/usr/bin/env bash
# Builds a Release build in build-rel/ and runs the benchmarks: the headless turn in a copy of the
# game's data beside the bare cost of its log lines, a 10-plot save and load, and a full redraw;
# then the turn and the redraw on screen (Qt's offscreen platform). Extra arguments go to both
# benchmark programs (e.g. --benchmark_filter=Save). Repetitions of the benchmarks interleave, so
# that a figure and the one it is set against see the machine alike.
#   bash scripts/bench.sh [BENCHMARK ARGS...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-rel"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target brumo_bench brumo_qt_bench
for program in brumo_bench brumo_qt_bench; do
  "$build/bench/$program" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true "$@"
done
