#!/bin/sh
# The bootstrap while another package manager holds apt's lock: it says so,
# waits and goes on, and still stops at once on any other apt failure.
# Runs tools/bootstrap.sh against stand-ins for dpkg-query, apt-get and sudo.
# Usage: tst_bootstrap_lock.sh SOURCE_DIR
set -u
bootstrap=$1/tools/bootstrap.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

mkdir "$work/bin"
# Nothing is installed, so the bootstrap always calls apt-get.
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
# Fails with apt's lock message while $work/locked counts down, or with
# another error when $work/broken exists; logs every call.
cat >"$work/bin/apt-get" <<'FAKE'
#!/bin/sh
echo "$*" >>"$WORK/calls"
if [ -e "$WORK/broken" ]; then
    echo "E: Unable to locate package nonsense" >&2
    exit 100
fi
left=$(cat "$WORK/locked")
if [ "$left" -gt 0 ]; then
    echo $((left - 1)) >"$WORK/locked"
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
    echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
    exit 100
fi
FAKE
chmod +x "$work/bin/"*

run() {
    rm -f "$work/calls"
    WORK=$work PATH="$work/bin:$PATH" VELUMI_APT_LOCK_POLL=0 VELUMI_APT_LOCK_WAIT=${wait_limit:-60} \
        bash "$bootstrap" >"$work/out" 2>"$work/err"
}

echo 3 >"$work/locked"
run; code=$?
[ "$code" -eq 0 ] || fail "a held lock ends the bootstrap with $code: $(cat "$work/err")"
grep -q "^Waiting for another package manager to finish (the apt lock is held by process 4242 (apt-get))" \
    "$work/err" || fail "no waiting message: $(cat "$work/err")"
[ "$(grep -c Waiting "$work/err")" -eq 1 ] || fail "the waiting message is repeated"
[ "$(grep -c '^update' "$work/calls")" -eq 4 ] || fail "update tried $(grep -c '^update' "$work/calls") times"
grep -q '^install -y' "$work/calls" || fail "install not run after the lock was free"

echo 0 >"$work/locked"
touch "$work/broken"
run; code=$?
[ "$code" -ne 0 ] || fail "another apt failure is ignored"
grep -q "Unable to locate package" "$work/err" || fail "apt's own error is not shown"
grep -q Waiting "$work/err" && fail "waits on a failure that is no lock"
[ "$(wc -l <"$work/calls")" -eq 1 ] || fail "tries again after a failure that is no lock"
rm "$work/broken"

echo 1000 >"$work/locked"
wait_limit=0 run; code=$?
[ "$code" -ne 0 ] || fail "waits without end"
grep -q "Could not get lock" "$work/err" || fail "gives up without apt's reason"

[ "$status" -eq 0 ] && echo "PASS"
exit "$status"
