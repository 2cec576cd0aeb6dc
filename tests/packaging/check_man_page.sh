#!/bin/sh
# Formats the manual page and fails on any warning of the formatter.
# Usage: check_man_page.sh PAGE
set -u
command -v man >/dev/null 2>&1 || { echo "man is not installed; skipped."; exit 77; }
warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$1" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "$warnings" >&2; exit 1; }
