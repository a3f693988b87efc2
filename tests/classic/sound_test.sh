#!/bin/bash
# sound(440) and PlaySound reach the sound server: a private PulseAudio with
# a null sink is recorded and the frequency of what it played measured with
# sox: tones, sound files through PlaySound and mciSendString (WAV and MP3,
# two at once mixed, stopped, repeated). Without a server the same programs
# run silently.
# Usage: sound_test.sh <bgi command> <tone.c> <sounds.c> <make_sound>; exit
# 77 (skipped) only when no server can be started here.
set -uo pipefail
bgi=$1
source=$2
sounds_source=$3
make_sound=$4
skip() { echo "SKIP: $*"; exit 77; }
for tool in pulseaudio parec pacat pactl sox; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
tmp=$(mktemp -d)
server_pid=""
keepalive_pid=""
cleanup() {
    [ -n "$keepalive_pid" ] && kill "$keepalive_pid" 2>/dev/null && wait "$keepalive_pid" 2>/dev/null
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
export HOME=$tmp XDG_RUNTIME_DIR=$tmp PULSE_RUNTIME_PATH=$tmp/pulse
export PULSE_SERVER=unix:$tmp/socket
unset DISPLAY

"$bgi" build "$source" -o "$tmp/tone" || { echo "FAIL: the program did not build"; exit 1; }
"$bgi" build "$sounds_source" -o "$tmp/sounds" || { echo "FAIL: the sound files program did not build"; exit 1; }
PULSE_SERVER=unix:$tmp/no-server "$tmp/tone" || { echo "FAIL: without a server"; exit 1; }
"$make_sound" "$tmp/short.wav" 440 0.5 22050
PULSE_SERVER=unix:$tmp/no-server "$tmp/sounds" play "$tmp/short.wav" 2>"$tmp/silent.txt" ||
    { echo "FAIL: a sound file without a server"; exit 1; }
[ "$(grep -c 'sounds are silent' "$tmp/silent.txt")" = 1 ] ||
    { echo "FAIL: not one line on stderr without a server:"; cat "$tmp/silent.txt"; exit 1; }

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
# The null sink renders 2 s ahead while no stream asks for less, and a new
# stream then waits that long: a stream of silence at a short latency keeps
# it rendering in short blocks, as a sound card's sink does.
pacat -p --latency-msec=20 --rate=44100 --channels=1 --format=s16le /dev/zero &
keepalive_pid=$!
sleep 1

# Records what the program plays; prints the length and rough frequency of
# the sound (silence trimmed, overtones of the square wave filtered out).
measure() { # lowpass frequency, program and its arguments
    local lowpass=$1
    shift
    record "$@"
    sox "$tmp/rec.wav" -n silence 1 0.01 1% reverse silence 1 0.01 1% reverse \
        lowpass "$lowpass" lowpass "$lowpass" stat 2>&1 |
        awk '/^Length/ {l = $3} /^Rough/ {f = $3} END {print l, f}'
}
# The RMS amplitude of what was recorded between two frequencies.
band() { # low, high
    sox "$tmp/rec.wav" -n sinc "$1-$2" stat 2>&1 | awk '/^RMS.*amplitude/ {print $3}'
}
record() { # program and its arguments
    parec -d tw_null.monitor --latency-msec=20 --rate=44100 --channels=1 --format=s16le \
        --file-format=wav "$tmp/rec.wav" &
    local recorder=$!
    sleep 0.3
    "$@" || echo "program failed" >&2
    sleep 0.3
    kill -INT "$recorder"
    wait "$recorder"
}

failed=0
check() { # what, length, frequency, minimum length, expected frequency[, maximum length]
    echo "$1: $2 s at $3 Hz"
    awk -v l="$2" -v f="$3" -v ml="$4" -v ef="$5" -v xl="${6:-1e9}" \
        'BEGIN { exit !(l >= ml && l <= xl && f >= ef * 0.95 && f <= ef * 1.05) }' || {
        echo "FAIL: $1 expected $4 to ${6:-any} s at $5 Hz"
        failed=1
    }
}
read -r length freq < <(measure 500 "$tmp/tone")
# A new stream of the null sink may start late; 3 s of tone leave enough.
check "sound(440)" "$length" "$freq" 1.0 440
sox -n -r 22050 -c 1 -b 16 "$tmp/a.wav" synth 0.6 sine 660 vol 0.5
read -r length freq < <(measure 1000 "$tmp/tone" "$tmp/a.wav")
check "PlaySound of a 660 Hz file" "$length" "$freq" 0.45 660

"$make_sound" "$tmp/b.mp3" 880 0.8
read -r length freq < <(measure 1500 "$tmp/sounds" play "$tmp/b.mp3")
check "mciSendString play of an 880 Hz MP3" "$length" "$freq" 0.65 880 1.2
"$make_sound" "$tmp/long.wav" 550 3
read -r length freq < <(measure 1000 "$tmp/sounds" stop "$tmp/long.wav" 400)
check "a 3 s sound stopped after 0.4 s" "$length" "$freq" 0.2 550 0.8
"$make_sound" "$tmp/beat.wav" 330 0.25
read -r length freq < <(measure 1000 "$tmp/sounds" repeat "$tmp/beat.wav" 1200)
check "a 0.25 s sound repeated for 1.2 s" "$length" "$freq" 0.9 330 1.6
# Two at once: each tone's band holds it, as when it plays alone.
"$make_sound" "$tmp/low.wav" 440 1
"$make_sound" "$tmp/high.mp3" 1320 1
record "$tmp/sounds" two "$tmp/low.wav" "$tmp/high.mp3"
low=$(band 400 480)
high=$(band 1250 1400)
echo "two at once: RMS $low at 440 Hz, $high at 1320 Hz"
awk -v a="$low" -v b="$high" 'BEGIN { exit !(a > 0.02 && b > 0.02) }' ||
    { echo "FAIL: both sounds expected in the recording"; failed=1; }
record "$tmp/sounds" play "$tmp/low.wav"
alone=$(band 1250 1400)
echo "the 440 Hz sound alone: RMS $alone at 1320 Hz"
awk -v a="$alone" 'BEGIN { exit !(a < 0.005) }' ||
    { echo "FAIL: the 1320 Hz band holds $alone with the 440 Hz sound alone"; failed=1; }
# Sounds still playing when the program returns end with it, at once.
start=$(date +%s%N)
"$tmp/sounds" exit "$tmp/long.wav" || { echo "FAIL: the program ending with sounds failed"; failed=1; }
ms=$(( ($(date +%s%N) - start) / 1000000 ))
echo "a program returning while two sounds play ended after $ms ms"
[ "$ms" -lt 1000 ] || { echo "FAIL: it took $ms ms to end"; failed=1; }
exit $failed
