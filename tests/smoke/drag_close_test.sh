#!/usr/bin/env bash
# Closing a page through its frame while text of it is being dragged: the drag ends, the page
# closes, and the program stays idle and goes on taking input at once, the button still held.
#   drag_close_test.sh PROGRAM FRAME-CLOSE-TOOL
set -u
program=$1 frame_close=$2
source "$(dirname "$0")/x_display.sh"
# Start-up as the server's only client is the real-window test's business: this server goes on
# as it is when a client leaves.
start_display -noreset

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null; kill "$x_server" 2>/dev/null' EXIT

await_window "Solar System"
xdotool key Return # "Begin" has the focus
await_window "Solar System Overview"
overview=$window

# The text has the focus: select all of it, then press on a line and drag the selection.
eval "$(xdotool getwindowgeometry --shell "$overview")"
xdotool key ctrl+a
xdotool mousemove $((X + 200)) $((Y + 70)) mousedown 1
for step in $(seq 1 10); do
    xdotool mousemove $((X + 200 + step * 30)) $((Y + 70 + step * 20))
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

xdotool key Return # "Begin" again, the mouse button still down
await_window "Solar System Overview"
echo "the title page took a key"

xdotool mouseup 1
"$frame_close" "$window"
await_gone "Solar System Overview"
await_window "Solar System"
"$frame_close" "$window"
for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "closing the title page did not end the program"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "ended with status $status"
echo "the program ended with status 0"
