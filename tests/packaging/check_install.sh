#!/bin/sh
# Installs the build tree into a temporary root and checks the desktop finds every file.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR APP_ID
set -u
BUILD_DIR=$1 SOURCE_DIR=$2 APP_ID=$3
. "$(dirname "$0")/layout.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! DESTDIR="$work/root" cmake --install "$BUILD_DIR" --prefix /usr >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    echo "FAIL: cmake --install failed" >&2
    exit 1
fi
PREFIX_ROOT="$work/root/usr"
BIN_DIR=bin
VOICE_DIR=lib/velumi
check_layout
if command -v appstreamcli >/dev/null 2>&1; then
    # Validates the metainfo against the installed desktop entry it launches.
    appstreamcli validate-tree --no-net --strict "$work/root" >"$work/tree.log" 2>&1 ||
        { cat "$work/tree.log" >&2; fail "appstreamcli validate-tree"; }
fi
layout_result
