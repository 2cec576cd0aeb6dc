#!/bin/sh
# The command line of the real binary: --help, --help-all and --version answer
# on standard output with status 0; Qt's own options pass to Qt; anything else
# prints the usage on standard error with status 2. None of these needs a
# display.
set -u
velumi=$1
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
unset DISPLAY WAYLAND_DISPLAY
# English, whatever the desktop speaks; the German answers are asked for below.
unset LANGUAGE LC_MESSAGES
export LC_ALL=C.UTF-8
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

run --help
[ "$(head -n 1 "$out")" = "Usage: velumi [options]" ] || fail "--help's usage line is '$(head -n 1 "$out")'"

# Qt's own options, listed only by --help-all, in Qt's words.
grep -q -- "-platform" "$out" && fail "--help lists Qt's options"
run --help-all; code=$?
[ "$code" -eq 0 ] || fail "--help-all exits $code: $(cat "$err")"
[ "$(head -n 1 "$out")" = "Usage: velumi [options]" ] || fail "--help-all's usage line is '$(head -n 1 "$out")'"
for option in "--deal <number>" "--help-all" "--platform <platformName\[:options\]>" \
              "--reverse" "--qwindowtitle <title>"; do
    grep -q -- "$option" "$out" || fail "--help-all does not list $option"
done
[ -s "$err" ] && fail "--help-all writes to standard error: $(cat "$err")"

# Qt's options, with one dash or two and with their values, are no errors.
for qt in "-style Fusion" "--style=Fusion" "-reverse" "-platform offscreen" "-qwindowtitle Kana" \
          "-stylesheet /dev/null -widgetcount"; do
    # shellcheck disable=SC2086
    run $qt --version; code=$?
    [ "$code" -eq 0 ] || fail "'$qt --version' exits $code: $(cat "$err")"
    [ "$(cat "$out")" = "velumi 1.0" ] || fail "'$qt --version' prints '$(cat "$out")'"
done

# And reach Qt: the off-screen platform runs the game without a display
# until it is ended.
config=$XDG_CONFIG_HOME
QT_QPA_PLATFORM=xcb timeout 5 "$velumi" -platform offscreen -style Fusion --deal 7 >"$out" 2>"$err"
code=$?
[ "$code" -eq 124 ] || fail "-platform offscreen ends with $code: $(cat "$err")"
[ -e "$config/velumi" ] || fail "-platform offscreen did not start the game"

run --version; code=$?
[ "$code" -eq 0 ] || fail "--version exits $code"
[ "$(cat "$out")" = "velumi 1.0" ] || fail "--version prints '$(cat "$out")'"

for bad in "--bogus" "--deal" "--deal abc" "--deal 0" "--deal -5" "--deal 2147483648" \
           "--deal 12x" "stray" "-style" "-bogus"; do
    # shellcheck disable=SC2086
    run $bad; code=$?
    [ "$code" -eq 2 ] || fail "'$bad' exits $code"
    grep -q "Usage:" "$err" || fail "'$bad' prints no usage on standard error"
    [ -s "$out" ] && fail "'$bad' writes to standard output"
    grep -q "^Usage: velumi \[options\]" "$err" || fail "'$bad' names no velumi in the usage"
done
# In German where the desktop asks for it, also through LANGUAGE alone; English
# exactly as before for English and for a language the game does not speak.
run --help; cp "$out" "$out.en"
for language in en en_GB ja; do
    LANGUAGE=$language run --help
    cmp -s "$out" "$out.en" || fail "LANGUAGE=$language --help is not the English help"
done
LANGUAGE=de run --help; code=$?
[ "$code" -eq 0 ] || fail "LANGUAGE=de --help exits $code"
grep -q "Ein Steine-Legespiel, das die 46 Hiragana lehrt." "$out" ||
    fail "LANGUAGE=de --help is not German: $(cat "$out")"
grep -q -- "--deal <Nummer>" "$out" || fail "LANGUAGE=de --help names no <Nummer>"
if [ -e /usr/share/qt6/translations/qtbase_de.qm ]; then
    [ "$(head -n 1 "$out")" = "Aufruf: velumi [Optionen]" ] ||
        fail "LANGUAGE=de --help's usage line is '$(head -n 1 "$out")'"
fi
LANGUAGE=de:en LC_ALL=en_US.UTF-8 run --deal 0; code=$?
[ "$code" -eq 2 ] || fail "LANGUAGE=de --deal 0 exits $code"
grep -q "Die Partienummer muss eine ganze Zahl von 1 bis 2147483647 sein." "$err" ||
    fail "LANGUAGE=de --deal 0 says: $(cat "$err")"
rm -f "$out.en"

[ "$status" -eq 0 ] && echo "PASS"
exit "$status"
