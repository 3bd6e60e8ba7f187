#!/usr/bin/env bash
# Start-up of the game against the bare Qt 6 window of bench/bare_window, side by side in one
# run: the milliseconds from the exec to the first image each sends to the X server (the
# library of bench/first_image ends the program there), a game and the bare window in turn,
# pair by pair, after two pairs to warm up, under an Xvfb of its own. Prints min, median and max
# of each and of the ratio game / bare window pair by pair. Several game folders (two versions,
# say) take their turns in the same run, each paired with a bare window of its own.
#   bash scripts/first-frame.sh GAME_DIR... [PAIRS=20]
set -euo pipefail
source "$(dirname "$0")/measure-setup.sh"
measure_setup "$@"
pairs=${numbers[0]:-20}

# Milliseconds to the first image of a program started from a folder; empty when it shows none.
first_image_ms() {
  local dir=$1; shift
  : >"$work/first-image"
  start_to_first_image exit "$dir" "$@"
  for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -9 "$pid" 2>/dev/null || true  # none within 30 s
  wait "$pid" 2>/dev/null || true
  cat "$work/first-image"
}

for round in $(seq $((pairs + 2))); do
  for index in "${!games[@]}"; do
    game_ms=$(first_image_ms "${games[index]}" "${games[index]}/brumo")
    bare_ms=$(first_image_ms "$work" "$bare")
    [ "$round" -le 2 ] || [ -z "$game_ms" ] || [ -z "$bare_ms" ] || echo "$game_ms $bare_ms" >>"$work/pairs$index"
  done
done
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "first image, ms since exec"
for index in "${!games[@]}"; do
  echo "${names[index]}:"
  awk '{ print $1 }' "$work/pairs$index" | summarise "  game" ms
  awk '{ print $2 }' "$work/pairs$index" | summarise "  bare window" ms
  awk '{ print $1 / $2 }' "$work/pairs$index" | summarise "  game / bare window, pair by pair"
done
