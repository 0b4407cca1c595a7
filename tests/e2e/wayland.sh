#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The TORVA developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game under a real Wayland compositor: sway, nested in a virtual X
# display of the test's own, where xdotool's pointer and keys reach sway as a
# player's would. swaymsg tells what sway made of the game's windows.
#
#   1. Scale 2, where the game runs natively on Wayland: every window carries
#      the desktop entry's name as its app id; the story is full screen; a
#      click on the story while the name box or the sex choice is open leaves
#      the box above it with the keyboard, and the typed name reaches it.
#   2. Scale 1: on sway the game runs natively; told it runs elsewhere (KWin),
#      through XWayland, where the windows' X11 class is the entry's
#      StartupWMClass, the story is full screen, the name box stays above the
#      story after a click on it.
#   3. XWayland not answering (elsewhere than on sway, where X11 comes
#      first): the game falls back to Wayland.
#
#   wayland.sh GAME DESKTOP_ENTRY
set -u
export LC_ALL=C.UTF-8
[ $# = 2 ] || { echo "usage: $0 GAME DESKTOP_ENTRY" >&2; exit 2; }
game=$(realpath "$1")
entry=$2
for tool in Xvfb sway swaymsg jq xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
done
app_id=$(basename "$entry" .desktop.in)
app_id=${app_id%.desktop}
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")

work=$(mktemp -d)
chmod 755 "$work"
xvfb= sway= pid=
stop_game() {
    [ -n "$pid" ] && { kill -9 "$pid"; wait "$pid"; } 2>/dev/null
    pid=
}
stop_sway() {
    stop_game
    [ -n "$sway" ] && { kill "$sway"; wait "$sway"; } 2>/dev/null
    sway=
}
cleanup() {
    stop_sway
    [ -n "$xvfb" ] && { kill "$xvfb"; wait "$xvfb"; } 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    [ -n "$pid" ] && [ -n "$sway" ] && echo "the game's windows: $(windows)"
    [ -n "${TORVA_E2E_GAME_LOG:-}" ] && cp "$game_log" "$TORVA_E2E_GAME_LOG"
    [ -n "${TORVA_E2E_SCREENSHOT:-}" ] && import -window root "$TORVA_E2E_SCREENSHOT"
    exit 1
}

# A virtual X display of 2048 x 1536: at scale 2 sway's output is 1024 x 768.
# It never resets when its last client leaves (see with_display.sh).
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 2048x1536x24 -nolisten tcp -noreset 3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 20 number <"$work/displayfd" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$number

# sway refuses to run as root; there it runs as nobody, and so does the game,
# as a session's programs run as its user (XWayland takes no other).
as_session_user=()
[ "$(id -u)" = 0 ] && as_session_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)

# Starts sway at the given scale; sets WAYLAND_DISPLAY (a path) and
# XWAYLAND_DISPLAY for the game, SWAYSOCK for swaymsg.
start_sway() {
    local run=$work/sway$1
    mkdir -m 700 "$run"
    [ "$(id -u)" = 0 ] && chown 65534:65534 "$run"
    cat >"$work/config$1" <<EOF
output * resolution 2048x1536 scale $1
default_border none
default_floating_border none
focus_follows_mouse no
focus_on_window_activation focus
xwayland enable
exec echo "\$WAYLAND_DISPLAY \$DISPLAY" >$run/displays
EOF
    env -u SWAYSOCK XDG_RUNTIME_DIR="$run" WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS=1 \
        "${as_session_user[@]}" sway -c "$work/config$1" >"$work/sway$1.log" 2>&1 &
    sway=$!
    for _ in $(seq 100); do
        [ -s "$run/displays" ] && ls "$run"/sway-ipc.*.sock >/dev/null 2>&1 && break
        sleep 0.1
    done
    local wayland x
    read -r wayland x <"$run/displays" 2>/dev/null || fail "sway did not start: $(tail -5 "$work/sway$1.log")"
    export WAYLAND_DISPLAY=$run/$wayland XWAYLAND_DISPLAY=$x
    SWAYSOCK=$(ls "$run"/sway-ipc.*.sock) || fail "sway has no IPC socket: $(tail -5 "$work/sway$1.log")"
    export SWAYSOCK
    # sway's window fills the display; the pointer is over it, so it has
    # the keyboard.
    xdotool mousemove 1 1
}

