#!/usr/bin/env bash
# What `cmake --install` puts on a desktop, tried as a desktop would use it:
#   install_test.sh BUILD_DIR desktop    namorex.desktop is no type's default (gio,
#                                        update-desktop-database)
#   install_test.sh BUILD_DIR nautilus   the Nautilus extension's menu items run the installed namorex
#   install_test.sh BUILD_DIR metadata   desktop-file-validate and appstreamcli validate find nothing
#   install_test.sh BUILD_DIR docs       the man page and the completions know the options of --help
# A part whose tool is missing is skipped (exit 77) with a line that says so.
set -euo pipefail
build="$1"
what="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/namorex-install-XXXXXX")"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop() {
  command -v gio >/dev/null || { echo "SKIP: gio is missing (Debian package libglib2.0-bin)"; exit 77; }
  command -v update-desktop-database >/dev/null ||
    { echo "SKIP: update-desktop-database is missing (Debian package desktop-file-utils)"; exit 77; }
  # A clean desktop: empty user folders, no system applications, only the
  # installed prefix and an image viewer of its own. The prefix comes first,
  # as /usr/local/share comes before /usr/share, so that a type Namorex
  # listed would be its.
  mkdir -p "$work/home/.local/share" "$work/config" "$work/config-dirs" "$work/viewer/applications" "$work/mime"
  cat > "$work/viewer/applications/viewer.desktop" <<'VIEWER'
