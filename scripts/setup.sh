#!/usr/bin/env bash
# Makes sure the build tools and libraries are present. Sourced by ./test and ./run.
# Installs through apt-get when running as root; otherwise prints the command and stops.
caretaker_packages=(
  g++ cmake ninja-build pkg-config
  libglm-dev libsqlite3-dev libbullet-dev libcli11-dev nlohmann-json3-dev libcurl4-openssl-dev librecast-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libvorbis-dev libepoxy-dev libfreetype-dev fonts-dejavu-core fonts-material-design-icons-iconfont libpng-dev libegl-dev libegl1-mesa-dev libgl1-mesa-dri
  libx11-dev xvfb xauth xdotool
)

# Only for ./test --fuzz: clang with libFuzzer and the sanitizer runtimes.
caretaker_fuzz_packages=(clang libclang-rt-14-dev)

# caretaker_setup [extra packages...]
caretaker_setup() {
  local missing=()
  local p
  for p in "${caretaker_packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]} == 0)) && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    return 1
  fi
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y --no-install-recommends "${missing[@]}" >&2 ||
    { apt-get update >&2 && apt-get install -y --no-install-recommends "${missing[@]}" >&2; }
}

# Configures and builds one tree: caretaker_build <dir> [cmake args...]
caretaker_build() {
  local dir=$1; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja "$@" >&2 || return 1
  fi
  cmake --build "$dir" >&2
}
