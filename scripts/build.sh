#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (or the folder in $ZM_BUILD_DIR).
# Extra arguments go to CMake's configure step; ZM_JOBS caps the compile jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build=${ZM_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja "$@"
# Sanitizer builds take about 1.5 GiB per compiler; keep the job count within memory.
mem_gib=$(awk '/MemTotal/ {print int($2 / 1048576)}' /proc/meminfo)
jobs=$(nproc)
(( jobs > mem_gib * 2 / 3 )) && jobs=$(( mem_gib * 2 / 3 ))
(( jobs < 1 )) && jobs=1
# Several builds sharing the machine each take a smaller share.
jobs=${ZM_JOBS:-$jobs}
cmake --build "$build" --parallel "$jobs"
