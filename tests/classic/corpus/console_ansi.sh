#!/bin/bash
# The Windows console calls of a corpus program on a pseudo-terminal (script
# gives it one): the title, the hidden and shown cursor, positions from 0
# and the colour attribute, as ANSI sequences, and the colours reset at exit.
# Usage: console_ansi.sh <bgi>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" build "$here/WINCON.CPP" -o "$work/wincon" || exit 1
out=$(printf '2\n' | DISPLAY= timeout 60 script -qec "$work/wincon" /dev/null | od -An -c | tr -d ' \n')
status=0
for want in '033]0;Shapesmenu\a' '033[?25l' '033[3;11H033[0;93;40mSHAPESMENU' \
    '033[0;37;40m033[5;11H1.Circles' '033[8;11HChoice:' '033[?25hbye' '033[0m'; do
    case $out in
    *"$want"*) ;;
    *) echo "missing: $want"; status=1 ;;
    esac
done
[ $status -eq 0 ] && echo "the console calls reach the terminal" || echo "got: $out"
exit $status
