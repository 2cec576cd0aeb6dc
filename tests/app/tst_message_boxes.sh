#!/bin/sh
# Message boxes of the real game under a window manager (openbox on its own
# Xvfb), driven with real XTEST input (xdotool): a box raised while Scores is
# open is stacked above Scores, and a second box after one answered with Enter
# is mapped and stays until it is answered. A damaged score record makes each
# showing of Scores raise an error box. Skips (77) when a tool is missing.
# Usage: tst_message_boxes.sh <velumi>
set -u
velumi=$1

. "$(dirname "$0")/x_session.sh"
require_tools Xvfb openbox xdotool xprop xwininfo sqlite3
start_x_session

# The game's windows, bottom to top, as the window manager stacks them.
stacking() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g'
}

hex() {
    printf '0x%x' "$1"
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
close_game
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
    within 50 box_gone "$box" || fail "round $round: Enter did not answer the box"
    xdotool windowactivate --sync "$scores" key Escape
    within 50 sh -c "! xwininfo -id $scores | grep -q IsViewable" ||
        fail "round $round: Scores did not close"
done
kill -0 "$app_pid" 2>/dev/null || fail "the game ended"
echo "PASS"
