#!/usr/bin/env bash
# Installs the Debian packages Velumi needs to build, test and run, and only those
# that are missing. Uses sudo only when not already root.
set -euo pipefail

packages=(
    build-essential cmake make pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-multimedia-dev
    libsqlite3-dev sqlite3
    libbenchmark-dev
    xvfb xauth libx11-dev time
    openbox xdotool x11-utils
    pulseaudio pulseaudio-utils
    desktop-file-utils appstream dpkg-dev man-db groff-base
)
# Extra packages for optional targets: the asset generator's font and voice, the
# fuzzer's compiler and the linter.
case "${1:-}" in
    assets) packages+=(fonts-ipaexfont-gothic espeak-ng python3) ;;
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

echo "Installing missing packages: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
