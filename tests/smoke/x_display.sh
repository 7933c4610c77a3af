# Helpers for the tests that drive the real program in a real X window; source this file.

fail() {
    echo "FAIL: $*"
    exit 1
}

# Starts an X server of our own, with these further options, on a display number it picks itself
# so that runs side by side never meet on one display, and points DISPLAY at it. It stops when
# the shell exits.
start_display() {
    local displays
    displays=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp "$@" 3>"$displays" 2>/dev/null &
    x_server=$!
    trap 'kill "$x_server" 2>/dev/null' EXIT
    for _ in $(seq 1 100); do
        [ -s "$displays" ] && break
        sleep 0.1
    done
    [ -s "$displays" ] || fail "the X server did not start"
    export DISPLAY=":$(head -n 1 "$displays")" QT_QPA_PLATFORM=xcb
    rm -f "$displays"
}

# Waits until a window carries this caption, gives it the focus and leaves its id in $window.
await_window() {
    local caption=$1
    window=""
    for _ in $(seq 1 200); do
        window=$(xdotool search --name "^$caption\$" 2>/dev/null | tail -n 1)
        [ -n "$window" ] && break
        sleep 0.05
    done
    [ -n "$window" ] || fail "no window captioned '$caption' appeared"
    xdotool windowfocus --sync "$window" 2>/dev/null
    sleep 0.3
}

# Waits until no window carries this caption any more.
await_gone() {
    for _ in $(seq 1 200); do
        [ -z "$(xdotool search --name "^$1\$" 2>/dev/null)" ] && return
        sleep 0.05
    done
    fail "the window captioned '$1' did not close"
}

# The processor time a process has used, in clock ticks.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}
