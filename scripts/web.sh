#!/bin/bash
# The browser build: its dependencies (scripts/web-deps.sh, built once and
# cached), then the library and its unit tests for WebAssembly (preset web),
# the tests run under node. Test folders as for TW_TEST_FOLDERS (all when
# none are given).
#   bash scripts/web.sh [build-dir [test-folder...]]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-web}
shift || true
jobs=$(nproc 2>/dev/null || echo 2)

deps=$(bash scripts/web-deps.sh | tail -1)
folders=$(IFS=';'; echo "$*")
cmake --preset web -B "$build" -DTW_WEB_DEPS="$deps" -DTW_TEST_FOLDERS="$folders" >/dev/null
if ! cmake --build "$build" -j"$jobs" --target tw_tests >"$build/build.log" 2>&1; then
    grep -E "error|Error" "$build/build.log" | head -40
    exit 1
fi
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 600
