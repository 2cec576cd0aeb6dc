#!/bin/sh
# Checks that every #include points down the layers, never up:
#   board, store        the core's foundation: nothing of ours above, no Qt
#   solver              the solver: board, no Qt
#   game                the rules: board, store and solver, no Qt
#   presentation        pictures and drawing: board, Qt
#   dialogs             the secondary windows: board, store, solver, game, presentation
#   app                 the main window and the entry point: everything
# Prints each offending line and exits 1; exits 0 when all is well.
# One grep over every file and one awk over its lines: a few hundred files in
# well under a second.
set -u
top=${1:-$(dirname "$0")/..}
cd "$top" || exit 2

folders=
for folder in board store solver game presentation dialogs app; do
    [ -d "$folder" ] && folders="$folders $folder"
done
[ -n "$folders" ] || exit 0

# shellcheck disable=SC2086 # the folder list is meant to split
report=$(find $folders \( -name '*.h' -o -name '*.cpp' \) -type f | sort |
    xargs grep -nE '^[[:space:]]*#[[:space:]]*include' /dev/null |
    awk '
    BEGIN {
        # The layers each folder may include from, and whether it may include Qt.
        allowed["board"] = " board ";        core["board"] = 1
        allowed["store"] = " store ";        core["store"] = 1
        allowed["solver"] = " board solver "; core["solver"] = 1
        allowed["game"] = " board store solver game "; core["game"] = 1
        allowed["presentation"] = " board presentation "
        allowed["dialogs"] = " board store solver game presentation dialogs "
        allowed["app"] = " board store solver game presentation dialogs app "
        ours = " app board dialogs game presentation solver store "
    }
    {
        # file:number:text, where only the file cannot hold a colon here.
        colon = index($0, ":")
        file = substr($0, 1, colon - 1)
        line = substr($0, colon + 1)
        folder = file
        sub(/\/.*/, "", folder)
        target = line
        if (!sub(/^[^#]*#[[:space:]]*include[[:space:]]*[<"]/, "", target)) next
        sub(/[>"].*/, "", target)
        if (index(target, "/") > 0) {
            layer = target
            sub(/\/.*/, "", layer)
            if (index(ours, " " layer " ") > 0 && index(allowed[folder], " " layer " ") == 0)
                print file ": includes " target " from a layer above it (" line ")"
        }
        if (core[folder] && target ~ /^(Q|Qt[^\/]*\/)/)
            print file ": the core includes Qt (" line ")"
    }')
if [ -n "$report" ]; then
    printf '%s\n' "$report"
    exit 1
fi
exit 0
