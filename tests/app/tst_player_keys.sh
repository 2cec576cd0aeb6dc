#!/bin/sh
# Keys as a player types them, in the real game under a window manager
# (openbox on its own Xvfb), with real XTEST input (xdotool):
# - letters spell romanisations only, however long the pauses between them,
#   and show in the status bar until they name a kana (Hint and Shuffle have
#   keys of their own);
# - text prompts (Play Deal, the export's file name) keep what is typed as
#   they open;
# - after a menu closed with Escape, the arrows and Escape are the board's;
# - the winner dialog is not answered by keys typed ahead or held, and keeps
#   the letters typed into it;
# - a held key acts once: Space on a tile, P, F11, Ctrl+H, and Y in the yes/no
#   box of Reset progress.
# Parts of the window are told apart by fingerprints of their pixels
# (velumi_x11_probe region). Skips (77) when a tool is missing.
# Usage: tst_player_keys.sh <velumi> <velumi_board_clicks> <velumi_x11_probe> [parts]
# (parts: some of "1 3 6 9 10", all by default)
set -u
velumi=$1
board_clicks=$2
probe=$3
parts=${4:-1 3 6 9 10}

. "$(dirname "$0")/x_session.sh"
require_tools Xvfb openbox xdotool xprop xwininfo sqlite3
start_x_session

# The status bar is the window's last 19 rows; its panels are 150 pixels
# wide, the typed letters' the last at the right. The board lies above it.
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$main")"
}
region() {
    "$probe" region "$main" "$@"
}
tiles_panel() { region 10 $((HEIGHT - 16)) 130 13; }
hints_panel() { region 170 $((HEIGHT - 16)) 120 13; }
typed_panel() { region $((WIDTH - 36)) $((HEIGHT - 16)) 32 13; }
board_area() { region 0 60 "$WIDTH" $((HEIGHT - 85)); }

# True when the fingerprint the command prints is (is_now) or is not
# (differs) the one given first.
is_now() {
    expected=$1
    shift
    [ "$("$@")" = "$expected" ]
}
differs() {
    ! is_now "$@"
}

# xdotool's arguments for presses first..last of the winning line.
press_commands() {
    sed -n 's/^click //p' "$work/clicks" | sed -n "$1,$2p" | while read -r x y; do
        printf 'mousemove --window %s %s %s click 1 ' "$main" "$x" $((y + HEIGHT - 19 - 494))
    done
}

full_screen() {
    xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN
}
not_full_screen() {
    ! full_screen
}

shown_named() {
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$window" ]
}

gone_named() {
    ! shown_named "$1"
}

stored_scores() {
    sqlite3 "$store" "SELECT count(*) FROM value WHERE key LIKE '%/scores/' AND name GLOB '[0-9]*'"
}

# Game > item n of the Game menu, opened with the mouse.
game_menu_item() {
    xdotool mousemove --window "$main" 20 10 click 1
    sleep 0.3
    keys=
    for _ in $(seq "$1"); do keys="$keys Down"; done
    # shellcheck disable=SC2086
    xdotool key $keys Return
}

# The search starts where it found a deal played to the end, to stay quick.
"$board_clicks" won 1 33 >"$work/clicks" || fail "no deal that can be won"
deal=$(sed -n 's/^deal //p' "$work/clicks")
presses=$(grep -c '^click ' "$work/clicks")
# The export lands in the folder the game starts in.
cd "$work" || fail "no work folder"
start_game
close_game

