#!/bin/sh
# Builds the Debian package as `make package` does, unpacks it and checks its
# files, control fields and hardening, then runs lintian where it is installed:
# any error or warning fails.
# Usage: check_package.sh SOURCE_DIR APP_ID PACKAGE_BUILD_DIR [CMAKE_OPTION ...]
set -u
SOURCE_DIR=$1 APP_ID=$2 PACKAGE_BUILD_DIR=$3
shift 3
. "$(dirname "$0")/layout.sh"

for tool in dpkg-deb dpkg-shlibdeps dpkg-buildflags readelf; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed; skipped."; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! deb=$(JOBS=${JOBS:-2} sh "$SOURCE_DIR/packaging/build_package.sh" "$PACKAGE_BUILD_DIR" "$@" \
           2>"$work/build.log"); then
    tail -n 50 "$work/build.log" >&2
    echo "FAIL: the package build failed" >&2
    exit 1
fi
[ -f "$deb" ] || { echo "FAIL: no package, but '$deb'" >&2; exit 1; }
echo "Package: $deb"

dpkg-deb -x "$deb" "$work/root"
dpkg-deb -e "$deb" "$work/control"
PREFIX_ROOT="$work/root/usr"
BIN_DIR=games
VOICE_DIR=lib/games/velumi
check_layout

# Nothing beyond the expected files: a stray install() of a test, a library or
# a header would land here.
expected_files | sed 's|^|usr/|' | sort >"$work/expected"
(cd "$work/root" && find . -type f | sed 's|^\./||') | sort >"$work/actual"
extra=$(comm -13 "$work/expected" "$work/actual")
[ -z "$extra" ] || fail "unexpected files in the package: $extra"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = velumi ] || fail "Package is $(field Package)"
[ "$(field Version)" = 1.0 ] || fail "Version is $(field Version)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

# No placeholder addresses in the control fields or any installed text.
placeholders=$( (cat "$work/control/control"; find "$work/root" -name '*.gz' -exec gzip -dc {} \;
                 find "$work/root" -type f ! -name '*.gz' ! -name '*.png' ! -path '*/games/*' \
                     -exec cat {} \;) | grep -io 'example\.\(org\|com\|net\)' | sort -u)
[ -z "$placeholders" ] || fail "placeholder addresses: $placeholders"

depends=$(field Depends)
echo "Depends: $depends"
names=$(echo "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/:any//; s/[[:space:]]//g' | grep -v '^$')
for needed in libc6 libqt6widgets6; do
    echo "$names" | grep -qx "$needed" || fail "Depends lacks $needed"
done
dev=$(echo "$names" | grep -- '-dev$')
[ -z "$dev" ] || fail "Depends names development packages: $dev"

# dpkg-buildflags' hardening: read-only relocations bound at start, and the
# checked variants of the C library's string and print functions.
for program in velumi velumi-solve; do
    binary="$PREFIX_ROOT/games/$program"
    [ -f "$binary" ] || continue
    readelf -lW "$binary" | grep -q GNU_RELRO || fail "$program has no read-only relocations"
    readelf -dW "$binary" | grep -q 'BIND_NOW\|FLAGS.*NOW' || fail "$program is not bound at start"
    readelf --dyn-syms -W "$binary" | grep -q '__[a-z_]*_chk' ||
        fail "$program calls no fortified function"
done

if command -v lintian >/dev/null 2>&1; then
    lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1
    lintian_status=$?
    cat "$work/lintian.log"
    [ "$lintian_status" -eq 0 ] || fail "lintian reports errors or warnings"
else
    echo "lintian is not installed; its checks skipped."
fi
layout_result
