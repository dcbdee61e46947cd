#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Mindprint needs from Debian's packages, builds it, and then
# either starts it (./build.sh start: the program and its translations only)
# or builds everything and runs all its checks (./build.sh test): the tests,
# the tests under sanitizers, and the picture fuzzer.
# ./build.sh install start|test installs what that command needs, nothing more.
# Every package name is one that Debian 12, Debian 13 and Debian testing all
# offer, with no release number in it. CMAKE_BUILD_PARALLEL_LEVEL, if set, caps
# the build's jobs.
set -eu
cd "$(dirname "$0")"

start_packages="g++ make cmake qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libxcb1-dev fonts-ebgaramond fonts-hosny-amiri culmus"
test_packages="$start_packages fonts-dejavu-core xvfb xauth x11-utils x11-apps
    x11-xserver-utils openbox xdotool weston xwayland qt6-wayland dpkg-dev file desktop-file-utils
    appstream clang libclang-rt-dev lintian dbus-daemon at-spi2-core python3-pyatspi orca
    speech-dispatcher speech-dispatcher-espeak-ng espeak-ng bsdutils
    build-essential debhelper devscripts blhc autopkgtest mmdebstrap ninja-build"

usage() {
    echo "usage: $0 start|test|install start|test" >&2
    exit 2
}

mode=${1:-}
install_only=""
if [ "$mode" = install ]; then
    install_only=yes
    mode=${2:-}
fi
case "$mode" in
start) packages=$start_packages ;;
test) packages=$test_packages ;;
packages)
    # Used by other scripts of Mindprint's: install these, nothing more.
    [ -z "$install_only" ] || usage
    shift
    packages="$*"
    install_only=yes
    ;;
*) usage ;;
esac

missing=""
for package in $packages; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" \
        || missing="$missing $package"
done
if [ -n "$missing" ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi

# The root that the package's tests install it into is made here too, while
# the network is there.
if [ -n "$install_only" ] && [ "$mode" = test ]; then
    tests/testbed.sh >/dev/null
fi
[ -z "$install_only" ] || exit 0

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake -S . -B build
if [ "$mode" = start ]; then
    cmake --build build --parallel "$jobs" --target mindprint
    exec ./build/mindprint
fi
cmake --build build --parallel "$jobs"
exec tests/with-desktop.sh tests/all.sh
