#!/usr/bin/env bash
# Builds Namorex and runs it on a copy of the bundled sample folder.
source "$(dirname "$0")/common.sh"
install_missing
build "$ROOT/build"
work="$(mktemp -d "${TMPDIR:-/tmp}/namorex-samples-XXXXXX")"
cp -R "$ROOT/resources/samples" "$work/samples"
echo "Before:"; ls -1 "$work/samples" | sed 's/^/  /'
"$ROOT/build/namorex" --no-window "$work/samples"
echo "After:"; ls -1 "$work/samples" | sed 's/^/  /'
echo "(the renamed copy is in $work/samples)"
