#!/bin/sh
# Measures the real game's start-up under a private X server: the time from
# process start to the first painted board, and the peak resident memory.
# Run 1 is a first start (empty settings folder); the later runs reuse it.
# Usage: bench/measure_startup.sh [build-dir] [runs]
set -u
build=${1:-build}
runs=${2:-5}
velumi=$build/app/velumi
probe=$build/tests/app/velumi_x11_probe
for program in "$velumi" "$probe" /usr/bin/time; do
    [ -x "$program" ] || { echo "missing $program (build the velumi and velumi_x11_probe targets)"; exit 1; }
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

run=1
while [ $run -le "$runs" ]; do
    start=$(date +%s%N)
    XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb \
        /usr/bin/time -v -o "$work/time.$run" "$velumi" >/dev/null 2>&1 &
    app_pid=$!
    "$probe" wait || { echo "run $run: the board was never painted"; exit 1; }
    painted=$(date +%s%N)
    "$probe" close
    wait "$app_pid"
    rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.$run")
    cpu=$(sed -n -e 's/.*User time (seconds): //p' -e 's/.*System time (seconds): //p' "$work/time.$run" |
        awk '{ sum += $1 } END { printf "%.2f", sum }')
    echo "run $run: first painted board after $(((painted - start) / 1000000)) ms," \
        "peak RSS ${rss} kB, CPU ${cpu} s in the whole run"
    run=$((run + 1))
done