# 1. Letters and pauses.
part_1() {
start_game --deal "$deal"
xdotool windowactivate --sync "$main"
geometry
tiles0=$(tiles_panel)
hints0=$(hints_panel)
typed0=$(typed_panel)
# shellcheck disable=SC2046
xdotool $(press_commands 1 2)
within 50 differs "$tiles0" tiles_panel || fail "1: the first pair was not removed"
xdotool key s
within 20 differs "$typed0" typed_panel || fail "1: the s typed does not show"
sleep 1.2
xdotool key h i
within 20 is_now "$typed0" typed_panel || fail "1: shi did not resolve the letters typed"
xdotool key h
sleep 1.2
xdotool key e
xdotool key t s
within 20 differs "$typed0" typed_panel || fail "1: ts does not show"
xdotool key BackSpace Escape
within 20 is_now "$typed0" typed_panel || fail "1: Escape did not clear the letters typed"
sleep 1
is_now "$hints0" hints_panel || fail "1: a letter after a pause took a hint"
# Undo still has the pair: no shuffle lost it.
xdotool key ctrl+z
within 20 is_now "$tiles0" tiles_panel || fail "1: a letter after a pause shuffled the board"
xdotool key ctrl+h
within 20 differs "$hints0" hints_panel || fail "1: Ctrl+H took no hint"
hints1=$(hints_panel)
board=$(board_area)
xdotool key ctrl+shift+s
within 20 differs "$board" board_area || fail "1: Ctrl+Shift+S did not shuffle"
close_game
}

# 3. Text prompts keep what is typed as they open.
part_3() {
start_game --deal "$deal"
geometry
xdotool windowactivate --sync "$main"
# Typed the moment the prompt shows: the window manager gives it the keyboard
# as it maps it, so the keys reach it within its first moments.
game_menu_item 3
within 50 shown_named '^Play Deal$' || fail "3: Play Deal did not open"
xdotool key 1 2 3 4 5 6
sleep 1
xdotool key Return
within 50 shown_named '^Velumi — deal 123456$' ||
    fail "3: typed ahead, 123456 did not play deal 123456 ($(xdotool getwindowname "$main"))"
# View Scores, then Export, and the file name typed as the dialog opens.
game_menu_item 5
within 50 shown_named '^Velumi Scores$' || fail "3: Scores did not open"
scores=$window
xdotool mousemove --window "$scores" 100 516 click 1
within 50 shown_named '^Save As$' || fail "3: the export's save dialog did not open"
xdotool type myscores
sleep 1.5
xdotool key Return
within 50 test -f "$work/myscores.csv" || fail "3: the export was not saved as myscores.csv: $(ls "$work")"
box=
within 50 find_box || fail "3: no box tells of the saved file"
# Read, then answered.
sleep 0.5
xdotool key Return
within 50 box_gone "$box" || fail "3: Return did not answer the box"
close_game
}

# 6. After a menu closed with Escape, the keys are the board's again.
part_6() {
start_game --deal "$deal"
xdotool windowactivate --sync "$main"
xdotool key F11
within 50 full_screen || fail "6: F11 did not make the window full screen"
sleep 0.5
geometry
xdotool key alt+g
sleep 0.5
xdotool key Escape
sleep 0.3
board=$(board_area)
xdotool key Right
within 20 differs "$board" board_area || fail "6: after the menu, Right did not move the cursor"
xdotool key Escape
within 50 not_full_screen || fail "6: after the menu, Escape did not leave full screen"
close_game
}