[Desktop Entry]
Type=Application
Name=Viewer
Exec=true %U
MimeType=image/jpeg;image/png;
VIEWER
  # GLib finds an application's types in each folder's mimeinfo.cache, which
  # the desktop's package triggers make; here, by hand.
  update-desktop-database "$prefix/share/applications" "$work/viewer/applications"
  # The MIME database alone, for the types' parents (image/x-canon-cr2 is a
  # kind of image/tiff, every type of application/octet-stream).
  [ -d /usr/share/mime ] && ln -s /usr/share/mime "$work/mime/mime"
  # An application whose program is not on PATH does not count: namorex is
  # on it, as after an install to /usr/local.
  export PATH="$prefix/bin:$PATH"
  export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/config" \
         XDG_CONFIG_DIRS="$work/config-dirs" XDG_DATA_DIRS="$prefix/share:$work/viewer:$work/mime"
  # The viewer is the default of its types: the clean desktop works.
  out="$(gio mime image/jpeg)"
  grep -q "^Default application for .image/jpeg.: viewer.desktop" <<<"$out" || fail "the viewer is not image/jpeg's default: $out"
  # The folders', the catch-all, some that nobody handles, and every type
  # exiftool and file name for the real sample files: Namorex is never the
  # default, nor offered as an application of the type.
  local types=(inode/directory application/octet-stream text/plain application/x-unknown image/x-unknown)
  while IFS= read -r type; do types+=("$type"); done < <(
    awk -F'\t' 'NR > 1 { print $5; print $6 }' "$(dirname "$0")/corpus/manifest.tsv" | grep / | sort -u)
  [ ${#types[@]} -gt 40 ] || fail "too few types to try: ${#types[@]}"
  for type in "${types[@]}"; do
    out="$(gio mime "$type" 2>&1)"
    if grep -q namorex <<<"$out"; then fail "namorex.desktop is offered for $type: $out"; fi
  done
  echo "namorex.desktop is no default among ${#types[@]} types; viewer.desktop keeps image/jpeg"
}

nautilus() {
  local python=/usr/bin/python3
  "$python" -c 'import gi; gi.require_version("Nautilus", "4.0")' 2>/dev/null ||
    { echo "SKIP: nautilus-python's bindings are missing (Debian packages python3-nautilus, gir1.2-nautilus-4.0)"; exit 77; }
  # The installed namorex, swapped for one that records its arguments, and
  # another namorex first on PATH that must never run: the extension runs
  # the installed program by its absolute path.
  printf '#!/bin/sh\nfor a; do printf "%%s\\n" "$a"; done > "%s/ran.$$"; mv "%s/ran.$$" "%s/ran"\n' \
    "$work" "$work" "$work" > "$prefix/bin/namorex"
  mkdir -p "$work/bin"
  printf '#!/bin/sh\ntouch "%s/ran-from-path"\n' "$work" > "$work/bin/namorex"
  chmod +x "$prefix/bin/namorex" "$work/bin/namorex"
  PATH="$work/bin:$PATH" "$python" - "$prefix/share/nautilus-python/extensions" "$work" <<'PY'
import sys, time, os
sys.path.insert(0, sys.argv[1])
import gi
gi.require_version("Nautilus", "4.0")
from gi.repository import GObject, Gio, Nautilus
import namorex_nautilus

class File(GObject.GObject, Nautilus.FileInfo):
    def __init__(self, location):
        super().__init__()
        self.location = location
    def do_get_location(self):
        return self.location

provider = namorex_nautilus.NamorexMenuProvider()
assert isinstance(provider, Nautilus.MenuProvider)
work = sys.argv[2]

def ran_after(item):
    if os.path.exists(work + "/ran"):
        os.remove(work + "/ran")
    item.activate()
    for _ in range(100):
        if os.path.exists(work + "/ran") or os.path.exists(work + "/ran-from-path"):
            break
        time.sleep(0.05)
    assert not os.path.exists(work + "/ran-from-path"), "the extension ran the namorex that PATH finds"
    with open(work + "/ran") as f:
        return f.read().splitlines()

# On chosen files and folders, and on a folder's background.
chosen = [File(Gio.File.new_for_path(work + "/a photo")), File(Gio.File.new_for_path(work + "/-folder"))]
items = provider.get_file_items(chosen)
assert [i.props.label for i in items] == ["Add Extensions with Namorex"], items
ran = ran_after(items[0])
assert ran == ["--", work + "/a photo", work + "/-folder"], ran
items = provider.get_background_items(File(Gio.File.new_for_path(work + "/Pictures")))
assert [i.props.label for i in items] == ["Add Extensions with Namorex"], items
background = ran_after(items[0])
assert background == ["--", work + "/Pictures"], background
# A file or folder with no local path (a remote location) gets no item.
remote = File(Gio.File.new_for_uri("http://example.invalid/x.jpg"))
assert provider.get_file_items([remote]) == []
assert provider.get_background_items(remote) == []
print("the Nautilus items hand the selection", ran, "and the folder", background,
      "to the installed namorex, not to PATH's")
PY
}

metadata() {
  command -v desktop-file-validate >/dev/null ||
    { echo "SKIP: desktop-file-validate is missing (Debian package desktop-file-utils)"; exit 77; }
  command -v appstreamcli >/dev/null || { echo "SKIP: appstreamcli is missing (Debian package appstream)"; exit 77; }
  local out metainfo
  # Not even a hint: each one is something a desktop shows wrong.
  out="$(desktop-file-validate "$prefix/share/applications/namorex.desktop" 2>&1)" ||
    fail "desktop-file-validate refuses namorex.desktop: $out"
  [ -z "$out" ] || fail "desktop-file-validate says: $out"
  metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
  [ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "not one metainfo file: ${metainfo[*]}"
  out="$(appstreamcli validate --no-net --strict --pedantic "${metainfo[0]}" 2>&1)" ||
    fail "appstreamcli validate refuses $(basename "${metainfo[0]}"): $out"
  [ "$(grep -c . <<<"$out")" -eq 1 ] || fail "appstreamcli validate says: $out"
  # It names the installed desktop file and program, and the version is the
  # program's newest release.
  grep -q "<launchable type=\"desktop-id\">namorex.desktop</launchable>" "${metainfo[0]}" ||
    fail "the metainfo names another desktop file"
  grep -q "<binary>namorex</binary>" "${metainfo[0]}" && [ -x "$prefix/bin/namorex" ] ||
    fail "the metainfo's binary is not the installed one"
  local version newest
  version="$("$prefix/bin/namorex" --version | cut -d' ' -f2)"
  newest="$(grep -o '<release version="[^"]*"' "${metainfo[0]}" | head -1 | cut -d'"' -f2)"
  [ "$newest" = "$version" ] || fail "the metainfo's newest release is $newest, the program is $version"
  echo "desktop-file-validate and appstreamcli validate --strict --pedantic find nothing; release $version"
}

# The options of --help: "  -x, --long" and "      --long" lines.
help_options() {
  "$prefix/bin/namorex" --help | grep -oE '^ {2}(-[A-Za-z], )?--[a-z-]+|^ {6}--[a-z-]+' | tr -d ',' | tr ' ' '\n' | grep . | sort -u
}

docs() {
  local want got
  want="$(help_options)"
  [ "$(wc -l <<<"$want")" -ge 10 ] || fail "--help lists too few options: $want"
  # The parser knows each one: an unknown option would be refused first.
  # (with a value for one that --help shows taking one: "--max-depth N").
  local value
  for option in $want; do
    value=()
    "$prefix/bin/namorex" --help | grep -qE "^ +(-[A-Za-z], )?$option [A-Z]" && value=(1)
    "$prefix/bin/namorex" "$option" "${value[@]}" --help >/dev/null 2>&1 || fail "the parser refuses $option, which --help lists"
  done
  # The man page's OPTIONS section lists the same.
  local man="$prefix/share/man/man1/namorex.1"
  got="$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$man" | grep -A1 '^\.TP' | grep -v '^\.TP\|^--' |
         grep -oE '\\-\\-[a-z\\-]+|\\-[A-Za-z]\b' | sed 's/\\-/-/g' | sort -u)"
  [ "$got" = "$want" ] || fail "the man page's options differ from --help: $(diff <(echo "$want") <(echo "$got") | grep '^[<>]' | tr '\n' ' ')"
  grep -q "^\.TH NAMOREX 1 \"\" \"Namorex $("$prefix/bin/namorex" --version | cut -d' ' -f2)\"" "$man" || fail "the man page has another version"
  if command -v groff >/dev/null; then
    warnings="$(groff -man -Tutf8 -ww -z "$man" 2>&1)"
    [ -z "$warnings" ] || fail "groff warns about the man page: $warnings"
  fi
  # bash, for real: the completion of "-" and of "--".
  got="$(bash -c 'source "$1"; COMP_WORDS=(namorex -); COMP_CWORD=1; _namorex; printf "%s\n" "${COMPREPLY[@]}"' \
         _ "$prefix/share/bash-completion/completions/namorex" | sort -u)"
  [ "$got" = "$want" ] || fail "bash completes other options than --help lists: $(diff <(echo "$want") <(echo "$got") | grep '^[<>]' | tr '\n' ' ')"
  got="$(bash -c 'source "$1"; COMP_WORDS=(namorex --no-window --v); COMP_CWORD=2; _namorex; printf "%s\n" "${COMPREPLY[@]}"' \
         _ "$prefix/share/bash-completion/completions/namorex")"
  [ "$got" = "$(printf -- '--verbose\n--version')" ] || fail "bash completes --v as: $got"
  # zsh's and fish's: the options they name.
  # zsh's option specs: the quoted lines of its _arguments call.
  got="$(grep -E "^ +'" "$prefix/share/zsh/site-functions/_namorex" | grep -oE "(^|[^A-Za-z-])--?[A-Za-z][a-z-]*" |
         grep -oE -- '--?[A-Za-z][a-z-]*' | grep -v '^-S$\|^-s$' | sort -u)"
  [ "$got" = "$want" ] || fail "zsh's completion differs from --help: $(diff <(echo "$want") <(echo "$got") | grep '^[<>]' | tr '\n' ' ')"
  got="$(grep -oE -- ' -[sl] [A-Za-z-]+' "$prefix/share/fish/vendor_completions.d/namorex.fish" |
         sed -E 's/ -s /-/; s/ -l /--/' | sort -u)"
  [ "$got" = "$want" ] || fail "fish's completion differs from --help: $(diff <(echo "$want") <(echo "$got") | grep '^[<>]' | tr '\n' ' ')"
  undo_completions
  echo "the man page and the bash, zsh and fish completions name the $(wc -l <<<"$want") options of --help;" \
       "after --undo they offer the journals not undone, newest first"
}

