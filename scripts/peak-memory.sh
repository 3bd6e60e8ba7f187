#!/usr/bin/env bash
# Peak resident memory (VmHWM) of the game against the bare Qt 6 window of bench/bare_window,
# side by side in one run, under an Xvfb of its own, in three rows:
#   - at the first image each sends to the X server (stopped there by bench/first_image);
#   - with the spoken intro sounding, SOUND_SECONDS after it started (the log's "Puštěn mluvený
#     záznam intra"), against the bare window playing the same wave through SDL2_mixer for as long;
#   - in a game after QUARTERS quarters (a new game on the first map, played with xdotool),
#     against the same bare window with its sound.
# Sound goes to SDL's dummy device (at a device's pace, to nowhere) unless SDL_AUDIODRIVER names
# another. Several game folders (two versions, say) take their turns in the same run.
#   bash scripts/peak-memory.sh GAME_DIR... [RUNS=5] [SOUND_SECONDS=5] [QUARTERS=4]
set -euo pipefail
source "$(dirname "$0")/measure-setup.sh"
measure_setup "$@"
runs=${numbers[0]:-5}; sound_seconds=${numbers[1]:-5}; quarters=${numbers[2]:-4}
intro=${games[0]}/Animace/Intro.wav

peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }
# A row's value, or "-" when the program did not get there.
value() { local got; got=$("$@") || true; echo "${got:--}"; }
end() { kill -9 "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }
# Waits until a command succeeds, for at most the given seconds.
wait_for() {
  local seconds=$1; shift
  for _ in $(seq $((seconds * 20))); do "$@" && return 0; sleep 0.05; done
  echo "gave up waiting for: $*" >&2
  return 1
}
stopped() { [ "$(awk '/^State:/ { print $2 }' "/proc/$1/status" 2>/dev/null)" = T ]; }
in_log() { grep -qa "$1" "$game/Brumo.log" 2>/dev/null; }
count_in_log() { [ "$(grep -ac "$1" "$game/Brumo.log" 2>/dev/null)" -ge "$2" ]; }

at_first_image() {
  start_to_first_image stop "$1" "${@:2}"
  wait_for 30 stopped "$pid" && peak_kib "$pid"
  end "$pid"
}

fresh_game() { rm -rf "$game/Brumo.log" "$game/config.sav" "$game/Save"; }
start_game() {
  fresh_game
  (cd "$game" && exec "$exe" >/dev/null 2>&1) &
  pid=$!; started+=("$pid")
}

game_with_intro() {
  start_game
  wait_for 60 in_log "mluven" && sleep "$sound_seconds" && peak_kib "$pid"
  end "$pid"
}
bare_with_intro() {
  (cd "$work" && exec "$bare_sound" "$intro" >"$work/bare-sound.out" 2>&1) &
  pid=$!; started+=("$pid")
  wait_for 30 grep -qs playing "$work/bare-sound.out" && sleep "$sound_seconds" && peak_kib "$pid"
  end "$pid"
}

# The game's largest window: the main one.
main_window() {
  local best="" area=0 w size
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    size=$(xdotool getwindowgeometry "$w" 2>/dev/null | grep -o '[0-9]*x[0-9]*') || continue
    if [ $((${size%x*} * ${size#*x})) -gt "$area" ]; then area=$((${size%x*} * ${size#*x})) best=$w; fi
  done
  echo "$best"
}
click() { xdotool mousemove --window "$(main_window)" "$1" "$2" click 1; sleep 0.5; }
game_after_quarters() {
  start_game
  wait_for 30 in_log "logo"
  click 300 300                     # past the logos to the menu
  wait_for 10 in_log "menu"
  click 648 24                      # "Nová hra"
  click 648 296                     # the first map
  click 300 200                     # the game on it
  # The character as offered: Return, once its window has the focus.
  wait_for 10 in_log "Formul.* 2 nastaven"
  for _ in $(seq 40); do in_log "Potvrzen v" && break; xdotool key Return; sleep 0.25; done
  # The house and the four starting buildings, tile by tile over the map until all five stand;
  # Return answers the box of a tile that takes none.
  for y in 48 112 176 240 304 368; do
    for x in 48 112 176 240 304 368 432; do
      count_in_log "Postaven[a ]" 5 && break 2
      click $x $y; xdotool key Return; sleep 0.2
    done
  done
  for quarter in $(seq "$quarters"); do
    xdotool key F4
    # Each box and the newspaper of the quarter closes on Return.
    for _ in $(seq 120); do count_in_log "KONEC Z" "$quarter" && break; xdotool key Return; sleep 0.25; done
  done
  count_in_log "KONEC Z" "$quarters" && peak_kib "$pid"
  end "$pid"
}

# Each game in turn with a bare window of its own, run after run.
each_game() {
  local run index
  for run in $(seq "$runs"); do
    for index in "${!games[@]}"; do
      game=${games[index]} exe=${games[index]}/brumo
      echo "$(value "$1") $(value "$2")" >>"$work/$3$index"
    done
  done
}
first_images() { at_first_image "$game" "$exe"; }
bare_first_image() { at_first_image "$work" "$bare"; }
with_sound() { echo "$(value game_with_intro) $(value game_after_quarters)"; }
each_game first_images bare_first_image first
# A window manager gives each new box the focus, so that Return answers it; started only now,
# as the first images are taken without one, as in first-frame.sh.
openbox >"$work/openbox.log" 2>&1 & started+=($!)
sleep 1
each_game with_sound bare_with_intro later

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "peak resident memory, MiB"
for index in "${!games[@]}"; do
  # game at first image, bare window at first image, game with the intro, after the quarters,
  # bare window with the wave
  paste -d' ' "$work/first$index" "$work/later$index" >"$work/peaks$index"
  column() { awk -v c="$1" '$c != "-" { print $c / 1024 }' "$work/peaks$index"; }
  ratio() { awk -v a="$1" -v b="$2" '$a != "-" && $b != "-" { print $a / $b }' "$work/peaks$index"; }
  echo "${names[index]}:"
  column 1 | summarise "  game at first image" MiB
  column 2 | summarise "  bare window at first image" MiB
  ratio 1 2 | summarise "  ratio at first image"
  column 3 | summarise "  game, intro sounding" MiB
  column 5 | summarise "  bare window, same wave sounding" MiB
  ratio 3 5 | summarise "  ratio with sound"
  column 4 | summarise "  game after $quarters quarters" MiB
  ratio 4 5 | summarise "  ratio to bare window with sound"
done
