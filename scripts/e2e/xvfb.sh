#!/bin/bash
# Starts Xvfb on a free display number. Source it, then call
#   e2e_start_xvfb [WIDTHxHEIGHT [DEPTH]]   sets DISPLAY and E2E_XVFB_PID
#   e2e_stop_xvfb                   stops that server
# Every wait has a time limit.

e2e_start_xvfb() {
    local size=${1:-1280x1024} depth=${2:-24}
    if ! command -v Xvfb >/dev/null; then
        echo "e2e: Xvfb is not installed (Debian package xvfb)" >&2
        return 1
    fi
    local fifo
    fifo=$(mktemp -u /tmp/tw-xvfb.XXXXXX)
    mkfifo "$fifo" || return 1
    # -displayfd: the server picks a free display number and writes it.
    Xvfb -displayfd 3 -screen 0 "${size}x${depth}" -nolisten tcp -noreset 3>"$fifo" 2>/tmp/tw-xvfb.log &
    E2E_XVFB_PID=$!
    local number=""
    if ! read -r -t 15 number <"$fifo"; then number=""; fi
    rm -f "$fifo"
    if [ -z "$number" ]; then
        echo "e2e: Xvfb did not start (see /tmp/tw-xvfb.log)" >&2
        kill "$E2E_XVFB_PID" 2>/dev/null
        return 1
    fi
    export DISPLAY=":$number"
    export E2E_XVFB_PID
}

e2e_stop_xvfb() {
    if [ -n "${E2E_XVFB_PID:-}" ]; then
        # Tolerant of a server already gone: callers may run under set -e.
        kill "$E2E_XVFB_PID" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$E2E_XVFB_PID" 2>/dev/null || true
        wait "$E2E_XVFB_PID" 2>/dev/null || true
        E2E_XVFB_PID=""
    fi
}
