#!/usr/bin/env bash
# Builds Namorex and runs it on a copy of the bundled sample folder: in its
# window when there is a display to show it on, else in the terminal.
source "$(dirname "$0")/common.sh"
install_missing
build "$ROOT/build"
work="$(mktemp -d "${TMPDIR:-/tmp}/namorex-samples-XXXXXX")"
cp -R "$ROOT/resources/samples" "$work/samples"
echo "Before:"; ls -1 "$work/samples" | sed 's/^/  /'
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" && "${1:-}" != "--no-window" ]]; then
  # The window renames the copy at once, as a drop would, and stays open
  # with its summary and Details until it is closed.
  echo "The window runs on the copy; close it to see the names after."
  "$ROOT/build/namorex" "$work/samples"
else
  "$ROOT/build/namorex" --no-window "$work/samples"
fi
echo "After:"; ls -1 "$work/samples" | sed 's/^/  /'
echo "(the renamed copy is in $work/samples)"
