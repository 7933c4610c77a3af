#!/usr/bin/env bash
# The real program in real X windows, each run on an X server of the test's own.
# - Displays it cannot show the tour on get one line and status 1.
# - As the server's only client it runs the main road: "Begin", one Continue, "Return to Main
#   Menu", the warp menu's keys, File > Close, ending with status 0 and a screenshot of each step.
#   It ignores its command line, and each page opened above another is transient for it.
# - Under openbox each window's frame stands at its page's place, pages above others keep the
#   input, nothing offers to maximise, and the window's class names its desktop entry.
#   real_window_test.sh PROGRAM SCREENSHOT-TOOL DESKTOP-FILE SCREENSHOT-FOLDER
set -u

program=$1 screenshot=$2 desktop_file=$3 shots=$4
mkdir -p "$shots"
source "$(dirname "$0")/x_display.sh"

# Starts the program as a desktop would, with no Qt platform chosen and these further settings,
# and with a command line that it must ignore.
start_program() {
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$@" \
        "$program" -platform offscreen --unknown-option 2>"$scratch/stderr" &
    program_pid=$!
    started+=($program_pid)
    await_connected "$program_pid" || fail "the program did not start: $(cat "$scratch/stderr")"
}

await_window_manager() {
    for _ in $(seq 1 100); do
        x xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && return
        sleep 0.05
    done
    fail "the window manager did not take over the display"
}

# What a key that must open nothing would have opened shows well within this time.
settle() {
    sleep 0.5
}

# Opens a menu of the focused page by its access key and waits until it shows.
open_menu() {
    local shown
    shown=$(x xdotool search --onlyvisible --class orvanta | wc -l)
    x xdotool key "alt+$1"
    for _ in $(seq 1 100); do
        [ "$(x xdotool search --onlyvisible --class orvanta | wc -l)" -gt "$shown" ] && return
        sleep 0.05
    done
    fail "the menu of alt+$1 did not open"
}

# File > Close on the focused page.
close_page() {
    open_menu f
    x xdotool key c
}

shoot() {
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$screenshot" "$shots/$1.png" 2>/dev/null ||
        fail "no screenshot $1"
}

