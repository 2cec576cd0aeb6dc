#!/bin/sh
# The layer check itself: a tree of small files with one fault each must be
# refused line by line, and the same tree without the faults accepted.
set -u
checker=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$work/board" "$work/store" "$work/solver" "$work/game" "$work/presentation" "$work/dialogs" "$work/app"
printf '#include <vector>\n#include "board/tile.h"\n' >"$work/board/ok.h"
printf '#include "store/utf8.h"\n' >"$work/store/ok.h"
printf '#include "board/tile.h"\n#include "solver/solver_position.h"\n' >"$work/solver/ok.h"
printf '#include "board/board.h"\n#include "store/reg_options.h"\n#include "solver/solver.h"\n' >"$work/game/ok.h"
printf '#include <QImage>\n#include "board/placement.h"\n' >"$work/presentation/ok.h"
printf '#include "game/game_settings.h"\n#include "presentation/image_store.h"\n' >"$work/dialogs/ok.h"
printf '#include "dialogs/name_form.h"\n#include "app/main_window.h"\n' >"$work/app/ok.h"
sh "$checker" "$work" >"$work/clean.txt" || fail "a tree that keeps the layers was refused: $(cat "$work/clean.txt")"

printf '#include "game/game_control.h"\n' >"$work/board/up.h"
printf '#include <QString>\n' >"$work/store/qt.cpp"
printf '#include "solver/solver.h"\n' >"$work/board/below.cpp"
printf '#include "game/winnable_deal.h"\n#include <QList>\n' >"$work/solver/up.h"
printf '#include <QtCore/QObject>\n' >"$work/game/qt.h"
printf '#include "dialogs/options_form.h"\n' >"$work/presentation/up.cpp"
printf '#  include "app/main_window.h"\n' >"$work/dialogs/up.h"
if sh "$checker" "$work" >"$work/report.txt"; then
    fail "a tree with upward includes was accepted"
fi
for expected in "board/up.h: includes game/game_control.h" "store/qt.cpp: the core includes Qt" \
    "board/below.cpp: includes solver/solver.h" "solver/up.h: includes game/winnable_deal.h" \
    "solver/up.h: the core includes Qt" \
    "game/qt.h: the core includes Qt" "presentation/up.cpp: includes dialogs/options_form.h" \
    "dialogs/up.h: includes app/main_window.h"; do
    grep -qF "$expected" "$work/report.txt" || fail "not reported: $expected"
done
[ "$(wc -l <"$work/report.txt")" -eq 8 ] || fail "reported more than the eight faults: $(cat "$work/report.txt")"
echo "layer check: all cases reported"
