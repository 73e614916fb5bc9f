# shellcheck shell=bash
# Sourced by the other scripts: the Debian packages they need, and how to get them.

build_packages=(g++ cmake ninja-build libsdl2-dev)
bench_packages=("${build_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-apps x11-xkb-utils time)
test_packages=("${bench_packages[@]}" clang libclang-rt-dev clang-format clang-tidy
  zmakebas fuse-emulator-utils fuse-emulator-sdl opense-basic)

# need PACKAGE...: installs those that are missing, or names them where it cannot.
need() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "Not a Debian system. Make sure that you have what Debian calls: $*" >&2
    return
  fi

  local package missing=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Please have these packages installed: ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [OPTION...]: configures and builds one of CMakePresets.json in build/PRESET.
build() {
  cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build "build/$1" "${@:2}"
}
