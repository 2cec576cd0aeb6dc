#!/usr/bin/env bash
# Installs the Debian packages Velumi needs to build, test and run, and only those
# that are missing. Uses sudo only when not already root.
set -euo pipefail

packages=(
    build-essential cmake make pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-multimedia-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
    libsqlite3-dev sqlite3
    libbenchmark-dev
    xvfb xauth libx11-dev time
    openbox xdotool x11-utils
    pulseaudio pulseaudio-utils
    desktop-file-utils appstream dpkg-dev man-db groff-base lintian
)
# Extra packages for optional targets: the asset generator's font and voice
# (the tests check that the committed assets come from them), the fuzzer's
# compiler and the linter.
case "${1:-}" in
    assets | test) packages+=(fonts-ipaexfont-gothic espeak-ng python3) ;;
    tidy) packages+=(clang-tidy) ;;
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# Seconds to wait for another package manager (an automatic update, a second
# bootstrap) to let go of apt's or dpkg's lock, and how often to look again.
lock_wait=${VELUMI_APT_LOCK_WAIT:-1800}
lock_poll=${VELUMI_APT_LOCK_POLL:-5}

# Runs apt-get as root. While another process holds the lock apt-get says so
# and fails at once; this says what it waits for and tries again.
apt_get() {
    local errors holder waited=0 said=0
    errors=$(mktemp)
    # apt's messages in English, so the lock failure can be recognised.
    until "${as_root[@]}" env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>"$errors"; do
        if ! grep -q -e 'Could not get lock' -e 'Unable to lock' -e 'Unable to acquire' "$errors" ||
            [ "$waited" -ge "$lock_wait" ]; then
            cat "$errors" >&2
            rm -f "$errors"
            return 1
        fi
        if [ "$said" -eq 0 ]; then
            said=1
            holder=$(grep -o 'held by process [0-9]* ([^)]*)' "$errors" | head -n 1 || true)
            echo "Waiting for another package manager to finish${holder:+ (the apt lock is $holder)}..." >&2
        fi
        sleep "$lock_poll"
        waited=$((waited + lock_poll))
    done
    cat "$errors" >&2
    rm -f "$errors"
}

echo "Installing missing packages: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
