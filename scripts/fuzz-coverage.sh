#!/usr/bin/env bash
# Replays a fuzz target's inputs (the ones scripts/fuzz.sh found in build-fuzz/corpus/<target>/
# and the kept corpus of fuzz/corpus/<target>/) in a clang build with source-based coverage
# (build-cov/), and prints the coverage of the functions that an accepted input must reach:
# regions, lines and branches of each, and the whole files they are in.
# Usage: scripts/fuzz-coverage.sh target [input folder...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: scripts/fuzz-coverage.sh target [input folder...]}
shift
inputs=("$@")
if [ ${#inputs[@]} -eq 0 ]; then
  inputs=("$top/fuzz/corpus/$target")
  [ -d "$top/build-fuzz/corpus/$target" ] && inputs+=("$top/build-fuzz/corpus/$target")
fi
case "$target" in
  position) files=(src/state/files/position.cpp src/turn/frame/quarter_turn.cpp)
            functions='SaveGameToSlot|TakeOver|LoadGameFromSlot|RunQuarterTurn' ;;
  plot_map) files=(src/state/land/map_file.cpp) functions='ReadMapBytes|LoadMapFile|SaveMapFile' ;;
  text_data) files=(src/ui/second_window/newspaper_page.cpp src/ui/second_window/settings_page.cpp src/ui/main_window/screen_stages.cpp)
             functions='ListBox1Click|ListBox2Click|Button2Click|StartIntroStage|ScrollIntroStage|A4Execute|Button6Click' ;;
  config) files=(src/state/config.cpp) functions='LoadConfig|SaveConfig' ;;
  *) echo "unknown target $target" >&2; exit 1 ;;
esac
build="$top/build-cov"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DBRUMO_WITH_QT=OFF \
  -DBRUMO_BENCHMARKS=OFF "-DCMAKE_CXX_FLAGS=-fprofile-instr-generate -fcoverage-mapping" \
  "-DCMAKE_EXE_LINKER_FLAGS=-fprofile-instr-generate" >/dev/null
cmake --build "$build" --target "replay_$target" >/dev/null
profile="$build/$target"
rm -f "$profile.profraw"
LLVM_PROFILE_FILE="$profile.profraw" "$build/fuzz/replay_$target" "${inputs[@]}"
llvm-profdata merge -sparse "$profile.profraw" -o "$profile.profdata"
cd "$top"
# One line per function: regions, lines and branches covered of all.
llvm-cov report -show-functions "$build/fuzz/replay_$target" -instr-profile="$profile.profdata" "${files[@]}" |
  grep -E "$functions" | grep -vE "lambda|__invoke|_M_" |
  while read -r name regions rmiss _ lines lmiss _ branches bmiss _; do
    printf '%-28s regions %4d/%-4d lines %4d/%-4d branches %4d/%d\n' "$(c++filt -p "${name#*:}" | sed 's/.*:://')" \
      $((regions - rmiss)) "$regions" $((lines - lmiss)) "$lines" $((branches - bmiss)) "$branches"
  done
llvm-cov report "$build/fuzz/replay_$target" -instr-profile="$profile.profdata" "${files[@]}" | grep -vE "^-+$"
if [ "$target" = position ]; then
  echo "the whole quarter turn (src/turn/):"
  llvm-cov report "$build/fuzz/replay_$target" -instr-profile="$profile.profdata" src/turn | tail -n 1
fi
