#!/usr/bin/env bash
# Draws every picture and speaks every clip again into a temporary folder, as
# `make assets` does, and compares them byte for byte with the committed ones
# under assets/. Skips (77) where the font or espeak-ng is missing.
#   tst_assets_regenerate.sh <source folder> <velumi_assetgen>
set -euo pipefail
source_dir=$1
assetgen=$2
font=/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf

if [ ! -f "$font" ]; then
    echo "SKIP: the IPAex Gothic font is not installed (fonts-ipaexfont-gothic)"
    exit 77
fi
if ! command -v espeak-ng >/dev/null || ! command -v python3 >/dev/null; then
    echo "SKIP: espeak-ng or python3 is not installed"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$assetgen" "$work/assets" >/dev/null
python3 "$source_dir/tools/voicegen/voicegen.py" "$work/assets/sounds" >/dev/null

# Every generated file must be committed unchanged, and every committed
# picture or clip must come from the generators.
status=0
while IFS= read -r -d '' made; do
    relative=${made#"$work/assets/"}
    if ! cmp -s "$made" "$source_dir/assets/$relative"; then
        echo "differs or is missing from assets/: $relative"
        status=1
    fi
done < <(find "$work/assets" -type f -print0)
while IFS= read -r -d '' committed; do
    relative=${committed#"$source_dir/assets/"}
    if [ ! -f "$work/assets/$relative" ]; then
        echo "committed but not generated: $relative"
        status=1
    fi
done < <(find "$source_dir/assets" -type f \( -name '*.png' -o -name '*.wav' \) -print0)
[ "$status" -eq 0 ] && echo "every asset regenerates byte for byte"
exit "$status"
