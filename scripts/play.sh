#!/usr/bin/env bash
# Installs what is missing, builds the game with its data into build/game and starts it there.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRUMO_BENCHMARKS=OFF
cmake --build "$top/build" --target brumo
cd "$top/build/game"
exec ./brumo
