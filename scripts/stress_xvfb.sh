#!/usr/bin/env bash
# Plays the program under Xvfb with random keys (F1..F8, Enter, Escape, Tab, space) and random
# left and right clicks for the given time, as fast as xdotool sends them, keys and clicks
# queuing behind the turn's boxes. The program must stay alive: a quit of its own (logged
# "UKONČENA APLIKACE" or a clean exit) starts it again, anything else ends the run with its
# status. At the end every line of its log must be whole ("HH:MM:SS: text" or empty).
# Usage: scripts/stress_xvfb.sh [seconds=300] [game folder=build-test/game]
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
source_game=${2:-$top/build-test/game}
work=$(mktemp -d /tmp/brumo-stress-XXXXXX)
cp -r "$source_game" "$work/game"
mkdir -p "$work/game/Save/Workdir"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $game_pid $xvfb 2>/dev/null; wait 2>/dev/null' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
sleep 1

# The program's largest visible window: the main one (the second window and the boxes are smaller).
main_window() {
  local best="" area=0 w geometry
  for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
    geometry=$(xdotool getwindowgeometry "$w" 2>/dev/null | grep -o '[0-9]*x[0-9]*')
    [ -n "$geometry" ] || continue
    if [ $((${geometry%x*} * ${geometry#*x})) -gt $area ]; then area=$((${geometry%x*} * ${geometry#*x})) best=$w; fi
  done
  echo "$best"
}
# A left click at a point of the main window.
click() { xdotool mousemove --window "$(main_window)" "$1" "$2" click 1 2>/dev/null; sleep 0.3; }

# Past the logos and the intro into a new game on the first map, the character confirmed and the
# five starting buildings placed, so that the random input meets a running game.
opening() {
  click 300 300
  click 300 300
  click 648 24
  click 648 296
  click 300 200
  sleep 1
  xdotool key Return 2>/dev/null
  sleep 0.5
  for spot in "80 80" "200 80" "320 80" "80 240" "320 240"; do click $spot; done
}

start_game() {
  (cd "$work/game" && exec ./brumo >>"$work/game.out" 2>&1) &
  game_pid=$!
  sleep 2
  opening
}

keys=(F1 F2 F3 F4 F4 F4 F5 F6 F7 F8 Return Return Escape Tab space)
inputs=0 restarts=0
start_game
deadline=$((SECONDS + seconds))
while [ $SECONDS -lt $deadline ]; do
  if ! kill -0 "$game_pid" 2>/dev/null; then
    wait "$game_pid"
    status=$?
    if [ $status -ne 0 ] && ! tail -5 "$work/game/Brumo.log" | iconv -f cp1250 -t utf-8 | grep -q "UKONČENA APLIKACE"; then
      echo "the program ended with status $status after $inputs inputs (folder $work)"
      exit 1
    fi
    restarts=$((restarts + 1))
    start_game
  fi
  case $((RANDOM % 3)) in
    0) xdotool key --clearmodifiers "${keys[$((RANDOM % ${#keys[@]}))]}" 2>/dev/null ;;
    1) xdotool mousemove --window "$(main_window)" $((RANDOM % 800)) $((RANDOM % 600)) click 1 2>/dev/null ;;
    2) xdotool mousemove $((RANDOM % 1024)) $((RANDOM % 768)) click $((RANDOM % 4 == 0 ? 3 : 1)) 2>/dev/null ;;
  esac
  inputs=$((inputs + 1))
  if [ $((inputs % 400)) -eq 0 ]; then opening; fi
done
alive=no
kill -0 "$game_pid" 2>/dev/null && alive=yes
kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null
broken=$(iconv -f cp1250 -t utf-8 "$work/game/Brumo.log" | tr -d '\r' | grep -cvE '^$|^[0-9]{2}:[0-9]{2}:[0-9]{2}: |^Zápis aplikace|^-+$')
lines=$(wc -l <"$work/game/Brumo.log")
quarters=$(iconv -f cp1250 -t utf-8 "$work/game/Brumo.log" | grep -c "ROK: ")
echo "$seconds s, $inputs inputs, $restarts quits of its own, $quarters quarters played, alive at the end: $alive, log $lines lines, $broken not whole"
[ -n "${KEEP:-}" ] && echo "kept: $work" || rm -rf "$work"
[ "$alive" = yes ] && [ "$broken" -eq 0 ]
