#!/bin/sh
# Measures the real game's start-up under a private X server: the time from
# process start to the first painted board, and the peak resident memory,
# beside the same figures of a bare Qt window with a menu, a tool bar and a
# 656 x 494 image (bench/bare_window), the floor the game is compared with.
# Run 1 is a first start (empty settings folder); the later runs reuse it.
# Usage: bench/measure_startup.sh [build-dir] [runs]   (`make bench` builds all it needs)
set -u
build=${1:-build}
runs=${2:-5}
velumi=$build/app/velumi
probe=$build/tests/app/velumi_x11_probe
bare=$build/bench/bare_window/bare_window
for program in "$velumi" "$probe" "$bare" /usr/bin/time; do
    [ -x "$program" ] || { echo "missing $program (build the velumi_benches target)"; exit 1; }
done
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed"; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
until [ -s "$work/display" ]; do sleep 0.05; done
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
mkdir "$work/config"

# Starts one program, waits for its painted image, closes it; prints
# "<ms to first paint> <peak RSS kB> <CPU s>".
measure() {
    start=$(date +%s%N)
    XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb \
        /usr/bin/time -v -o "$work/time" "$1" >/dev/null 2>&1 &
    app_pid=$!
    "$probe" wait || return 1
    painted=$(date +%s%N)
    "$probe" close
    wait "$app_pid"
    rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
    cpu=$(sed -n -e 's/.*User time (seconds): //p' -e 's/.*System time (seconds): //p' "$work/time" |
        awk '{ sum += $1 } END { printf "%.2f", sum }')
    echo "$(((painted - start) / 1000000)) $rss $cpu"
}

run=1
while [ $run -le "$runs" ]; do
    game=$(measure "$velumi") || { echo "run $run: the board was never painted"; exit 1; }
    bare_figures=$(measure "$bare") || { echo "run $run: the bare window was never painted"; exit 1; }
    set -- $game
    game_ms=$1 game_rss=$2 game_cpu=$3
    set -- $bare_figures
    bare_ms=$1 bare_rss=$2
    ratio=$(awk -v g="$game_rss" -v b="$bare_rss" 'BEGIN { printf "%.2f", g / b }')
    echo "run $run: first painted board after ${game_ms} ms, peak RSS ${game_rss} kB," \
        "CPU ${game_cpu} s in the whole run; bare window ${bare_ms} ms, ${bare_rss} kB;" \
        "game/bare peak RSS ${ratio}"
    run=$((run + 1))
done
