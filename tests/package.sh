#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, has lintian judge it, unpacks it into a scratch
# root, checks that the files a desktop needs are in place and valid, asks the
# installed program for its help and version, and starts it on the X server.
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
# Qt's own translations, for its dialogs in the user's language.
case "$(dpkg-deb -f "$deb" Recommends)" in
*qt6-translations-l10n*) ;;
*)
    echo "FAIL: the package does not recommend qt6-translations-l10n"
    exit 1
    ;;
esac
version=$(dpkg-deb -f "$deb" Version)
[ "$version" = "1.00" ] || { echo "FAIL: version $version"; exit 1; }

# Errors and warnings fail; informational and pedantic tags are shown.
lintian --fail-on error,warning --display-info --pedantic "$deb" \
    || { echo "FAIL: lintian finds errors or warnings"; exit 1; }

root="$scratch/root"
dpkg -x "$deb" "$root"
id=io.mindprint.Mindprint
program="$root/usr/games/mindprint"
manual="$root/usr/share/man/man6/mindprint.6.gz"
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
grep -q '<release version="1.00"' "$root/usr/share/metainfo/$id.metainfo.xml" \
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

"$here/command_line.sh" "$program" "$version"
# Its translations are built into the program.
"$here/languages.sh" "$program"
# The manual page documents every option that --help lists.
for option in $("$program" --help | grep -o -- '--[a-z-]*' | sort -u); do
    zcat "$manual" | grep -qF -- "$(echo "$option" | sed 's/-/\\-/g')" \
        || { echo "FAIL: the manual page does not document $option"; exit 1; }
done

"$here/exit_status.sh" "$program"
