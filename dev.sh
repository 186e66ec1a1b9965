#!/bin/sh
# Ordalix-NaCl developer entry point on Debian 12.
#   ./dev.sh run    installs what is missing, builds and starts the program
#   ./dev.sh test   installs what is missing, builds everything and runs every test, then runs
#                   them again with the C maths library's baseline routines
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
    # The C maths library picks its exp, log and pow routines by the processor's features, and the
    # results hold on every processor: the suite runs again with its baseline routines, those of a
    # processor without AVX, FMA or AVX2.
    echo "The tests again with the maths library's baseline routines:"
    GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX,-AVX2,-FMA,-FMA4 \
        ctest --test-dir build --output-on-failure --parallel "$(nproc)"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
