# Sourced by the end-to-end scripts that drive the real game under a window
# manager: a temporary folder, a private Xvfb with openbox, the settings in
# the temporary folder, the game started and found, and the small waits and
# window checks the scripts share. Everything started here ends on exit.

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

# Exits with CTest's skip code when one of the tools is missing.
require_tools() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool is not installed: skipped"
            exit 77
        fi
    done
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

# Xvfb on a free display (-displayfd picks it) of the given size; the game's
# settings live in the temporary folder.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    within 100 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY
    mkdir "$work/config"
    XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
    export XDG_CONFIG_HOME QT_QPA_PLATFORM
    store="$work/config/velumi/registry.sqlite3"
}

# Xvfb with openbox.
start_x_session() {
    start_xvfb 1280x1024x24
    openbox >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    within 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "openbox did not start"
}

# Starts the game with the given arguments and sets main to its window.
start_game() {
    "$velumi" "$@" >"$work/velumi.log" 2>&1 &
    app_pid=$!
    main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velumi — deal [0-9]+$' |
        head -n 1)
    [ -n "$main" ] || fail "the game window did not appear"
}

# Closes the game like the window manager would and waits for its end. A
# window manager that has only just started may not have grabbed its keys
# yet: the close is asked for once more before the game is blamed.
close_game() {
    xdotool windowactivate --sync "$main" key alt+F4
    if ! within 100 sh -c "! kill -0 $app_pid 2>/dev/null"; then
        echo "the game still runs 10 s after Alt+F4: asking again"
        xdotool windowactivate --sync "$main" key alt+F4
        within 100 sh -c "! kill -0 $app_pid 2>/dev/null" || fail "the game did not close"
    fi
    wait "$app_pid"
    app_pid=
}

# A shown window titled like the main window that is neither the main window
# nor one of the windows given; sets box to it.
find_box() {
    for window in $(xdotool search --onlyvisible --name '^Velumi$' 2>/dev/null); do
        case " $main $* " in
        *" $window "*) ;;
        *)
            box=$window
            return 0
            ;;
        esac
    done
    return 1
}

box_shown() {
    xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable"
}

box_gone() {
    ! box_shown "$1"
}
