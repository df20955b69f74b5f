#!/usr/bin/env bash
# The terminal's summary in the locale's language: German under
# LANG=de_DE.UTF-8, Japanese under LANG=ja_JP.UTF-8, English under LANG=C.
#   terminal_language_test.sh NAMOREX
set -euo pipefail
namorex="$(realpath "$1")"
for wanted in de_DE ja_JP; do
  locale -a 2>/dev/null | grep -qix "$wanted.utf8" && continue
  if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: the locale $wanted.UTF-8 is not generated, and making it needs root" >&2
    exit 77
  fi
  grep -qx "$wanted.UTF-8 UTF-8" /etc/locale.gen || echo "$wanted.UTF-8 UTF-8" >> /etc/locale.gen
  need_gen=1
done
[ -z "${need_gen:-}" ] || locale-gen >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
check() {  # LANG expected-summary
  rm -rf "$work/run" && mkdir "$work/run"
  printf '\xff\xd8\xff\xe0\x00\x10JFIF\x00' > "$work/run/photo"
  echo "a note" > "$work/run/notes"
  local said
  said="$(cd "$work" && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$1" "$namorex" --no-window --no-journal run 2>&1)" || true
  if [ "$said" != "$2" ]; then
    echo "LANG=$1: said \"$said\", not \"$2\"" >&2
    failed=1
  fi
}
check de_DE.UTF-8 "1 umbenannt, 1 kein Bild"
check ja_JP.UTF-8 "名前を変更 1 件、画像ではない 1 件"
check C "1 renamed, 1 not an image"
check C.UTF-8 "1 renamed, 1 not an image"
exit $failed
