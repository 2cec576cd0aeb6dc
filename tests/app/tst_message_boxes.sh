#!/bin/sh
# Message boxes of the real game under a window manager (openbox on its own
# Xvfb), driven with real XTEST input (xdotool): a box raised while Scores is
# open is stacked above Scores, and a second box after one answered with Enter
# is mapped and stays until it is answered. A damaged score record makes each
# showing of Scores raise an error box. Skips (77) when a tool is missing.
# Usage: tst_message_boxes.sh <velumi>
set -u
velumi=$1

for tool in Xvfb openbox xdotool xprop sqlite3; do
    if ! command -v $tool >/dev/null 2>&1; then
        echo "$tool is not installed: skipped"
        exit 77
    fi
done

work=$(mktemp -d)
xvfb_pid=
wm_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    [ -f "$work/velumi.log" ] && cat "$work/velumi.log"
    exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
within() {
    limit=$1
    shift
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        [ $tries -le "$limit" ] || return 1
        sleep 0.1
    done
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
within 100 test -s "$work/display" || fail "Xvfb did not start"
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
within 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fail "openbox did not start"

mkdir "$work/config"
export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
store="$work/config/velumi/registry.sqlite3"

start_game() {
    "$velumi" >"$work/velumi.log" 2>&1 &
    app_pid=$!
    main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velumi — deal [0-9]+$' | head -n 1)
    [ -n "$main" ] || fail "the game window did not appear"
}

# The game's windows, bottom to top, as the window manager stacks them.
stacking() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g'
}

hex() {
    printf '0x%x' "$1"
}

# A shown window titled like the main window that is not the main window.
find_box() {
    for window in $(xdotool search --onlyvisible --name '^Velumi$' 2>/dev/null); do
        if [ "$window" != "$main" ]; then
            box=$window
            return 0
        fi
    done
    return 1
}

box_shown() {
    xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable"
}

# Game > View Scores, through the menu with the mouse and the keyboard.
open_scores() {
    xdotool windowactivate --sync "$main"
    xdotool mousemove --window "$main" 20 10 click 1
    sleep 0.3
    # View Scores is the fifth item of the Game menu.
    xdotool key Down Down Down Down Down Return
}

# First start: the store is made with its defaults; then a score record that
# cannot be read.
start_game
xdotool windowactivate --sync "$main" key alt+F4
within 100 sh -c "! kill -0 $app_pid 2>/dev/null" || fail "the game did not close"
wait "$app_pid"
app_pid=
sqlite3 "$store" "INSERT OR IGNORE INTO key(path) VALUES('Software\\velumi\\/scores/');
    INSERT OR REPLACE INTO value(key, name, type, data)
    VALUES('Software\\velumi\\/scores/', '1', 4, 7);" || fail "cannot damage the store"

start_game
for round in 1 2 3; do
    box=
    open_scores
    within 100 find_box || fail "round $round: no error box"
    scores=$(xdotool search --onlyvisible --name '^Velumi Scores$' | head -n 1)
    [ -n "$scores" ] || fail "round $round: Scores is not shown"
    order=$(stacking)
    box_place=$(echo "$order" | tr ' ' '\n' | grep -n -x "$(hex "$box")" | cut -d: -f1)
    scores_place=$(echo "$order" | tr ' ' '\n' | grep -n -x "$(hex "$scores")" | cut -d: -f1)
    [ -n "$box_place" ] && [ -n "$scores_place" ] && [ "$box_place" -gt "$scores_place" ] ||
        fail "round $round: the box is not above Scores (stacking $order)"
    # It waits for its answer.
    sleep 2
    box_shown "$box" || fail "round $round: the box went away unanswered"
    xdotool key Return
    within 50 sh -c "! xwininfo -id $box 2>/dev/null | grep -q IsViewable" ||
        fail "round $round: Enter did not answer the box"
    xdotool windowactivate --sync "$scores" key Escape
    within 50 sh -c "! xwininfo -id $scores | grep -q IsViewable" ||
        fail "round $round: Scores did not close"
done
kill -0 "$app_pid" 2>/dev/null || fail "the game ended"
echo "PASS"
