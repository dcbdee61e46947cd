#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's longer checks, which the test command leaves out:
# two builds of this checkout, with different build paths, times, time zones,
# locales, umasks and environments (reprotest), must give the same packages
# byte for byte (diffoscope shows any difference); and piuparts installs the
# package into a fresh root of this machine's release, removes it, installs
# it again, purges it and checks that nothing is left behind. Needs root (or
# sudo) and the network, for piuparts' root.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
"$here/../build.sh" packages reprotest diffoscope-minimal faketime piuparts debootstrap
scratch=$(mktemp -d "${TMPDIR:-/var/tmp}/mindprint-extra.XXXXXX")
trap '$sudo rm -rf "$scratch"' EXIT
src=$scratch/mindprint
mkdir "$src"
# The checkout as it stands, without its history and the builds beside it.
tar -C "$here/.." --exclude=./.git --exclude=./build --exclude='./build-*' -cf - . | tar -xf - -C "$src"

# Users, host names, kernels and the order of files in folders are left as
# they are: varying them needs a machine set up for it.
(cd "$src" && reprotest --verbosity=1 --vary=+build_path,-user_group,-domain_host,-fileordering,-kernel --store-dir="$scratch/builds" \
    --build-command "DEB_BUILD_OPTIONS=\"${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$jobs\" dpkg-buildpackage -us -uc -b" . '../*.deb' -- null) \
    >"$scratch/reprotest.log" 2>&1 || { tail -n 60 "$scratch/reprotest.log"; echo "FAIL: reprotest"; exit 1; }
grep -E '^(Reproduction successful|=======)' "$scratch/reprotest.log" || true
deb=$(ls "$scratch"/builds/control/mindprint_*.deb | grep -v dbgsym)
echo "PASS reprotest: $(cd "$scratch/builds/control" && sha256sum ./*.deb | sed 's|  ./| |' | tr '\n' ' ')"

codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-testing}")
$sudo timeout 1800 piuparts --install-remove-install --distribution="$codename" "$deb" \
    >"$scratch/piuparts.log" 2>&1 || { tail -n 60 "$scratch/piuparts.log"; echo "FAIL: piuparts"; exit 1; }
tail -n 1 "$scratch/piuparts.log"
echo "PASS piuparts on $codename"
