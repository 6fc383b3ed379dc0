#!/usr/bin/env bash
# Installs what the suite needs from Debian's packages, then configures the build.
# Sourced by ./run and ./test so both stay one command for a newcomer.
set -euo pipefail

QUARVEL_PACKAGES=(cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-private-dev qt6-svg-dev libqt6svg6 libgl-dev
  fonts-liberation2 fonts-ebgaramond dpkg-dev desktop-file-utils appstream lintian libbenchmark-dev poppler-utils)

quarvel_missing_packages() {
  local missing=()
  for p in "${QUARVEL_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

# Usage: quarvel_install_packages [extra packages...]
quarvel_install_packages() {
  local missing
  missing=$(quarvel_missing_packages "$@")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing Debian packages: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
  else
    echo "These Debian packages are missing. Install them with:" >&2
    echo "  sudo apt-get install -y $missing" >&2
    exit 1
  fi
}

# Usage: quarvel_configure BUILD_DIR [extra cmake args...]
quarvel_configure() {
  local dir=$1; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$QUARVEL_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  fi
}

quarvel_private_runtime_dir() {
  if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ] || [ ! -O "$XDG_RUNTIME_DIR" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/quarvel-runtime.XXXXXX")
    export XDG_RUNTIME_DIR
  fi
  chmod 700 "$XDG_RUNTIME_DIR"
}
