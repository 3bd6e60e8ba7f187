#!/usr/bin/env bash
# Peak resident memory of the game against a bare Qt 6 widgets window of the same size, side by
# side in one run: at the first image each sends to the X server, and for the game also after it
# has run for SECONDS (by default 16: the two logos and the start of the spoken intro, its first
# sound). Uses the bare window and the first-image shim of the
# first-frame measurement (PERF_DIR, by default ../shared/perf beside the project).
#   peak-memory.sh GAME_DIR [RUNS] [SECONDS]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
perf=${PERF_DIR:-$top/../shared/perf}
game=$(cd "$1" && pwd); runs=${2:-5}; seconds=${3:-16}
work=$(mktemp -d -t peak-memory.XXXXXX)
cmake -S "$perf/bare-qt" -B "$work/bare" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/bare" >/dev/null
gcc -O2 -shared -fPIC -o "$work/ff_shim.so" "$perf/ff_shim.c" -ldl
gcc -O2 -o "$work/ff_launch" "$perf/ff_launch.c"
bare=$(find "$work/bare" -maxdepth 1 -type f -perm -u+x -name 'bare*' | head -n 1)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 & xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display") XDG_RUNTIME_DIR=$work/xdg SDL_AUDIODRIVER=dummy
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
cp -r "$game" "$work/game"
exe=$(find "$work/game" -maxdepth 1 -type f -perm -u+x | head -n 1)

# Peak resident KiB of a program stopped at its first image (the shim stops it there).
peak_at_first_image() {
  local dir=$1; shift
  (cd "$dir" && exec env FF_OUT=/dev/null FF_EXIT=stop "$work/ff_launch" "$@" >/dev/null 2>&1) & local pid=$!
  for _ in $(seq 200); do
    [ "$(awk '/^State:/ {print $2}' /proc/$pid/status 2>/dev/null)" = T ] && break; sleep 0.05
  done
  awk '/^VmHWM:/ {print $2}' /proc/$pid/status; kill -9 $pid 2>/dev/null; wait $pid 2>/dev/null || true
}
# Peak resident KiB of the game after it has run for the given seconds.
peak_while_running() {
  (cd "$work/game" && exec "$exe" >/dev/null 2>&1) & local pid=$!
  sleep "$seconds"
  awk '/^VmHWM:/ {print $2}' /proc/$pid/status; kill -9 $pid 2>/dev/null; wait $pid 2>/dev/null || true
}
for _ in $(seq "$runs"); do
  echo "$(peak_at_first_image "$work/game" "$exe") $(peak_while_running) $(peak_at_first_image "$work" "$bare")"
done >"$work/peaks"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$work/peaks" <<'PY'
import statistics, sys
rows = [list(map(int, l.split())) for l in open(sys.argv[1]) if len(l.split()) == 3]
def show(name, values, unit):
    print(f"{name:28s} min {min(values):8.2f}  median {statistics.median(values):8.2f}  max {max(values):8.2f} {unit}")
show("game at first image", [r[0] / 1024 for r in rows], "MiB")
show("game running", [r[1] / 1024 for r in rows], "MiB")
show("bare window", [r[2] / 1024 for r in rows], "MiB")
show("ratio first image / bare", [r[0] / r[2] for r in rows], "")
show("ratio running / bare", [r[1] / r[2] for r in rows], "")
PY
