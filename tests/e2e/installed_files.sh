#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The TORVA developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch folder under the prefix /usr, as the
# Debian package does, and checks what a desktop needs from it: a valid
# desktop entry that starts the game where its music lies, valid AppStream
# metadata, the icons, the compressed manual pages in English and Japanese,
# the two pieces of music and the two manuals beside them; then the files only
# the package adds.
#
#   installed_files.sh BUILD_DIR
set -u
build=${1:?usage: $0 BUILD_DIR}
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
done
root=$(mktemp -d)
trap 'rm -rf "$root" "$root.log"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
install_into_root() {
    DESTDIR=$root cmake --install "$build" --prefix /usr "$@" >"$root.log" 2>&1 ||
        { cat "$root.log"; fail "cmake --install $* failed"; }
}

install_into_root
share=$root/usr/share
id=org.quillon.torva

[ -x "$root/usr/games/torva" ] || fail "no /usr/games/torva"
[ -e "$root/usr/bin/torva" ] && fail "the game is in /usr/bin as well"
entry=$share/applications/$id.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
[ "$(sed -n 's/^Exec=//p' "$entry")" = /usr/games/torva ] || fail "the desktop entry does not run /usr/games/torva"
grep -q '^Name\[ja\]=' "$entry" && grep -q '^Comment\[ja\]=' "$entry" ||
    fail "the desktop entry has no Japanese name or comment"
folder=$(sed -n 's/^Path=//p' "$entry")
[ "$folder" = /usr/share/torva ] || fail "the desktop entry starts the game in '$folder'"
for piece in TORVAM1.MID TORVAM2.MID; do
    [ "$(head -c 4 "$root$folder/$piece" 2>/dev/null)" = MThd ] || fail "no MIDI file $folder/$piece"
done
# The Japanese manual and the English one, each naming itself in its heading;
# the English one in plain ASCII.
for place in "$root$folder" "$share/doc/torva"; do
    for manual in TORVA.DOC TORVA_EN.DOC; do
        head -n 2 "$place/$manual" 2>/dev/null | grep -q " $manual\$" ||
            fail "no manual at ${place#"$root"}/$manual"
    done
    LC_ALL=C grep -q '[^[:print:][:space:]]' "$place/TORVA_EN.DOC" &&
        fail "${place#"$root"}/TORVA_EN.DOC is not plain ASCII"
done
metainfo=$share/metainfo/$id.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo" || fail "the metainfo is not valid"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metainfo names another licence"
grep -q '<summary xml:lang="ja">' "$metainfo" || fail "the metainfo has no Japanese summary"
grep -q '<content_rating type="oars-' "$metainfo" || fail "no content rating"
for size in 16 24 32 48 64 128 256; do
    icon=$share/icons/hicolor/${size}x$size/apps/$id.png
    file "$icon" | grep -q "PNG image data, $size x $size," || fail "no ${size}x$size icon"
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$id.svg" 2>/dev/null || fail "no scalable icon"

for page in man/man6/torva.6.gz man/ja/man6/torva.6.gz; do
    gzip -t "$share/$page" 2>/dev/null || fail "no compressed manual page $page"
    zcat "$share/$page" | grep -q '^\.TH TORVA 6 ' || fail "$page is not in section 6"
    if command -v man >/dev/null; then
        warnings=$(man -l --warnings -E UTF-8 "$share/$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || { echo "$warnings"; fail "$page has warnings"; }
    fi
done
[ -e "$share/man/man6/torva.6" ] && fail "an uncompressed manual page is installed"
[ -e "$share/doc/torva/copyright" ] && fail "make install writes the package's copyright file"

# The package installs the component "debian" too.
install_into_root --component debian
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    "$share/doc/torva/copyright" 2>/dev/null || fail "no machine-readable copyright file"
zcat "$share/doc/torva/changelog.Debian.gz" 2>/dev/null | head -n 1 | grep -q '^torva (' ||
    fail "no Debian changelog"
[ -f "$share/lintian/overrides/torva" ] || fail "no lintian overrides"
echo "1 passed, 0 failed"
