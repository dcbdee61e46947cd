#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Mindprint needs from Debian's packages, builds it, and then
# either starts it (./build.sh start) or runs all its checks (./build.sh test):
# the tests, the tests under sanitizers, and the picture fuzzer.
set -eu
cd "$(dirname "$0")"

mode=${1:-}
case "$mode" in
start) packages="g++ make cmake qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libxcb1-dev fonts-ebgaramond" ;;
test) packages="g++ make cmake qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libxcb1-dev fonts-ebgaramond fonts-dejavu-core xvfb xauth x11-utils x11-apps openbox xdotool weston xwayland qt6-wayland dpkg-dev file desktop-file-utils appstream clang libclang-rt-14-dev lintian dbus-daemon at-spi2-core python3-pyatspi orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng bsdutils" ;;
packages)
    # Used by other scripts of Mindprint's: install these, nothing more.
    shift
    packages="$*"
    ;;
*)
    echo "usage: $0 start|test" >&2
    exit 2
    ;;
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

[ "$mode" = packages ] && exit 0

cmake -S . -B build
cmake --build build --parallel "$(nproc)"

if [ "$mode" = start ]; then
    exec ./build/mindprint
fi
exec tests/with-desktop.sh tests/all.sh
