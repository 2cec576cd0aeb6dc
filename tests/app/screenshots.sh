#!/bin/sh
# Screenshots of every window under Xvfb with openbox, as a player with a
# 15-point font, a dark Fusion theme and German sees them (and in English at
# the usual font for comparison): velumi_window_gallery's windows, one
# picture each, into the folder given. Not run by CTest: the pictures are for
# looking at. Usage: screenshots.sh GALLERY OUTPUT_FOLDER
set -u
gallery=$1
out=$2
. "$(dirname "$0")/x_session.sh"
require_tools Xvfb openbox xprop import
start_x_session
mkdir -p "$out"
shoot() {
    name=$1
    shift
    "$gallery" "$@" >"$work/gallery.log" 2>&1 &
    app_pid=$!
    sleep 3
    import -window root "$out/$name.png"
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
    rm -rf "$work/config/velumi"
}
for window in main options scores about help progress winner; do
    LANGUAGE=de shoot "de-15pt-dark-$window" -style Fusion --points 15 --dark "$window"
done
for window in help progress winner; do
    LANGUAGE=en shoot "en-usual-$window" -style Fusion "$window"
done
echo "Screenshots in $out"
