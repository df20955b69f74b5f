# Shared by the run and test commands: install what is missing, then build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# python3 makes the man page. The last lines: what the install and package
# tests use (gio and the desktop database for the default openers,
# nautilus-python's bindings, groff for the man page, the desktop file's and
# AppStream's validators, dpkg-shlibdeps for the package's dependencies),
# then strace, whose fault injection makes a test's race happen at a known moment,
# and zsh and fish, whose completions the install test runs.
PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-tools-dev libqt6uitools6
          qt6-tools-dev-tools libgtest-dev libgmock-dev zlib1g-dev python3
          libglib2.0-bin desktop-file-utils shared-mime-info python3-nautilus gir1.2-nautilus-4.0 groff-base
          appstream dpkg-dev strace zsh fish qt6-l10n-tools qt6-translations-l10n locales)
# The fuzz targets' compiler and libFuzzer (scripts/fuzz.sh, which CI runs).
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Namorex needs these packages: ${missing[*]}" >&2
    echo "Install them with: sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}..." >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >/dev/null
  apt-get install -y -qq "${missing[@]}" >/dev/null
}

# Builds into build/ (or $1) with the options that follow.
build() {
  local dir="$1"
  shift
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
