#!/usr/bin/env bash
# Closing a page through its frame while text of it is being dragged: the drag ends, the page
# closes, and the program stays idle and goes on taking input at once, the button still held.
#   drag_close_test.sh PROGRAM FRAME-CLOSE-TOOL
set -u
program=$1 frame_close=$2
source "$(dirname "$0")/x_display.sh"

# Start-up as the server's only client is the real-window test's business: this server goes on
# as it is when a client leaves.
start_x -screen 0 1024x768x24 -noreset
QT_QPA_PLATFORM=xcb "$program" &
pid=$!
started+=($pid)

await_page "Solar System" >/dev/null || exit 1
x xdotool key Return # "Begin" has the focus
overview=$(await_page "Solar System Overview") || exit 1

# The text has the focus: select all of it, then press on a line and drag the selection.
eval "$(x xdotool getwindowgeometry --shell "$overview")"
x xdotool key ctrl+a
x xdotool mousemove $((X + 200)) $((Y + 70)) mousedown 1
for step in $(seq 1 10); do
    x xdotool mousemove $((X + 200 + step * 30)) $((Y + 70 + step * 20))
    sleep 0.02
done
sleep 0.3

"$frame_close" "$overview" || fail "could not ask the overview to close"
await_gone "Solar System Overview"
echo "the overview closed while its text was being dragged"

before=$(cpu_ticks "$pid")
sleep 1
used=$(($(cpu_ticks "$pid") - before))
[ "$used" -le 20 ] || fail "the program used $used of 100 ticks of processor time at rest"
echo "at rest it used $used of 100 ticks"

x xdotool key Return # "Begin" again, the mouse button still down
overview=$(await_page "Solar System Overview") || fail "the title page took no key"
echo "the title page took a key"

x xdotool mouseup 1
"$frame_close" "$overview"
await_gone "Solar System Overview"
title=$(await_page "Solar System") || exit 1
"$frame_close" "$title"
await_exit "$pid"
echo "closing the title page ended the program with status 0"
