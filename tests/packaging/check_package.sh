#!/bin/sh
# Builds the Debian package into a temporary folder, unpacks it and checks its files
# and control fields. Usage: check_package.sh BUILD_DIR SOURCE_DIR APP_ID
set -u
BUILD_DIR=$1 SOURCE_DIR=$2 APP_ID=$3
. "$(dirname "$0")/layout.sh"

for tool in dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed; skipped."; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! cpack --config "$BUILD_DIR/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack failed" >&2
    exit 1
fi
deb="$work/out/velumi_1.0_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { ls "$work/out" >&2; echo "FAIL: no $(basename "$deb")" >&2; exit 1; }

dpkg-deb -x "$deb" "$work/root"
PREFIX_ROOT="$work/root/usr"
check_layout

# Nothing beyond the expected files: a stray install() of a library or header would land here.
expected_files | sed 's|^|usr/|' >"$work/expected"
(cd "$work/root" && find . -type f | sed 's|^\./||' | grep -v -e '^usr/share/man/man6/velumi\.6' -e '^usr/share/man/man1/velumi-solve\.1') |
    sort >"$work/actual"
extra=$(sort "$work/expected" | comm -13 - "$work/actual")
[ -z "$extra" ] || fail "unexpected files in the package: $extra"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = velumi ] || fail "Package is $(field Package)"
[ "$(field Version)" = 1.0 ] || fail "Version is $(field Version)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

depends=$(field Depends)
echo "Depends: $depends"
names=$(echo "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/:any//; s/[[:space:]]//g' | grep -v '^$')
for needed in libc6 libqt6widgets6; do
    echo "$names" | grep -qx "$needed" || fail "Depends lacks $needed"
done
dev=$(echo "$names" | grep -- '-dev$')
[ -z "$dev" ] || fail "Depends names development packages: $dev"
layout_result
