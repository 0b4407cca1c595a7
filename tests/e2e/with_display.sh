#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The TORVA developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a virtual display of its own (1024 x 768, 24 bits). Xvfb
# picks a free display number itself and tells it (-displayfd), so two tests
# or two builds started side by side never take the same display. It never
# resets: by default Xvfb resets when its last client leaves and drops a
# client that connects meanwhile (xdotool reading the screen's size just
# before the game connects), and the game cannot open its windows.
#
#   with_display.sh COMMAND [ARG...]
set -u
work=$(mktemp -d)
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
if ! read -r -t 20 number <"$work/display" || [ -z "$number" ]; then
    echo "FAIL: Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=:$number
"$@"
