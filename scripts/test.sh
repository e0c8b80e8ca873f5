#!/usr/bin/env bash
# Builds everything and runs every test. With --sanitize, builds into build-asan/ with AddressSanitizer
# and UndefinedBehaviorSanitizer, so any report fails the run. With --devtools, builds the developer build
# (remote control and shortcuts) into build-dev/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
args=(-DZM_WERROR=ON)
build=${ZM_BUILD_DIR:-$root/build}
if [[ "${1:-}" == "--sanitize" ]]; then
    args+=(-DZM_SANITIZE=ON -DZM_BENCH=OFF)
    build=${ZM_BUILD_DIR:-$root/build-asan}
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
elif [[ "${1:-}" == "--devtools" ]]; then
    args+=(-DZM_DEVTOOLS=ON -DZM_BENCH=OFF)
    build=${ZM_BUILD_DIR:-$root/build-dev}
fi
ZM_BUILD_DIR=$build "$root/scripts/build.sh" "${args[@]}"
# Tests that open a window need an X server; give them a virtual one when there is none.
runner=()
if [[ -z "${DISPLAY:-}" ]]; then
    runner=(xvfb-run -a -s "-screen 0 1920x1080x24")
fi
"${runner[@]}" ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 300
