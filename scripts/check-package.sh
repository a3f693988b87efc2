#!/bin/bash
# Builds the Debian package (scripts/package.sh), installs it in this
# machine's own system, builds and runs a sample with the installed bgi on
# the headless screen, and removes the package, checking that none of its
# files is left. Needs root; exits 77 (skipped) without it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
    echo "check-package: skipped: installing a package needs root"
    exit 77
fi
bash scripts/package.sh
deb=$(find build-package -name 'tarnwick_*.deb' -printf '%T@ %p\n' | sort -rn | head -n 1 | cut -d' ' -f2)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export DEBIAN_FRONTEND=noninteractive
apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "./$deb" >/dev/null
dpkg-query -L tarnwick >"$work/files"

cp samples/hello.c "$work/"
(cd "$work" && /usr/bin/bgi run --headless hello.c --shot end:hello.png) >"$work/report" || {
    cat "$work/report"
    echo "check-package: the installed bgi did not run samples/hello.c" >&2
    exit 1
}
if ! grep -q '^console: window 0: 320 x 200$' "$work/report" ||
    ! grep -q '^shot: end: hello.png, 320 x 200$' "$work/report"; then
    cat "$work/report"
    exit 1
fi
man -w bgi >/dev/null
echo "check-package: the installed bgi built and ran samples/hello.c"
# The pkg-config files find what the package installed.
read -ra flags <<<"$(pkg-config --cflags --libs tarnwick)"
gcc -std=c11 samples/hello.c -o "$work/hello-pc" "${flags[@]}"
DISPLAY='' "$work/hello-pc" | grep -q '^window 0: 320 x 200$'
echo "check-package: samples/hello.c built with pkg-config tarnwick and ran"

apt-get -o DPkg::Lock::Timeout=900 remove -y -qq tarnwick >/dev/null
left=0
while read -r f; do
    [ "$f" = /. ] && continue
    # Folders stay when other packages own them too.
    if [ -d "$f" ] && [ ! -L "$f" ]; then
        dpkg-query -S "$f" >/dev/null 2>&1 && continue
    fi
    if [ -e "$f" ] || [ -L "$f" ]; then
        echo "check-package: left behind: $f" >&2
        left=1
    fi
done <"$work/files"
[ "$left" -eq 0 ] && echo "check-package: removed, nothing left behind"
exit "$left"
