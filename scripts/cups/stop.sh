#!/bin/bash
# Stops the private CUPS server that start.sh started in DIR and removes
# the cups-pdf settings file it added for it.
set -uo pipefail
dir=$(realpath -m "${1:?usage: stop.sh DIR}")
if [ -f "$dir/cupsd.pid" ]; then
    pid=$(cat "$dir/cupsd.pid")
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    rm -f "$dir/cupsd.pid"
fi
if [ -f "$dir/cups-pdf-name" ]; then
    rm -f "/etc/cups/cups-pdf-$(cat "$dir/cups-pdf-name").conf" "$dir/cups-pdf-name"
fi