# 9. The winner dialog is seen before it is answered.
win() {
    # shellcheck disable=SC2046
    xdotool $(press_commands 1 $((presses - 1)))
    # shellcheck disable=SC2046,SC2086
    xdotool $(press_commands "$presses" "$presses") $1
}
part_9() {
start_game --deal "$deal"
xdotool windowactivate --sync "$main"
geometry
dealt=$(board_area)
# First win: Return 80 ms after the winning press.
win "sleep 0.08 key Return"
within 50 shown_named '^You have won the game!$' || fail "9: no winner dialog"
winner=$window
sleep 1
box_shown "$winner" || fail "9: Return typed ahead answered the winner dialog"
box=
find_box && fail "9: Return typed ahead asked for a name unseen"
[ "$(stored_scores)" -eq 0 ] || fail "9: Return typed ahead stored a result"
# Letters typed into it are all kept.
xdotool type Kei
sleep 0.3
xdotool key Return
within 50 box_gone "$winner" || fail "9: Return did not accept the winner dialog"
[ "$(stored_scores)" -eq 1 ] || fail "9: the first win was not stored"
sqlite3 "$store" "SELECT data FROM value WHERE key LIKE '%/scores/'" | grep -q Kei ||
    fail "9: the name typed was not stored"
# Second win: Escape 80 ms after the winning press, then Return held down.
for answer in "sleep 0.08 key Escape" "keydown Return sleep 1 keyup Return"; do
    # Game > Restart deals the same board again.
    xdotool windowactivate --sync "$main"
    game_menu_item 2
    within 50 is_now "$dealt" board_area || fail "9 ($answer): Restart did not deal the board again"
    win "$answer"
    within 50 shown_named '^You have won the game!$' || fail "9 ($answer): no winner dialog"
    sleep 1
    box_shown "$winner" || fail "9 ($answer): the winner dialog was answered unseen"
    [ "$(stored_scores)" -eq 1 ] || fail "9 ($answer): a result was stored unseen"
    xdotool key Escape
    within 50 box_gone "$winner" || fail "9 ($answer): Escape did not cancel the winner dialog"
done
close_game
}

# 10. A held key acts once: each hold does what one press does.
hold() {
    xdotool keydown "$1" sleep 1.2 keyup "$1"
    # Time for the game to draw what the key did, also under the sanitizers.
    sleep 1
}
part_10() {
start_game --deal "$deal"
xdotool windowactivate --sync "$main"
geometry
xdotool key Right
sleep 0.3
plain=$(board_area)
xdotool key space
within 20 differs "$plain" board_area || fail "10: Space did not select the tile"
selected=$(board_area)
xdotool key space
within 20 is_now "$plain" board_area || fail "10: Space did not let the tile go"
for round in 1 2 3 4; do
    hold space
    if [ $((round % 2)) -eq 1 ]; then
        is_now "$selected" board_area || fail "10: held Space $round did not leave the tile selected"
    else
        is_now "$plain" board_area || fail "10: held Space $round did not let the tile go"
    fi
done
for round in 1 2; do
    hold p
    if [ $round -eq 1 ]; then
        differs "$plain" board_area || fail "10: held P did not pause"
    else
        is_now "$plain" board_area || fail "10: held P a second time did not resume"
    fi
done
hints0=$(hints_panel)
xdotool key ctrl+h
within 20 differs "$hints0" hints_panel || fail "10: Ctrl+H took no hint"
hints1=$(hints_panel)
# Restart counts the hints from 0 again; one held Ctrl+H then shows as one.
game_menu_item 2
within 20 is_now "$hints0" hints_panel || fail "10: Restart did not clear the hints"
hold ctrl+h
is_now "$hints1" hints_panel || fail "10: held Ctrl+H took more than one hint"
hold F11
within 50 full_screen || fail "10: held F11 did not leave the window full screen"
sleep 1
hold F11
within 50 not_full_screen || fail "10: held F11 a second time did not leave full screen"
# Learn > Progress (after Speak kana, Mode and Romanisation), then Reset progress (the button at the window's bottom
# left) with Y pressed as the yes/no box opens and held: the box stays for a
# fresh answer.
xdotool windowactivate --sync "$main"
xdotool mousemove --window "$main" 114 10 click 1
sleep 0.3
xdotool key Down Down Down Down Return
within 50 shown_named '^Velumi Progress$' || fail "10: Progress did not open"
progress=$window
xdotool mousemove --window "$progress" 63 582 click 1 keydown y sleep 1.5 keyup y
box=
within 50 find_box "$progress" || fail "10: Reset progress asked nothing"
sleep 0.5
box_shown "$box" || fail "10: Y held answered the yes/no box"
xdotool key n
within 50 box_gone "$box" || fail "10: a fresh N did not answer the yes/no box"
kill -0 "$app_pid" 2>/dev/null || fail "the game ended"
close_game
}

for part in $parts; do
    "part_$part"
done
echo "PASS"
