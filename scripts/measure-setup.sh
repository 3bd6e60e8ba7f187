# Sourced by first-frame.sh and peak-memory.sh: builds the bare window (bench/bare_window) and the
# first-image library (bench/first_image) into a fresh folder, starts an Xvfb of its own there,
# and copies each game's program folder beside them, so that a game writes its log and settings
# in a copy. Takes the arguments that name folders as games (games: their copies, names: as given)
# and leaves the rest in numbers; sets work, bare, bare_sound. Ends what it started on exit.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export LC_ALL=C  # EPOCHREALTIME with a decimal point
work=$(mktemp -d -t brumo-measure.XXXXXX)
started=()
trap 'for p in "${started[@]}"; do kill -9 "$p" 2>/dev/null || true; done' EXIT

measure_setup() {
  games=() names=() numbers=()
  local argument
  for argument in "$@"; do
    if [ -d "$argument" ]; then
      [ -x "$argument/brumo" ] || { echo "no brumo in $argument" >&2; exit 1; }
      games+=("$work/game${#games[@]}") names+=("$argument")
      cp -r "$argument" "${games[-1]}"
    else
      numbers+=("$argument")
    fi
  done
  [ ${#games[@]} -gt 0 ] || { echo "no game folder given" >&2; exit 1; }
  cmake -S "$top/bench/bare_window" -B "$work/bare" -G Ninja -DCMAKE_BUILD_TYPE=Release >"$work/bare.log"
  cmake --build "$work/bare" >>"$work/bare.log"
  bare=$work/bare/brumo_bare_window
  bare_sound=$work/bare/brumo_bare_window_sound
  gcc -O2 -Wall -Wextra -shared -fPIC -o "$work/first_image.so" "$top/bench/first_image/first_image.c" -ldl

  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  started+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/xdg
  unset WAYLAND_DISPLAY
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  # Sound plays at a device's pace to nowhere, unless a device is named.
  export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
}

# Starts a program from a folder with the first-image library preloaded (THEN: exit or stop); the
# clock starts right before the exec. Sets pid.
start_to_first_image() {
  local then=$1 dir=$2; shift 2
  (cd "$dir" && LD_PRELOAD=$work/first_image.so FIRST_IMAGE_LOG=$work/first-image FIRST_IMAGE_THEN=$then \
     FIRST_IMAGE_START=$EPOCHREALTIME exec "$@" >/dev/null 2>&1) &
  pid=$!
  started+=("$pid")
}

# Prints "NAME min median max UNIT" of the numbers on standard input.
summarise() {
  sort -g | awk -v name="$1" -v unit="${2:-}" '{ v[NR] = $1 }
    END { if (NR == 0) { printf "%-34s no values\n", name; exit }
          m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%-34s min %9.3f  median %9.3f  max %9.3f %s (n=%d)\n", name, v[1], m, v[NR], unit, NR }'
}
