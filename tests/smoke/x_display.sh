# Helpers for the tests that drive the real program in real X windows; source this file. Every
# process a test adds to `started` is stopped, and its scratch folder removed, when it exits.

scratch=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The test's own X clients never wait long on a server.
x() {
    timeout 5 "$@" 2>/dev/null
}

# Starts an X server with these options on a display number that it picks itself, so that runs
# side by side never meet on one display, and names it in DISPLAY.
start_x() {
    local ready="$scratch/display-${#started[@]}"
    Xvfb -displayfd 3 -nolisten tcp "$@" 3>"$ready" 2>/dev/null &
    started+=($!)
    for _ in $(seq 1 100); do
        [ -s "$ready" ] && break
        sleep 0.05
    done
    [ -s "$ready" ] || fail "the X server did not start"
    export DISPLAY=":$(head -n 1 "$ready")"
}

# Waits until a process holds a connection, its first being to the X server. Until then a client
# of the test could be the server's last to leave, and Xvfb resets then.
await_connected() {
    for _ in $(seq 1 100); do
        ls -l "/proc/$1/fd" 2>/dev/null | grep -q 'socket:' && return 0
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

# Prints the id of the window with this caption once it is shown and has the keyboard focus.
await_page() {
    local caption=$1 window
    for _ in $(seq 1 100); do
        window=$(x xdotool search --onlyvisible --name "^$caption\$" | tail -n 1)
        if [ -n "$window" ] && [ "$(x xdotool getwindowfocus)" = "$window" ]; then
            echo "$window"
            return
        fi
        sleep 0.05
    done
    fail "no window captioned '$caption' took the keyboard focus"
}

await_gone() {
    for _ in $(seq 1 100); do
        [ -z "$(x xdotool search --onlyvisible --name "^$1\$")" ] && return
        sleep 0.05
    done
    fail "the window captioned '$1' did not close"
}

# Waits until this process has ended by itself, and fails unless its status was 0.
await_exit() {
    for _ in $(seq 1 100); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$1" 2>/dev/null && fail "the run did not end"
    wait "$1"
    local code=$?
    [ "$code" -eq 0 ] || fail "ended with status $code"
}

# The processor time a process has used, in clock ticks.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}
