#!/usr/bin/env bash
# Plays many whole games with random input under AddressSanitizer and UndefinedBehaviorSanitizer
# (an optimised build with both sanitizers in build-asan-opt/), in parallel processes; every second
# game is kept alive to year 50 with every gift placed. Prints each process's figures; a broken
# promise or a sanitizer report ends that process with its game's seed (logs in
# build-asan-opt/autoplay/).
# Usage: scripts/autoplay.sh [games=100] [processes=8] [first seed=1] [inputs per quarter=6]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
games=${1:-100}
processes=${2:-8}
first=${3:-1}
inputs=${4:-6}
build="$top/build-asan-opt"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRUMO_SANITIZE=ON -DBRUMO_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target autoplay
mkdir -p "$build/autoplay"
per=$(((games + processes - 1) / processes))
pids=()
for ((p = 0; p < processes; ++p)); do
  seed=$((first + p * per))
  "$build/tools/autoplay/autoplay" "$per" "$seed" "$inputs" keep-alive >"$build/autoplay/$p.log" 2>&1 &
  pids+=($!)
done
failed=0
for ((p = 0; p < processes; ++p)); do
  status=0
  wait "${pids[$p]}" || status=$?
  [ $status -eq 0 ] || failed=$((failed + 1))
  echo "process $p (status $status): $(tail -1 "$build/autoplay/$p.log")"
done
echo "$failed of $processes processes failed"
[ "$failed" -eq 0 ]
