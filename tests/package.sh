#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages from this checkout with
# dpkg-buildpackage, has lintian judge them, blhc the build log and
# hardening-check the program, checks that the files a desktop needs are in
# the package and valid, and runs the package's autopkgtests with autopkgtest
# in a throwaway root (tests/testbed.sh), never on this machine itself.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
scratch=$(mktemp -d "${TMPDIR:-/var/tmp}/mindprint-package.XXXXXX")
trap '$sudo rm -rf "$scratch"' EXIT

src=$scratch/mindprint
mkdir "$src"
# The checkout as it stands, without its history and the builds beside it.
tar -C "$here/.." --exclude=./.git --exclude=./build --exclude='./build-*' -cf - . | tar -xf - -C "$src"
(cd "$src" && DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$jobs" dpkg-buildpackage -us -uc) >"$scratch/build.log" 2>&1 \
    || { tail -n 60 "$scratch/build.log"; echo "FAIL: dpkg-buildpackage"; exit 1; }
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
changes=$scratch/mindprint_${version}_$(dpkg-architecture -q DEB_HOST_ARCH).changes
deb=$(ls "$scratch"/mindprint_"$version"_*.deb)
echo "package: $(basename "$deb")"

# The program's own version is the package's.
project=$(sed -n 's/^project(Mindprint VERSION \([^ ]*\) .*/\1/p' "$src/CMakeLists.txt")
[ "$version" = "$project" ] || { echo "FAIL: debian/changelog has $version, CMake $project"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libc6 fonts-ebgaramond; do
    case "$depends" in
    *"$needed"*) ;;
    *)
        echo "FAIL: the package does not depend on $needed: $depends"
        exit 1
        ;;
    esac
done
# Qt's own translations, for its dialogs in the user's language, and the
# faces of the Arabic and Hebrew texts.
recommends=$(dpkg-deb -f "$deb" Recommends)
for wanted in qt6-translations-l10n fonts-hosny-amiri culmus; do
    case "$recommends" in
    *"$wanted"*) ;;
    *)
        echo "FAIL: the package does not recommend $wanted: $recommends"
        exit 1
        ;;
    esac
done

# Errors and warnings fail; informational and pedantic tags are shown. The
# package follows the current policy; a lintian older than it says so with a
# warning, which is the only one let through, and only then.
standards=$(sed -n 's/^Standards-Version: *//p' "$src/debian/control")
suppress=""
grep -q "\"version\" *: *\"$standards" /usr/share/lintian/data/debian-policy/releases.json \
    || { suppress=newer-standards-version; echo "lintian predates policy $standards: $suppress is let through"; }
lintian --fail-on error,warning --display-info --pedantic ${suppress:+--suppress-tags $suppress} "$changes" \
    || { echo "FAIL: lintian finds errors or warnings"; exit 1; }
echo "PASS lintian on the source package, the .changes and the .deb"
blhc "$scratch/build.log" || { echo "FAIL: blhc finds missing build flags"; exit 1; }
echo "PASS blhc"

root="$scratch/root"
dpkg -x "$deb" "$root"
id=io.mindprint.Mindprint
program="$root/usr/games/mindprint"
hardening=$(hardening-check "$program" || true)
echo "$hardening"
for feature in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
    "Read-only relocations" "Immediate binding"; do
    echo "$hardening" | grep -q "^ $feature: yes" || { echo "FAIL: hardening-check: $feature"; exit 1; }
done
for file in usr/games/mindprint usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
    usr/share/man/man6/mindprint.6.gz usr/share/doc/mindprint/copyright usr/share/doc/mindprint/changelog.gz; do
    [ -f "$root/$file" ] || { echo "FAIL: $file is missing"; exit 1; }
done
for size in 16 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || { echo "FAIL: no $size pixel icon"; exit 1; }
    # A PNG's width and height stand big-endian at bytes 16 to 23.
    [ "$(od --endian=big -An -tu4 -j16 -N8 "$icon" | tr -s ' ')" = " $size $size" ] \
        || { echo "FAIL: the $size pixel icon has another size"; exit 1; }
done
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" \
    || { echo "FAIL: the metainfo names another release"; exit 1; }
desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
# The desktop shows Mindprint in each of its languages.
for language in de es fr; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=" "$root/usr/share/applications/$id.desktop" \
            || { echo "FAIL: the desktop entry has no $key in $language"; exit 1; }
    done
    for element in summary p caption; do
        grep -q "<$element xml:lang=\"$language\">" "$root/usr/share/metainfo/$id.metainfo.xml" \
            || { echo "FAIL: the metainfo has no $element in $language"; exit 1; }
    done
done

# The autopkgtests, installed into a copy of the testbed that goes with this
# mount namespace: its /proc, its /dev and all it installs.
tarball=$("$here/testbed.sh")
mkdir "$scratch/testbed"
# A chroot's root is no mount point whose propagation could be changed; the
# roots of tests/in-fresh-debian.sh are entered with every mount private.
propagation=private
ischroot && propagation=unchanged
$sudo unshare --mount --propagation $propagation sh -ec '
    testbed=$1 tarball=$2
    shift 2
    tar -xf "$tarball" -C "$testbed"
    mount -t proc proc "$testbed/proc"
    mount --rbind /dev "$testbed/dev"
    exec "$@"
' sh "$scratch/testbed" "$tarball" \
    autopkgtest --no-built-binaries --output-dir "$scratch/autopkgtest" "$changes" -- chroot "$scratch/testbed" \
    || { echo "FAIL: the autopkgtests"; exit 1; }
echo "PASS the autopkgtests"
