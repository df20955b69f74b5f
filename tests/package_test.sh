#!/usr/bin/env bash
# The Debian package as a user meets it: cpack makes the .deb of the build;
# its control fields and contents are checked, it is unpacked into a
# temporary root (dpkg-deb -x / -e), its desktop file and AppStream file are
# validated, and the unpacked namorex prints its version and renames the
# sample images of a folder (and --undo puts them back). Nothing of this
# touches the machine's own files or the dpkg database.
#   package_test.sh BUILD_DIR SOURCE_DIR
# Only with CI=true or NAMOREX_PACKAGE_INSTALL=1, and as root, is the
# package then installed system-wide with dpkg, run there (terminal, undo,
# window) and purged, leaving nothing of it on disk; that part holds a lock
# (flock on /tmp/namorex-package-test.lock), so two suites on one machine
# never meet in dpkg, and it never touches a namorex this machine has of
# its own. A missing tool is a skip (exit 77) with a line that says why.
set -euo pipefail
build="$(cd "$1" && pwd)"
source="$(cd "$2" && pwd)"
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in dpkg-deb dpkg-shlibdeps cpack flock desktop-file-validate; do
  command -v "$tool" >/dev/null ||
    skip "$tool is missing (Debian packages dpkg, dpkg-dev, cmake, util-linux, desktop-file-utils: scripts/common.sh installs them)"
done

work="$(mktemp -d "${TMPDIR:-/tmp}/namorex-package-XXXXXX")"
installing=0
mark=/tmp/namorex-package-test.installed
state() { dpkg-query -W -f='${db:Status-Abbrev}' namorex 2>/dev/null || true; }
cleanup() {
  # Whatever failed, the package does not stay installed.
  if [ "$installing" = 1 ]; then
    case "$(state)" in "" | un* | pn*) ;; *) dpkg_turn --purge namorex >/dev/null 2>&1 || true ;; esac
    # The mark stays while the package does: the next run purges it.
    case "$(state)" in "" | un* | pn*) rm -f "$mark" ;; esac
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

(cd "$work" && cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack could not make the package"; }
debs=("$work"/out/namorex_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single namorex_*.deb: ${debs[*]}"
deb="${debs[0]}"

# The control fields: dependencies from the shared libraries (dpkg-shlibdeps),
# and what a package manager shows.
field() { dpkg-deb -f "$deb" "$1"; }
version="$("$build/namorex" --version | cut -d' ' -f2)"
[ "$(field Package)" = namorex ] && [ "$(field Version)" = "$version" ] ||
  fail "the package is $(field Package) $(field Version), not namorex $version"
depends="$(field Depends | tr ',|' '\n\n' | sed -e 's/^ *//' -e 's/ .*//')"
for library in libc6 libstdc++6 libqt6core6 libqt6widgets6 zlib1g; do
  grep -qxF "$library" <<<"$depends" || fail "Depends lacks $library: $(field Depends)"
done
grep -qE '^[^<]+ <[^@ ]+@[^> ]+>$' <<<"$(field Maintainer)" || fail "no maintainer: $(field Maintainer)"
[ -n "$(field Section)" ] || fail "no section"
[ "$(field Description | wc -l)" -ge 3 ] || fail "no long description: $(field Description)"

# What the package holds, as absolute paths (folders too).
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./|/|' -e 's|/$||' | grep -v '^\.\?$' | sort >"$work/contents"
for path in /usr/bin/namorex /usr/libexec/namorex-window /usr/share/doc/namorex/copyright \
            /usr/share/metainfo/com.corvane.namorex.metainfo.xml /usr/share/man/man1/namorex.1 \
            /usr/share/zsh/vendor-completions/_namorex /usr/share/nautilus-python/extensions/namorex_nautilus.py; do
  grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done

# Unpacked into a root of its own: what a user would get, without installing it.
root="$work/root"
dpkg-deb -x "$deb" "$root"
dpkg-deb -e "$deb" "$root/DEBIAN"
[ -s "$root/DEBIAN/control" ] || fail "dpkg-deb -e gave no control file"
grep -qx "Package: namorex" "$root/DEBIAN/control" || fail "the control file names another package: $(head -1 "$root/DEBIAN/control")"
desktop="$root/usr/share/applications/namorex.desktop"
[ -f "$desktop" ] || fail "the package lacks /usr/share/applications/namorex.desktop"
problems="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $problems"
[ -z "$problems" ] || fail "desktop-file-validate: $problems"
metainfo="$root/usr/share/metainfo/com.corvane.namorex.metainfo.xml"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --explain "$metainfo" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log" >&2; fail "appstreamcli validate refused the AppStream file"; }
else
  echo "appstreamcli is missing (Debian package appstream): the AppStream file is not validated"
fi

# The unpacked program, in a home of its own, on a copy of the samples.
run() {
  env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=C.UTF-8 \
    ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
    ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} "$@"
}
mkdir -p "$work/home"
cp -R "$source/resources/samples" "$work/pictures"
names() { ls -1A "$work/pictures" | sort; }
original="$(names)"
renamed="$(printf '%s\n' animation.gif download.webp drawing.svg holiday.jpg notes "old scan.bmp" \
           "phone picture.heic" photo.JPG scan.old.tif screenshot.png | sort)"
out="$(run "$root/usr/bin/namorex" --version 2>&1)" || fail "the unpacked namorex --version ended with $?: $out"
[ "$out" = "namorex $version" ] || fail "the unpacked namorex --version says: $out"
out="$(run timeout 60 "$root/usr/bin/namorex" --no-window "$work/pictures" 2>&1)" ||
  fail "the unpacked namorex ended with $?: $out"
[ "$(names)" = "$renamed" ] || fail "the unpacked namorex left: $(names | tr '\n' '|') ($out)"
grep -q "^8 renamed, 1 already right, 1 not an image" <<<"$out" || fail "the summary reads: $out"
out="$(run timeout 60 "$root/usr/bin/namorex" --undo 2>&1)" || fail "the unpacked namorex --undo ended with $?: $out"
[ "$(names)" = "$original" ] || fail "--undo left: $(names | tr '\n' '|') ($out)"
summary="namorex $version: $(grep -c . "$work/contents") paths in the package, unpacked, validated and run"

if [ "${CI:-}" != true ] && [ "${NAMOREX_PACKAGE_INSTALL:-}" != 1 ]; then
  echo "$summary; not installed system-wide (CI=true or NAMOREX_PACKAGE_INSTALL=1 does that, as root)"
  exit 0
fi
[ "$(id -u)" -eq 0 ] || skip "$summary; installing it system-wide with dpkg needs root"
for tool in dpkg dpkg-query; do command -v "$tool" >/dev/null || skip "$tool is missing (Debian package dpkg)"; done

# dpkg, waiting its turn (up to 5 minutes) while another package tool
# (apt, an unattended upgrade) holds dpkg's own lock.
dpkg_turn() {
  local tries=0
  until dpkg "$@" 2>"$work/dpkg.err"; do
    if ! grep -q 'lock' "$work/dpkg.err" || [ "$tries" -ge 300 ]; then
      cat "$work/dpkg.err" >&2
      return 1
    fi
    tries=$((tries + 1))
    sleep 1
  done
}

# One system-wide install at a time on this machine, whichever suite runs it.
exec 9>/tmp/namorex-package-test.lock
flock -w 600 9 || fail "another package test held /tmp/namorex-package-test.lock for 10 minutes"

# A state other than "not installed" (or "purged") is the machine's own,
# unless a run of this test that was killed left the mark of its install.
if [ -e "$mark" ]; then
  dpkg_turn --purge namorex >/dev/null 2>&1 || true
  rm -f "$mark"
fi
case "$(state)" in
  "" | un* | pn*) ;;
  *) skip "a namorex package is on this machine ($(state)): left alone" ;;