# The window that a window is transient for, as a decimal id like xdotool's, or nothing.
transient_for() {
    local parent
    parent=$(x xprop -id "$1" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*')
    [ -n "$parent" ] && printf '%d\n' "$parent"
}

expect_transient() {
    [ "$(transient_for "$1")" = "$2" ] || fail "'$3' is not transient for the page below it"
}

# The top-left corner of a window's frame on the screen: its client area's, less the frame
# extents that a window manager reports.
frame_corner() {
    local x y extents left=0 top=0
    read -r x y < <(x xwininfo -id "$1" |
        awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
    extents=$(x xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '= .*' | tr -d '=,')
    [ -n "$extents" ] && read -r left _ top _ <<<"$extents"
    echo "$((x - left)),$((y - top))"
}

expect_corner() {
    local corner
    corner=$(frame_corner "$1")
    [ "$corner" = "$2" ] || fail "'$3' stands at $corner instead of $2"
}

# Displays the tour cannot be shown on: one line and status 1, no abort.
expect_refusal() {
    local what=$1 output status
    shift
    output=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$@" \
        timeout 10 "$program" 2>&1)
    status=$?
    [ "$status" -eq 1 ] || fail "$what: ended with status $status instead of 1"
    [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || fail "$what: said more than one line: $output"
    echo "$what: $output"
}

expect_refusal "without a display" -u DISPLAY
expect_refusal "on Wayland without X" -u DISPLAY WAYLAND_DISPLAY=wayland-0
start_x -screen 0 1024x768x8
expect_refusal "on a display of 256 colours" DISPLAY="$DISPLAY"

# Displays it runs on, besides the usual one: one of 16-bit colour, and X under Wayland.
start_x -screen 0 1024x768x16
start_program
await_page "Solar System" >/dev/null || exit 1
close_page
await_exit "$program_pid"
echo "runs on a display of 16-bit colour"
start_x -screen 0 1024x768x24
start_program WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland
await_page "Solar System" >/dev/null || exit 1
close_page
await_exit "$program_pid"
grep -q plugin "$scratch/stderr" && fail "on X under Wayland it spoke of Qt's platform plugins"
echo "runs on X under Wayland"

# The only client: the server ends when its last client leaves, so no gap between the program's
# connections goes unnoticed.
start_x -screen 0 1024x768x24 -terminate
start_program
title=$(await_page "Solar System") || exit 1
expect_corner "$title" 87,45 "the title page"
shoot 1-title-page
x xdotool key Return # "Begin" has the focus
overview=$(await_page "Solar System Overview") || exit 1
expect_transient "$overview" "$title" "the overview"
shoot 2-overview
x xdotool key Tab Tab Tab Return # past the two diagram buttons to "Continue to the Sun..."
await_gone "Solar System Overview"
sun=$(await_page "Solar System: The Sun \(Sol\)") || exit 1
expect_transient "$sun" "$title" "the Sun, after a Continue"
shoot 3-the-sun
x xdotool key Tab Tab Return # past Continue to "Return to Main Menu"
await_gone "Solar System: The Sun \(Sol\)"
await_page "Solar System" >/dev/null || exit 1
shoot 4-title-page-again

# The warp menu: with "Overview" selected, menu keys and Delete open nothing, and a Ctrl+click
# keeps the selection for Enter. The list's first item is at (440, 104) in the client area,
# below the menu bar.
menu_bar=$(($(x xwininfo -id "$title" | awk '/Height:/ {print $NF}') - 420))
x xdotool mousemove --window "$title" 440 $((menu_bar + 104)) click 1
for key in alt+c alt+x Delete; do
    x xdotool key "$key"
    settle
    [ -z "$(x xdotool search --onlyvisible --name '^Solar System Overview$')" ] ||
        fail "$key opened the selected page"
done
x xdotool keydown ctrl click 1 keyup ctrl
x xdotool key Return
await_page "Solar System Overview" >/dev/null || fail "a Ctrl+click left Enter nothing to open"
close_page
await_gone "Solar System Overview"
await_page "Solar System" >/dev/null || exit 1
close_page
await_exit "$program_pid"
echo "the main road, as the only client, ended with status 0"

# Under a window manager, with its own settings.
start_x -screen 0 1024x768x24
XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache" openbox >/dev/null 2>&1 &
started+=($!)
await_connected $! || fail "openbox did not start"
await_window_manager
# Started by another name, it keeps the window class that its desktop entry names.
ln -s "$(realpath "$program")" "$scratch/tour"
program="$scratch/tour"
start_program
title=$(await_page "Solar System") || exit 1
expect_corner "$title" 87,45 "the title page's frame"
# Motif hints: functions, then decorations; bit 0x10 and bit 0x40 offer to maximise.
read -r functions decorations < <(x xprop -id "$title" _MOTIF_WM_HINTS |
    awk -F', ' '{print $2, $3}')
((functions & 0x10 || decorations & 0x40)) && fail "the title page asks for a maximise button"
x xprop -id "$title" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE &&
    fail "the window manager may maximise the title page"
class=$(x xprop -id "$title" WM_CLASS | grep -o '"[^"]*"$' | tr -d '"')
grep -qx "StartupWMClass=$class" "$desktop_file" || fail "the desktop entry does not name '$class'"

open_menu h
x xdotool key h
help=$(await_page "Solar System: Help") || exit 1
expect_transient "$help" "$title" "the help page"
expect_corner "$help" 4,109 "the help page's frame"
x xdotool mousemove --window "$title" 100 400 click 1 # on the title page, below the help page
settle
[ "$(x xdotool getwindowfocus)" = "$help" ] || fail "a click on the title page took the focus"
shoot 5-help-above-the-title-page
x xdotool key alt+a # the keyboard still reaches the help page
about=$(await_page "Solar System: About") || exit 1
expect_transient "$about" "$help" "the about page"
close_page
await_page "Solar System: Help" >/dev/null || exit 1
close_page
await_page "Solar System" >/dev/null || exit 1
close_page
await_exit "$program_pid"
echo "under openbox: frames in place, transient pages keep the input, the launcher named"
