#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the root that the package's autopkgtests install it into, once a day:
# a minimal Debian of this machine's release with what the package and its
# tests need, as a tarball, so that those tests never install anything onto
# this machine and, once it is made, need no network.
#   tests/testbed.sh        prints the tarball's path, making it if missing
set -eu
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
# Debian testing names no codename of its own in os-release.
[ -n "$codename" ] || codename=$(sed -n 's/^Suites: *\([a-z]*\).*/\1/p;s/^deb [^ ]* \([a-z]*\) .*/\1/p' \
    /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null | head -n 1)
# What the package depends on and its tests use; the rest comes from the
# package's own dependencies, which the tests check are all here.
include=fonts-ebgaramond,qt6-translations-l10n,libqt6widgets6,qt6-qpa-plugins
include=$include,dbus-daemon,openbox,x11-utils,x11-xserver-utils,xdotool,xvfb
# autopkgtest unpacks the source package there, and hands the binary
# package over through a repository of its own.
include=$include,dpkg-dev,apt-utils
cache=${MINDPRINT_TESTBEDS:-${XDG_CACHE_HOME:-$HOME/.cache}/mindprint}
# Named for what it holds too, so that a root made with another list is not taken.
tarball=$cache/testbed-$codename-$(printf '%s' "$include" | cksum | cut -d' ' -f1).tar
if [ -z "$(find "$tarball" -mtime -1 2>/dev/null)" ]; then
    mkdir -p "$cache"
    options=""
    # Package lists are trusted as long as this machine's own apt trusts them.
    apt-config dump | grep -q '^Acquire::Check-Valid-Until "false"' \
        && options='--aptopt=Acquire::Check-Valid-Until "false"'
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    log=$(mktemp)
    # shellcheck disable=SC2086
    $sudo mmdebstrap --variant=apt --format=tar --include="$include" ${options:+"$options"} \
        "$codename" "$tarball.new" >"$log" 2>&1 \
        || { tail -n 20 "$log" >&2; rm -f "$log"; exit 1; }
    rm -f "$log"
    $sudo chown "$(id -u):$(id -g)" "$tarball.new"
    mv "$tarball.new" "$tarball"
fi
echo "$tarball"
