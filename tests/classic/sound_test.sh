#!/bin/bash
# sound(440) and PlaySound reach the sound server: a private PulseAudio with
# a null sink is recorded and the frequency of what it played measured with
# sox. Without a server the same program runs silently.
# Usage: sound_test.sh <bgi command> <tone.c>; exit 77 (skipped) only when no
# server can be started here.
set -uo pipefail
bgi=$1
source=$2
skip() { echo "SKIP: $*"; exit 77; }
for tool in pulseaudio parec pactl sox; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
tmp=$(mktemp -d)
server_pid=""
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
export HOME=$tmp XDG_RUNTIME_DIR=$tmp PULSE_RUNTIME_PATH=$tmp/pulse
export PULSE_SERVER=unix:$tmp/socket
unset DISPLAY

"$bgi" build "$source" -o "$tmp/tone" || { echo "FAIL: the program did not build"; exit 1; }
PULSE_SERVER=unix:$tmp/no-server "$tmp/tone" || { echo "FAIL: without a server"; exit 1; }

pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
    --load="module-native-protocol-unix socket=$tmp/socket auth-anonymous=1" \
    --load="module-null-sink sink_name=tw_null rate=44100" >"$tmp/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
done
pactl info >/dev/null 2>&1 || skip "PulseAudio did not start: $(grep -m1 'E:' "$tmp/server.log")"

# Records what the program plays; prints the length and rough frequency of
# the sound (silence trimmed, overtones of the square wave filtered out).
measure() { # lowpass frequency, program arguments
    local lowpass=$1
    shift
    parec -d tw_null.monitor --latency-msec=20 --rate=44100 --channels=1 --format=s16le \
        --file-format=wav "$tmp/rec.wav" &
    local recorder=$!
    sleep 0.3
    "$tmp/tone" "$@" || echo "program failed" >&2
    sleep 0.3
    kill -INT "$recorder"
    wait "$recorder"
    sox "$tmp/rec.wav" -n silence 1 0.01 1% reverse silence 1 0.01 1% reverse \
        lowpass "$lowpass" lowpass "$lowpass" stat 2>&1 |
        awk '/^Length/ {l = $3} /^Rough/ {f = $3} END {print l, f}'
}

failed=0
check() { # what, length, frequency, minimum length, expected frequency
    echo "$1: $2 s at $3 Hz"
    awk -v l="$2" -v f="$3" -v ml="$4" -v ef="$5" \
        'BEGIN { exit !(l >= ml && f >= ef * 0.95 && f <= ef * 1.05) }' || {
        echo "FAIL: $1 expected at least $4 s at $5 Hz"
        failed=1
    }
}
read -r length freq < <(measure 500)
# A new stream of the null sink may start late; 3 s of tone leave enough.
check "sound(440)" "$length" "$freq" 1.0 440
sox -n -r 22050 -c 1 -b 16 "$tmp/a.wav" synth 0.6 sine 660 vol 0.5
read -r length freq < <(measure 1000 "$tmp/a.wav")
check "PlaySound of a 660 Hz file" "$length" "$freq" 0.45 660
exit $failed
