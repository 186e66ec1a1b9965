#!/bin/sh
# Ordalix-NaCl developer entry point on Debian 12.
#   ./dev.sh run    installs what is missing, builds and starts the program
#   ./dev.sh test   installs what is missing, builds everything and runs every test
set -eu
cd "$(dirname "$0")"

packages="cmake make g++ qt6-base-dev libgtest-dev libbenchmark-dev fonts-liberation"

install_missing() {
    missing=""
    for package in $packages; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing="$missing $package"
    done
    [ -z "$missing" ] && return 0
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    echo "Installing:$missing"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y $missing
}

build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
    cmake --build build --parallel "$(nproc)"
}

case "${1:-}" in
run)
    install_missing
    build
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "No display is available: start the program under a virtual display with" >&2
        echo "  xvfb-run ./build/app/ordalix-nacl     (xvfb-run comes with Debian's package xvfb)" >&2
        exit 1
    fi
    exec ./build/app/ordalix-nacl
    ;;
test)
    install_missing
    build
    ctest --test-dir build --output-on-failure --parallel "$(nproc)"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
