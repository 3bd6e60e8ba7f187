#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# BRUMO_SANITIZE=1 builds and runs it under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
build="$top/build-test"
sanitize=OFF
if [ "${BRUMO_SANITIZE:-0}" = 1 ]; then build="$top/build-asan"; sanitize=ON; fi
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRUMO_SANITIZE=$sanitize
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
