#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The TORVA developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The music is found wherever the game is started: the pieces are looked up
# in the current folder first, then beside an installed program (bin/ or
# games/, with the data in share/torva), then in the build folder. Checked
# with the sound checker, which opens pieces as the game does.
#
#   music_lookup.sh AUDIOCHECK SOURCE_DIR
set -u
check=$(realpath "${1:?usage: $0 AUDIOCHECK SOURCE_DIR}")
source=${2:?usage: $0 AUDIOCHECK SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen
fail() { echo "FAIL: $*"; exit 1; }
# Prints how the checker fared with TORVAM1.MID, started from the folder $1.
play_from() { (cd "$1" && "$2" --seconds 1 TORVAM1.MID 2>/dev/null | grep '^TORVAM1.MID:'); }
found() { case $1 in *"ms long"*) return 0 ;; *) return 1 ;; esac; }

mkdir "$work/elsewhere"
said=$(play_from "$work/elsewhere" "$check")
found "$said" || fail "from a scratch folder, the build's own piece was not found: $said"

for place in games bin; do
    prefix=$work/$place/usr
    mkdir -p "$prefix/$place" "$prefix/share/torva"
    cp "$check" "$prefix/$place/"
    cp "$source/resources/music/TORVAM1.MID" "$prefix/share/torva/"
    said=$(play_from "$work/elsewhere" "$prefix/$place/$(basename "$check")")
    found "$said" || fail "installed in $place/, the piece in share/torva was not found: $said"
done

# The current folder comes first: a broken piece there is not passed over.
echo "not music" >"$work/elsewhere/TORVAM1.MID"
said=$(play_from "$work/elsewhere" "$check")
found "$said" && fail "the piece in the current folder was passed over: $said"
echo "1 passed, 0 failed"