esac

# A file already there would be overwritten, then removed by the purge.
while IFS= read -r path; do
  if [ -L "$path" ] || { [ -e "$path" ] && [ ! -d "$path" ]; }; then
    skip "$path is already on this machine and not the package's: left alone"
  fi
done <"$work/contents"
# What exists before: the folders that the package shares with others.
while IFS= read -r path; do [ -e "$path" ] && echo "$path"; done <"$work/contents" >"$work/before"
named_before="$(find /usr /etc /opt /var/lib/dpkg/info -xdev -iname '*namorex*' 2>/dev/null | sort)"

installing=1
touch "$mark"
dpkg_turn -i "$deb" >"$work/dpkg-i.log" || { cat "$work/dpkg-i.log" >&2; fail "dpkg -i refused the package"; }
dpkg-query -L namorex | sort >"$work/owned"
missing="$(comm -23 "$work/contents" "$work/owned")"
[ -z "$missing" ] || fail "dpkg does not list what the package holds: $missing"
grep -qF '"/usr/bin/namorex"' /usr/share/nautilus-python/extensions/namorex_nautilus.py ||
  fail "the Nautilus extension does not run /usr/bin/namorex"
grep -qF "$(sed -n 5p "$source/LICENSE")" /usr/share/doc/namorex/copyright || fail "the copyright file lacks the licence"

# The installed program, on the samples put back by --undo above.
out="$(run timeout 60 /usr/bin/namorex --no-window "$work/pictures" 2>&1)" || fail "the installed namorex ended with $?: $out"
[ "$(names)" = "$renamed" ] || fail "the installed namorex left: $(names | tr '\n' '|') ($out)"
grep -q "^8 renamed, 1 already right, 1 not an image" <<<"$out" || fail "the summary reads: $out"
out="$(run timeout 60 /usr/bin/namorex --undo 2>&1)" || fail "the installed namorex --undo ended with $?: $out"
[ "$(names)" = "$original" ] || fail "--undo left: $(names | tr '\n' '|') ($out)"
# The window (/usr/libexec/namorex-window), offscreen, quitting after its run.
mkdir -p "$work/home/.config/namorex"
echo '{"QuitWhenDone": true}' >"$work/home/.config/namorex/namorex.json"
out="$(run QT_QPA_PLATFORM=offscreen timeout 60 /usr/bin/namorex "$work/pictures" 2>&1)" ||
  fail "the installed window ended with $?: $out"
[ "$(names)" = "$renamed" ] || fail "the installed window left: $(names | tr '\n' '|')"

dpkg_turn --purge namorex >"$work/dpkg-purge.log" || { cat "$work/dpkg-purge.log" >&2; fail "dpkg --purge failed"; }
installing=0
rm -f "$mark"
case "$(state)" in "" | un* | pn*) ;; *) fail "after the purge the package is $(state)" ;; esac
# Nothing of it is left: each path it held is there only if it was before
# (a shared folder), and no other file is named for it.
while IFS= read -r path; do [ -e "$path" ] && echo "$path"; done <"$work/owned" >"$work/after"
left="$(comm -13 "$work/before" "$work/after")"
[ -z "$left" ] || fail "the purge left: $left"
gone="$(comm -23 "$work/before" "$work/after")"
[ -z "$gone" ] || fail "the purge removed what was there before: $gone"
named_after="$(find /usr /etc /opt /var/lib/dpkg/info -xdev -iname '*namorex*' 2>/dev/null | sort)"
[ "$named_after" = "$named_before" ] || fail "left after the purge: $(comm -13 <(echo "$named_before") <(echo "$named_after"))"
echo "$summary; installed, the samples renamed (terminal, undo, window), all removed by the purge"
