#!/bin/sh
# Formats each manual page and fails on any warning of the formatter.
# Usage: check_man_page.sh PAGE...
set -u
command -v man >/dev/null 2>&1 || { echo "man is not installed; skipped."; exit 77; }
status=0
for page in "$@"; do
    warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$page: $warnings" >&2; status=1; }
done
exit "$status"
