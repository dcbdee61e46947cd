#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, unpacks it into a scratch root, checks that the
# files a desktop needs are in place and valid, and starts the installed
# program on the X server.
set -eu
build=$1
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >/dev/null
deb=$(ls "$scratch"/out/*.deb)
echo "package: $(basename "$deb")"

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
[ "$(dpkg-deb -f "$deb" Version)" = "1.00" ] || { echo "FAIL: version"; exit 1; }

root="$scratch/root"
dpkg -x "$deb" "$root"
id=io.mindprint.Mindprint
for file in usr/bin/mindprint usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml; do
    [ -f "$root/$file" ] || { echo "FAIL: $file is missing"; exit 1; }
done
for size in 16 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || { echo "FAIL: no $size pixel icon"; exit 1; }
    # A PNG's width and height stand big-endian at bytes 16 to 23.
    [ "$(od --endian=big -An -tu4 -j16 -N8 "$icon" | tr -s ' ')" = " $size $size" ] \
        || { echo "FAIL: the $size pixel icon has another size"; exit 1; }
done
grep -q '<release version="1.00"' "$root/usr/share/metainfo/$id.metainfo.xml" \
    || { echo "FAIL: the metainfo names another release"; exit 1; }
desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"

"$here/exit_status.sh" "$root/usr/bin/mindprint"