# Starts the game with a fresh records folder on the given X display, in the
# given desktop (default sway; any other is told no sway is there).
start_game() {
    local home=$work/game$RANDOM desktop=${2:-sway} not_sway=()
    [ "$desktop" = sway ] || not_sway=(-u SWAYSOCK)
    mkdir -p -m 700 "$home/run"
    [ "$(id -u)" = 0 ] && chown -R 65534:65534 "$home"
    game_log=$home/log
    (cd "$home" && exec env "${not_sway[@]}" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/config" \
        SDL_AUDIODRIVER=dummy LANGUAGE=ja QT_QPA_PLATFORM= XDG_CURRENT_DESKTOP="$desktop" DISPLAY="$1" ${TORVA_E2E_GAME_ENV:-} \
        "${as_session_user[@]}" "$game" >"$home/log" 2>&1) &
    pid=$!
}

# The game's windows as sway has them, one JSON object a line.
windows() {
    swaymsg -t get_tree | jq -c --argjson pid "$pid" \
        '.. | objects | select(.pid? == $pid and .visible == true)
         | {name, app_id, shell, fullscreen_mode, focused, rect,
            class: .window_properties.class}'
}
# Waits for the game's window of the given caption; prints it.
window() {
    local found
    for _ in $(seq "${2:-100}"); do
        found=$(windows | jq -c --arg name "$1" 'select(.name == $name)' | head -n 1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}
gone() {
    for _ in $(seq 50); do
        [ -z "$(windows | jq -c --arg name "$1" 'select(.name == $name)')" ] && return 0
        sleep 0.1
    done
    return 1
}
# Waits until the window of the given caption has the keyboard.
focused() {
    for _ in $(seq 50); do
        [ "$(window "$1" 1 | jq .focused)" = true ] && return 0
        sleep 0.1
    done
    return 1
}
field() { jq -r "$2" <<<"$1"; }
output_rect() { swaymsg -t get_outputs | jq -c '.[0].rect'; }
# Clicks at a point of sway's output (logical pixels).
click() {
    xdotool mousemove $(($1 * scale)) $(($2 * scale)) sleep 0.1 \
        mousemove $(($1 * scale + 1)) $(($2 * scale + 1)) sleep 0.1 click 1
}
# Answers the first-run message; sets main to the main window.
first_run() {
    window TORVA >/dev/null || fail "$1: no first-run message"
    focused TORVA || fail "$1: the first-run message does not have the keyboard"
    xdotool key Return
    for _ in $(seq 50); do
        main=$(window TORVA 1)
        [ "$(field "$main" .rect.height)" = 377 ] && return 0
        sleep 0.1
    done
    fail "$1: no main window after the first-run message: $(windows)"
}
# How far from its frame (main's rect, where it takes clicks) sway shows the
# main window through XWayland: "dx dy". sway 1.10 sometimes shows a newly
# mapped X11 window half its size down and to the right of its frame, START
# out of reach, until it configures the window again (when the window's only
# picture came with its mapping, sway centres it by a size of 0). Over the
# window, XWayland's pointer is sway's pointer less that offset; three
# quarters into the frame is inside the picture either way.
drawn_offset() {
    local x y where
    x=$(($(field "$main" .rect.x) + $(field "$main" .rect.width) * 3 / 4))
    y=$(($(field "$main" .rect.y) + $(field "$main" .rect.height) * 3 / 4))
    xdotool mousemove $((x * scale)) $((y * scale))
    sleep 0.3
    where=$(DISPLAY=$XWAYLAND_DISPLAY "${as_session_user[@]}" xdotool getmouselocation) || return 1
    [[ $where =~ x:([0-9]+)\ y:([0-9]+) ]] || return 1
    echo "$((x - BASH_REMATCH[1])) $((y - BASH_REMATCH[2]))"
}
# START on the main window; checks the story covers the screen.
start_story() {
    local story
    click $(($(field "$main" .rect.x) + 164)) $(($(field "$main" .rect.y) + 228))
    story=$(window Story) || fail "$1: START showed no story"
    sleep 0.5
    story=$(window Story)
    [ "$(field "$story" .fullscreen_mode)" = 1 ] || fail "$1: the story is not full screen: $story"
    [ "$(field "$story" .rect)" = "$(output_rect | jq .)" ] ||
        fail "$1: the story covers $(field "$story" '.rect|tojson'), the screen is $(output_rect)"
}
# Clicks through the title cards; the name box must come up above the story.
to_name_box() {
    local screen
    screen=$(output_rect)
    click $(($(field "$screen" .width) / 2)) $(($(field "$screen" .height) * 5 / 8))
    window Name 150 >/dev/null || fail "$1: no name box on screen after the title cards (none, or hidden behind the story)"
}
# Clicks on the story beside the box of the given caption; the box must stay
# on screen, and natively get the keyboard back. (Through XWayland Qt asks
# for the box's activation itself; sway 1.7 leaves that request unanswered.)
click_beside() {
    local screen width height
    screen=$(output_rect)
    width=$(field "$screen" .width) height=$(field "$screen" .height)
    click $((width - 20)) $((height - 20))
    sleep 0.5
    window "$2" 10 >/dev/null || fail "$1: the $2 box went away after a click on the story"
    [ "$3" = native ] || return 0
    focused "$2" || fail "$1: the $2 box lost the keyboard after a click on the story: $(windows)"
}
check_windows() {
    local all
    all=$(windows)
    [ -n "$all" ] || fail "$1: no windows"
    if [ "$2" = native ]; then
        [ -z "$(jq -c --arg id "$app_id" 'select(.shell != "xdg_shell" or .app_id != $id)' <<<"$all")" ] ||
            fail "$1: windows not native with app id $app_id: $all"
    else
        [ -z "$(jq -c --arg class "$wm_class" 'select(.shell != "xwayland" or .class != $class)' <<<"$all")" ] ||
            fail "$1: windows not on XWayland with class $wm_class: $all"
    fi
}

# 1. Natively at scale 2.
scale=2
start_sway 2
start_game "$XWAYLAND_DISPLAY"
first_run "scale 2"
check_windows "scale 2" native
start_story "scale 2"
to_name_box "scale 2"
focused Name || fail "scale 2: the name box does not have the keyboard"
click_beside "scale 2" Name native
xdotool type --delay 100 Hiro
xdotool key Return
window Sex >/dev/null || fail "scale 2: no sex choice after the name (a name typed after the click was lost)"
check_windows "scale 2" native
click_beside "scale 2" Sex native
xdotool key Return
gone Sex || fail "scale 2: the sex choice did not close on Return"
gone Name || fail "scale 2: the name box did not close after the sex choice"
echo "scale 2: native Wayland, app id $app_id, story full screen, boxes kept above the story"
stop_sway

# 2. Scale 1. On sway the game runs natively here too.
scale=1
start_sway 1
start_game "$XWAYLAND_DISPLAY"
first_run "scale 1, sway"
check_windows "scale 1, sway" native
stop_game
# Through XWayland, the game's choice at scale 1 on other desktops (KWin's).
start_game "$XWAYLAND_DISPLAY" KDE
first_run "scale 1"
check_windows "scale 1" xwayland
offset=$(drawn_offset) || fail "scale 1: XWayland does not say where its pointer is"
if [ "$offset" != "0 0" ]; then
    # sway's fault, the reason the game runs natively on sway: moved as a
    # player would move it.
    echo "scale 1: sway shows the main window $offset px off its frame; moved with swaymsg"
    swaymsg -q "[pid=$pid] move position 0 0"
    for _ in $(seq 50); do
        main=$(window TORVA 1)
        [ "$(field "$main" .rect.x)" = 0 ] && break
        sleep 0.1
    done
    offset=$(drawn_offset) || fail "scale 1: XWayland does not say where its pointer is"
    [ "$offset" = "0 0" ] || fail "scale 1: the main window is shown $offset px off its frame after a move"
fi
start_story "scale 1"
to_name_box "scale 1"
click_beside "scale 1" Name xwayland
echo "scale 1: natively on sway; through XWayland (as on KWin), class $wm_class, story full screen, name box kept above the story"
stop_game

# 3. An X display that does not answer: the game comes up on Wayland.
dead=$((number + 500))
while [ -e "/tmp/.X11-unix/X$dead" ]; do dead=$((dead + 1)); done
start_game ":$dead" KDE
first_run "X11 not answering"
check_windows "X11 not answering" native
echo "X11 not answering: the game fell back to native Wayland"
