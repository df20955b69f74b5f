#!/usr/bin/env bash
# The terminal's summary in the locale's language: German under
# LANG=de_DE.UTF-8, Japanese under LANG=ja_JP.UTF-8, English under LANG=C,
# and under LC_ALL=C whatever LANGUAGE asks for, as gettext does. With
# SYSLOG_SHIM (a library that stands in for the log daemon), the system
# log's copies of the problem lines and of the summary stay English while
# standard error speaks German.
#   terminal_language_test.sh NAMOREX [SYSLOG_SHIM]
set -euo pipefail
namorex="$(realpath "$1")"
shim="${2:+$(realpath "$2")}"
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
fill() {
  rm -rf "$work/run" && mkdir "$work/run"
  printf '\xff\xd8\xff\xe0\x00\x10JFIF\x00' > "$work/run/photo"
  echo "a note" > "$work/run/notes"
}
check() {  # expected-summary VAR=VALUE...
  local wanted="$1" said
  shift
  fill
  said="$(cd "$work" && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "$@" "$namorex" --no-window --no-journal run 2>&1)" || true
  if [ "$said" != "$wanted" ]; then
    echo "$*: said \"$said\", not \"$wanted\"" >&2
    failed=1
  fi
}
check "1 umbenannt, 1 kein Bild" LANG=de_DE.UTF-8
check "名前を変更 1 件、画像ではない 1 件" LANG=ja_JP.UTF-8
check "1 renamed, 1 not an image" LANG=C
check "1 renamed, 1 not an image" LANG=C.UTF-8
# LANGUAGE orders the languages of a locale that is not C, and only then.
check "1 umbenannt, 1 kein Bild" LANG=ja_JP.UTF-8 LANGUAGE=de:ja
check "1 renamed, 1 not an image" LC_ALL=C LANGUAGE=de LANG=de_DE.UTF-8
check "1 renamed, 1 not an image" LC_ALL=C.UTF-8 LANGUAGE=de

if [ -n "$shim" ]; then
  # A JPEG whose new name is taken (by an empty file, not an image): its
  # problem line, then the summary.
  fill
  printf '\xff\xd8\xff\xe0\x00\x10JFIF\x00' > "$work/run/taken"
  : > "$work/run/taken.jpg"
  : > "$work/syslog"
  # Under AddressSanitizer the stand-in is preloaded before its runtime: allowed.
  said="$(cd "$work" && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 LD_PRELOAD="$shim" \
          ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
          NAMOREX_SHIM_SYSLOG="$work/syslog" "$namorex" --no-window --no-journal run 2>&1)" || true
  logged="$(cat "$work/syslog")"
  expect() {  # WHAT TEXT PATTERN
    if ! grep -qF -- "$3" <<<"$2"; then
      echo "$1 lacks \"$3\":" >&2
      printf '%s\n' "$2" >&2
      failed=1
    fi
  }
  expect "standard error" "$said" "umbenannt"
  expect "the system log" "$logged" 'Left "run/taken" as it was: name taken'
  expect "the system log" "$logged" "1 renamed, 2 not images, 1 left as it was: name taken"
  if grep -qE "umbenannt|Bild|Name vergeben|unverändert" <<<"$logged"; then
    echo "the system log speaks German:" >&2
    printf '%s\n' "$logged" >&2
    failed=1
  fi
fi
exit $failed
