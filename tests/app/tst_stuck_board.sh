#!/bin/sh
# The board's messages in the real game under a window manager (openbox on
# its own Xvfb), driven with real XTEST input (xdotool): presses that leave a
# numbered deal with no playable pair bring "no more moves", and Hint after it
# brings it again; each box is mapped and stays until Enter answers it. Also
# with Enter and the next press at once, with Enter held until it repeats
# (before and while the second box opens), with presses arriving while the
# box opens, and with Enter typed ahead as it opens, which must not answer
# it. With "lost", the presses play a deal down to one stack and the loss
# message comes first.
# Skips (77) when a tool is missing.
# Usage: tst_stuck_board.sh <velumi> <velumi_board_clicks> [stuck|lost]
set -u
velumi=$1
board_clicks=$2
ending=${3:-stuck}

. "$(dirname "$0")/x_session.sh"
require_tools Xvfb openbox xdotool xprop xwininfo
start_x_session

# The board view lies between the tool bar and the status bar; at the
# first-start size the window holds the menu bar, a 29-pixel tool bar, the
# 656 x 494 board at scale 1 and a 19-pixel status bar.
board_origin() {
    eval "$(xdotool getwindowgeometry --shell "$main")"
    [ "$WIDTH" -eq 656 ] || fail "the window is $WIDTH pixels wide, not 656: the board is scaled"
    menu_height=$((HEIGHT - 29 - 494 - 19))
    board_top=$((menu_height + 29))
}

# xdotool's arguments for every press of the line, in window coordinates.
press_commands() {
    sed -n 's/^click //p' "$work/clicks" | while read -r x y; do
        printf 'mousemove --window %s %s %s click 1 ' "$main" "$x" $((y + board_top))
    done
}

# The Hint button, first of the second tool bar; the first is 165 pixels wide.
click_hint_button() {
    printf 'mousemove --window %s %s %s click 1' "$main" $((165 + 12)) $((menu_height + 14))
}

# A box other than the main window and the windows given appears within 10 s,
# is mapped, and is still there 2 s later.
expect_waiting_box() {
    what=$1
    shift
    box=
    within 100 find_box "$@" || fail "$round: no $what box"
    box_shown "$box" || fail "$round: the $what box is not mapped"
    sleep 2
    box_shown "$box" || fail "$round: the $what box went away unanswered"
}

answer_box() {
    xdotool key Return
    within 50 box_gone "$1" || fail "$round: Enter did not answer the $2 box"
}

# Each search starts at the deal where it found its board, to stay quick
# (from deal 1 the stuck one takes seconds, minutes when instrumented).
first_message=no-moves
first_deal=47
if [ "$ending" = lost ]; then
    first_message=loss
    first_deal=646
fi
"$board_clicks" "$ending" 1 $first_deal >"$work/clicks" || fail "no deal for the $ending board"
deal=$(sed -n 's/^deal //p' "$work/clicks")

# First start writes the settings; every round then starts from the deal.
start_game
close_game

rounds="plain quick held repeating busy ahead"
# The loss takes a whole game of presses: the quick answers are the same as
# with the stuck board, so it runs the plain round and the ones where input
# comes as the box opens.
[ "$ending" = lost ] && rounds="plain busy ahead"
# The instrumented build starts the game ten times slower: it names fewer.
rounds=${VELUMI_STUCK_ROUNDS:-$rounds}
for round in $rounds; do
    start_game --deal "$deal"
    xdotool getwindowname "$main" | grep -q -x "Velumi — deal $deal" ||
        fail "$round: the game did not start with deal $deal"
    xdotool windowactivate --sync "$main"
    board_origin
    case $round in
    busy)
        # Presses go on while the box opens: the last pair's second press
        # comes twice more at once.
        last=$(press_commands | sed 's/.*\(mousemove\)/\1/')
        extra="$last $last"
        ;;
    ahead)
        # Enter typed ahead, before anyone could have read the box.
        extra="key Return sleep 0.05 key Return sleep 0.05 key Return"
        ;;
    *) extra= ;;
    esac
    # shellcheck disable=SC2046,SC2086
    xdotool $(press_commands) $extra
    expect_waiting_box "$first_message"
    first=$box
    case $round in
    quick)
        # Enter and the Hint button at once.
        xdotool key Return $(click_hint_button)
        within 50 box_gone "$first" || fail "$round: Enter did not answer the first box"
        ;;
    held)
        # Enter held until the keyboard repeats it; then Ctrl+H asks for a hint.
        xdotool keydown Return sleep 1 keyup Return
        within 50 box_gone "$first" || fail "$round: Enter did not answer the first box"
        xdotool key ctrl+h
        ;;
    repeating)
        # Enter held down answers the first box; its repeats must not answer
        # the second, which the Hint button opens while the key is down.
        xdotool keydown Return
        within 50 box_gone "$first" || fail "$round: Enter did not answer the first box"
        xdotool $(click_hint_button)
        expect_waiting_box "no-moves (Hint) under a held Enter" "$first"
        xdotool keyup Return
        ;;
    *)
        answer_box "$first" "$first_message"
        xdotool key ctrl+h
        ;;
    esac
    expect_waiting_box "no-moves (Hint)" "$first"
    answer_box "$box" "no-moves (Hint)"
    kill -0 "$app_pid" 2>/dev/null || fail "$round: the game ended"
    find_box "$first" && fail "$round: a box is still open after both were answered"
    close_game
done
echo "PASS"
