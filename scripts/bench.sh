#!/usr/bin/env bash
# Builds a Release build in build-rel/ and runs the benchmarks: the headless turn in a copy of the
# game's data beside the bare cost of its log lines, a 10-plot save and load, and a full redraw.
# Extra arguments go to the benchmark program (e.g. --benchmark_filter=Save).
#   bash scripts/bench.sh [BENCHMARK ARGS...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-rel"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target brumo_bench
"$build/bench/brumo_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
