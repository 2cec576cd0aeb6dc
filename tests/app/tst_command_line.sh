#!/bin/sh
# The command line of the real binary: --help and --version answer on
# standard output with status 0; anything else prints the usage on standard
# error with status 2. None of these needs a display.
set -u
velumi=$1
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
unset DISPLAY WAYLAND_DISPLAY
export XDG_CONFIG_HOME=$(mktemp -d)
status=0
fail() { echo "FAIL: $*"; status=1; }

run() { "$velumi" "$@" >"$out" 2>"$err"; }

for help in --help -h; do
    run "$help"; code=$?
    [ "$code" -eq 0 ] || fail "$help exits $code"
    grep -q -- "--deal <number>" "$out" || fail "$help does not list --deal"
    grep -q -- "--version" "$out" || fail "$help does not list --version"
    [ -s "$err" ] && fail "$help writes to standard error"
done

run --version; code=$?
[ "$code" -eq 0 ] || fail "--version exits $code"
[ "$(cat "$out")" = "velumi 1.0" ] || fail "--version prints '$(cat "$out")'"

for bad in "--bogus" "--deal" "--deal abc" "--deal 0" "--deal -5" "--deal 2147483648" \
           "--deal 12x" "stray"; do
    # shellcheck disable=SC2086
    run $bad; code=$?
    [ "$code" -eq 2 ] || fail "'$bad' exits $code"
    grep -q "Usage:" "$err" || fail "'$bad' prints no usage on standard error"
    [ -s "$out" ] && fail "'$bad' writes to standard output"
done
[ "$status" -eq 0 ] && echo "PASS"
exit "$status"
