#!/bin/sh
# Starts the real game where its platform cannot start: it must give Qt's
# reason in one line on stderr and end with status 1, not abort. A fatal
# error after that is shown in a box and also written to stderr.
# Usage: tst_no_display.sh <velumi>
set -u
velumi=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# check WHAT REASON [VAR=value ...] [-- velumi arguments]
check() {
    what=$1 reason=$2
    shift 2
    arguments=""
    while [ $# -gt 0 ]; do
        case "$1" in
            --) shift; arguments="$*"; break ;;
            *) set_env="${set_env:-} $1"; shift ;;
        esac
    done
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb ${set_env:-} \
        "$velumi" $arguments >"$work/out" 2>"$work/err" </dev/null
    status=$?
    set_env=""
    lines=$(wc -l <"$work/err")
    if [ $status -ne 1 ] || [ "$lines" -ne 1 ] || [ -s "$work/out" ]; then
        echo "FAIL ($what): status $status, $lines lines on stderr:"
        cat "$work/err" "$work/out"
        exit 1
    fi
    if ! grep -q "^velumi: cannot start: .*$reason" "$work/err"; then
        echo "FAIL ($what): Qt's reason '$reason' is not given: $(cat "$work/err")"
        exit 1
    fi
    echo "$what: $(cat "$work/err")"
}

check "no DISPLAY" "could not connect to display"
check "a display no server answers" "could not connect to display :9876" DISPLAY=:9876
check "a platform that does not exist" 'Could not find the Qt platform plugin "nowhere"' -- -platform nowhere
[ ! -e "$work/config/velumi" ] || { echo "FAIL: the settings were touched"; exit 1; }

# Settings that cannot be stored: the game starts, its error box waits
# off-screen for an answer, while standard error has the error already.
: >"$work/not-a-folder"
XDG_CONFIG_HOME="$work/not-a-folder" "$velumi" -platform offscreen >"$work/out" 2>"$work/err" </dev/null &
game=$!
tries=0
until grep -q "^velumi: The settings and scores cannot be saved" "$work/err" || [ $tries -ge 200 ]; do
    kill -0 $game 2>/dev/null || break
    sleep 0.1
    tries=$((tries + 1))
done
kill $game 2>/dev/null
wait $game 2>/dev/null
if ! grep -q "^velumi: The settings and scores cannot be saved" "$work/err"; then
    echo "FAIL: the start-up error is not on standard error:"
    cat "$work/err"
    exit 1
fi
echo "settings that cannot be stored: $(grep -A1 '^velumi:' "$work/err" | tr '\n' ' ')"
echo "PASS"
