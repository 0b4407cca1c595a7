#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The TORVA developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game in a bad environment: it never crashes, and what it cannot do is
# said in one line of its own on standard error. Only the game's own lines
# (those that begin with "TORVA: ") are read: what Qt or the libraries print
# besides differs from one release to the next.
# Usage: bad_environment.sh <torva>
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/run SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Runs the game for two seconds, ends it with SIGTERM (which saves), and
# checks its exit code and what it said. (HOME unset is left out: the game
# then falls back to the account's real home folder.)
check() {
    local name=$1 want_code=$2 want_said=$3
    shift 3
    (env "$@" "$game" >/dev/null 2>"$work/err") & local pid=$!
    for _ in $(seq 20); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    kill -TERM $pid 2>/dev/null
    wait $pid
    local code=$? said
    said=$(grep '^TORVA: ' "$work/err")
    [ "$code" = "$want_code" ] || fail "$name: exit code $code"
    if [ -n "$want_said" ]; then
        [ "$(printf '%s\n' "$said" | grep -c .)" = 1 ] || fail "$name: said '$said'"
        printf '%s' "$said" | grep -q "$want_said" || fail "$name: said '$said'"
    fi
    echo "$name: exit $code, said: ${said:-nothing}"
}

touch "$work/file"
mkdir -p "$work/dir/TORVA/HKCU.reg"
check "no display" 1 "no display" -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=
# Displays that do not answer: both window systems are tried, then one line
# and status 1 instead of Qt's abort, ending with why (Qt names the display).
dead=:900
while [ -e "/tmp/.X11-unix/X${dead#:}" ]; do dead=:$((${dead#:} + 1)); done
check "X display not answering" 1 "cannot open the game's windows.* Qt said: .*$dead" -u WAYLAND_DISPLAY \
    DISPLAY=$dead QT_QPA_PLATFORM=
check "neither display answering" 1 "cannot open the game's windows" DISPLAY=$dead \
    WAYLAND_DISPLAY="$work/no-compositor" QT_QPA_PLATFORM=
check "config folder is a file" 0 "not saved" XDG_CONFIG_HOME="$work/file"
check "records file is a folder" 0 "not saved" XDG_CONFIG_HOME="$work/dir"
check "no audio device" 0 "" SDL_AUDIODRIVER=nosuchdriver XDG_CONFIG_HOME="$work/c"
[ $failed = 0 ] && echo "all passed"
exit $failed
