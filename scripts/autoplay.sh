#!/usr/bin/env bash
# Plays many whole games with random input under AddressSanitizer and UndefinedBehaviorSanitizer
# (an optimised build with both sanitizers in build-asan-opt/), in parallel processes; each game
# has fresh windows, and every fourth one is kept alive to year 50 with every gift placed. Prints
# each process's figures, then the endings of all games by cause, and the hangs, broken promises
# and sanitizer reports found; each of those ends its process with its game's seed (logs in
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
logs="$build/autoplay"
rm -rf "$logs"
mkdir -p "$logs"
per=$(((games + processes - 1) / processes))
pids=()
for ((p = 0; p < processes; ++p)); do
  seed=$((first + p * per))
  "$build/tools/autoplay/autoplay" "$per" "$seed" "$inputs" keep-alive >"$logs/$p.log" 2>&1 &
  pids+=($!)
done
failed=0
for ((p = 0; p < processes; ++p)); do
  status=0
  wait "${pids[$p]}" || status=$?
  [ $status -eq 0 ] || failed=$((failed + 1))
  echo "process $p (status $status): $(tail -1 "$logs/$p.log")"
done
echo "endings by cause:"
cat "$logs"/*.log | sed -n 's/^ending \(.*\): \([0-9]*\)$/\2 \1/p' |
  awk '{ n = $1; $1 = ""; sum[$0] += n } END { for (c in sum) printf "%8d %s\n", sum[c], c }' | sort -rn
echo "hangs: $(cat "$logs"/*.log | grep -c '^HANG:' || true)," \
  "broken promises: $(cat "$logs"/*.log | grep -c '^BROKEN:' || true)," \
  "sanitizer reports: $(cat "$logs"/*.log | grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:' || true)"
echo "$failed of $processes processes failed"
[ "$failed" -eq 0 ]
