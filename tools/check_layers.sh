#!/bin/sh
# Checks that every #include points down the layers, never up:
#   board, store        the core's foundation: nothing of ours above, no Qt
#   game                the rules: board and store, no Qt
#   presentation        pictures and drawing: board, Qt
#   dialogs             the secondary windows: board, store, game, presentation
#   app                 the main window and the entry point: everything
# Prints each offending line and exits 1; exits 0 when all is well.
set -u
top=${1:-$(dirname "$0")/..}
cd "$top" || exit 2

# allowed <folder> <our folders it may include> <may include Qt: yes/no>
status=0
check() {
    folder=$1 allowed=$2 qt=$3
    [ -d "$folder" ] || return 0
    for file in $(find "$folder" -name '*.h' -o -name '*.cpp' | sort); do
        grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" | while IFS= read -r line; do
            target=$(printf '%s\n' "$line" | sed -nE 's/.*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1/p')
            case "$target" in
            */*)
                layer=${target%%/*}
                case " app board dialogs game presentation store " in
                *" $layer "*)
                    case " $allowed " in
                    *" $layer "*) ;;
                    *) echo "$file: includes $target from a layer above it ($line)" ;;
                    esac
                    ;;
                esac
                ;;
            esac
            if [ "$qt" = no ]; then
                case "$target" in
                Q*|Qt*/*) echo "$file: the core includes Qt ($line)" ;;
                esac
            fi
        done
    done
}

report=$(
    check board "board" no
    check store "store" no
    check game "board store game" no
    check presentation "board presentation" yes
    check dialogs "board store game presentation dialogs" yes
    check app "board store game presentation dialogs app" yes
)
if [ -n "$report" ]; then
    printf '%s\n' "$report"
    status=1
fi
exit $status
