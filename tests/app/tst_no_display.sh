#!/bin/sh
# Starts the real game where no display can be had: it must say so in one
# line on stderr and end with status 1, not abort.
# Usage: tst_no_display.sh <velumi>
set -u
velumi=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check() {
    what=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$@" \
        "$velumi" >"$work/out" 2>"$work/err" </dev/null
    status=$?
    lines=$(wc -l <"$work/err")
    if [ $status -ne 1 ] || [ "$lines" -ne 1 ] || [ -s "$work/out" ]; then
        echo "FAIL ($what): status $status, $lines lines on stderr:"
        cat "$work/err" "$work/out"
        exit 1
    fi
    echo "$what: $(cat "$work/err")"
}

check "no DISPLAY"
check "a display no server answers" DISPLAY=:9876
[ ! -e "$work/config/velumi" ] || { echo "FAIL: the settings were touched"; exit 1; }
echo "PASS"