# What each shell offers after --undo, wherever it came among the options:
# the journals not undone yet, by name, newest first.
undo_completions() {
  command -v zsh >/dev/null || { echo "SKIP: zsh is missing (Debian package zsh)"; exit 77; }
  command -v fish >/dev/null || { echo "SKIP: fish is missing (Debian package fish)"; exit 77; }
  local journals="$work/state/namorex/journal" name want got
  mkdir -p "$journals"
  for name in 20260101T090000.000001-11.jsonl 20260301T090000.000001-13.jsonl.undone \
              20260201T090000.000001-12.jsonl 20260401T090000.000001-14.jsonl; do
    : > "$journals/$name"
  done
  want="$(printf '%s\n' 20260401T090000.000001-14.jsonl 20260201T090000.000001-12.jsonl 20260101T090000.000001-11.jsonl)"
  export XDG_STATE_HOME="$work/state"
  for words in "--undo ''" "--undo --dry-run ''" "--dry-run --undo ''"; do
    got="$(bash -c 'source "$1"; eval "COMP_WORDS=(namorex $2)"; COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _namorex
                    printf "%s\n" "${COMPREPLY[@]}"' _ "$prefix/share/bash-completion/completions/namorex" "$words")"
    [ "$got" = "$want" ] || fail "bash completes namorex $words as: $got"
    # zsh's own completion needs a line editor: its function, with what it
    # hands to compadd printed.
    got="$(zsh -f -c 'compadd() { print -rl -- "${(@P)argv[-1]}" }; _files() { print files }; _arguments() { : }
                      source "$1"; eval "words=(namorex $2)"; PREFIX=; _namorex_items' _ \
           "$prefix/share/zsh/site-functions/_namorex" "$words")"
    [ "$got" = "$want" ] || fail "zsh completes namorex $words as: $got"
    got="$(fish --no-config -c 'source $argv[1]; complete -C"namorex $argv[2] "' "$prefix/share/fish/vendor_completions.d/namorex.fish" \
           "${words% \'\'}" | cut -f1)"
    [ "$got" = "$want" ] || fail "fish completes namorex $words as: $got"
  done
  unset XDG_STATE_HOME
}

"$what"
