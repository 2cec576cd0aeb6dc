# Checks shared by the install and package tests: the files a desktop looks for,
# under one installed prefix. Sourced; callers set APP_ID, PREFIX_ROOT and SOURCE_DIR,
# BIN_DIR: bin for a plain install, games for the Debian package, and
# VOICE_DIR, where the voice module goes: lib/velumi, or lib/games/velumi.

ICON_SIZES="16 32 48 64 128 256"
failures=0
icons_absent=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Width and height from a PNG's IHDR chunk (bytes 16..23, big-endian).
png_size() {
    signature=$(od -An -c -j1 -N3 "$1" | tr -d ' ')
    [ "$signature" = "PNG" ] || return 1
    od -An -tu1 -j16 -N8 "$1" |
        awk '{ printf "%dx%d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

# Files every desktop needs, listed relative to the prefix.
expected_files() {
    echo "$BIN_DIR/velumi"
    echo "$BIN_DIR/velumi-solve"
    echo "$VOICE_DIR/velumi_voice.so"
    echo "share/applications/$APP_ID.desktop"
    echo "share/metainfo/$APP_ID.metainfo.xml"
    echo "share/doc/velumi/copyright"
    echo "share/doc/velumi/changelog.gz"
    echo "share/man/man6/velumi.6.gz"
    echo "share/man/man6/velumi-solve.6.gz"
    for size in $ICON_SIZES; do
        echo "share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"
    done
}

check_icon() {
    size=$1
    icon="$PREFIX_ROOT/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"
    if [ ! -e "$icon" ]; then
        if [ -e "$SOURCE_DIR/assets/icons/velumi-$size.png" ]; then
            fail "icon $size not installed although assets/icons/velumi-$size.png exists"
        else
            icons_absent=1
        fi
        return
    fi
    actual=$(png_size "$icon") || { fail "$icon is not a PNG"; return; }
    [ "$actual" = "${size}x${size}" ] || fail "$icon is $actual, its folder says ${size}x${size}"
}

# The desktop entry and the metainfo must name what is really installed.
check_cross_references() {
    desktop="$PREFIX_ROOT/share/applications/$APP_ID.desktop"
    metainfo="$PREFIX_ROOT/share/metainfo/$APP_ID.metainfo.xml"
    [ -f "$desktop" ] && [ -f "$metainfo" ] || return
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$PREFIX_ROOT/$BIN_DIR/$exec_name" ] || fail "Exec=$exec_name is not an executable in $BIN_DIR/"
    grep -qx "Icon=$APP_ID" "$desktop" || fail "desktop entry does not ask for icon $APP_ID"
    grep -q "<id>$APP_ID</id>" "$metainfo" || fail "metainfo id is not $APP_ID"
    grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
        fail "metainfo does not launch $APP_ID.desktop"
}

check_layout() {
    for file in $(expected_files); do
        case "$file" in share/icons/*) continue ;; esac
        [ -f "$PREFIX_ROOT/$file" ] || fail "missing $file"
    done
    for program in velumi velumi-solve; do
        [ -x "$PREFIX_ROOT/$BIN_DIR/$program" ] || fail "$BIN_DIR/$program is not executable"
    done
    # Debian's changelog format, whose first line names the package and version.
    if [ -f "$PREFIX_ROOT/share/doc/velumi/changelog.gz" ]; then
        gzip -dc "$PREFIX_ROOT/share/doc/velumi/changelog.gz" | head -n 1 |
            grep -q '^velumi (1\.0) ' || fail "changelog.gz does not begin with 'velumi (1.0)'"
    fi
    for size in $ICON_SIZES; do
        check_icon "$size"
    done
    check_cross_references
}

# Exit status for the caller: failures first, then a skip while the icons are not drawn yet.
layout_result() {
    [ "$failures" -eq 0 ] || return 1
    if [ "$icons_absent" -eq 1 ]; then
        echo "Program icons are not in assets/icons yet; icon checks skipped."
        return 77
    fi
    return 0
}
