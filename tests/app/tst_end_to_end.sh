#!/bin/sh
# Runs the real game under its own X server: waits for its window, checks its
# size and the painted board from outside, closes it like a window manager
# would and expects a clean exit. Skips (77) only when Xvfb is missing.
# Usage: tst_end_to_end.sh <velumi> <velumi_x11_probe>
set -u
velumi=$1
probe=$2

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is not installed: skipped"
    exit 77
fi

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

# -displayfd picks a free display number and writes it once the server is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
tries=0
until [ -s "$work/display" ]; do
    tries=$((tries + 1))
    [ $tries -le 100 ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

mkdir "$work/config"
# Under the sanitizers: the desktop bus library the X platform plugin loads
# keeps one buffer until exit; that is not the game's to free.
echo "leak:libdbus-1.so" >"$work/lsan.supp"
LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$velumi" >"$work/velumi.log" 2>&1 &
app_pid=$!

"$probe" check || fail "the window check failed; velumi said: $(cat "$work/velumi.log")"

tries=0
while kill -0 "$app_pid" 2>/dev/null; do
    tries=$((tries + 1))
    [ $tries -le 100 ] || fail "velumi did not end after the close request"
    sleep 0.1
done
wait "$app_pid"
status=$?
app_pid=
[ $status -eq 0 ] || fail "velumi ended with status $status: $(cat "$work/velumi.log")"
[ -s "$work/config/velumi/registry.sqlite3" ] || fail "the settings were not stored on the first start"
# A settings folder that cannot be made: an error box, then exit status 1.
: >"$work/file"
XDG_CONFIG_HOME="$work/file/config" QT_QPA_PLATFORM=xcb "$velumi" >"$work/velumi.log" 2>&1 &
app_pid=$!
"$probe" close-any || fail "no error box for an unusable settings folder"
tries=0
while kill -0 "$app_pid" 2>/dev/null; do
    tries=$((tries + 1))
    [ $tries -le 100 ] || fail "velumi did not end after its error box closed"
    sleep 0.1
done
wait "$app_pid"
status=$?
app_pid=
[ $status -eq 1 ] || fail "velumi ended with status $status after a store error, not 1"
echo "PASS"
