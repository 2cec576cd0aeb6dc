#!/bin/sh
# Runs the real game under its own X server: waits for its window, checks its
# size and the painted board from outside, closes it like a window manager
# would and expects a clean exit. Skips (77) only when Xvfb is missing.
# Usage: tst_end_to_end.sh <velumi> <velumi_x11_probe>
set -u
velumi=$1
probe=$2

. "$(dirname "$0")/x_session.sh"
require_tools Xvfb
start_xvfb 1024x768x24

# Under the sanitizers: the desktop bus library the X platform plugin loads
# keeps one buffer until exit; that is not the game's to free.
echo "leak:libdbus-1.so" >"$work/lsan.supp"
LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS
"$velumi" >"$work/velumi.log" 2>&1 &
app_pid=$!

"$probe" check || fail "the window check failed; velumi said: $(cat "$work/velumi.log")"

within 100 sh -c "! kill -0 $app_pid 2>/dev/null" || fail "velumi did not end after the close request"
wait "$app_pid"
status=$?
app_pid=
[ $status -eq 0 ] || fail "velumi ended with status $status: $(cat "$work/velumi.log")"
[ -s "$work/config/velumi/registry.sqlite3" ] || fail "the settings were not stored on the first start"
# A settings folder that cannot be made: the game plays on the defaults, a
# box above it says why nothing is saved, and nothing is written.
: >"$work/file"
XDG_CONFIG_HOME="$work/file/config" "$velumi" >"$work/velumi.log" 2>&1 &
app_pid=$!
"$probe" wait || fail "the game did not start beside an unusable settings folder"
"$probe" close-box || fail "no error box for an unusable settings folder"
"$probe" close || fail "the game window could not be closed"
within 100 sh -c "! kill -0 $app_pid 2>/dev/null" || fail "velumi did not end after the close request"
wait "$app_pid"
status=$?
app_pid=
[ $status -eq 0 ] || fail "velumi ended with status $status beside an unusable settings folder"
[ -f "$work/file" ] && [ ! -s "$work/file" ] || fail "the file in the folder's place was changed"
echo "PASS"
