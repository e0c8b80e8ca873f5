#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run again: when all
# packages are present it does nothing. Runs as root or through sudo.
set -euo pipefail

packages=(
    # toolchain
    build-essential cmake ninja-build pkg-config git clang-format
    # engine libraries
    libsdl2-dev libsdl2-image-dev libpng-dev libdeflate-dev libbox2d-dev libpugixml-dev liblo-dev
    # the developer network checks
    libcurl4-openssl-dev
    # build-time art
    libcairo2-dev fonts-beteckna fonts-dejavu-core
    # audio patch runner and sound checks
    puredata-core sox
    # the asset scripts (tools/assets)
    rsync
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev liblua5.4-dev
    # real-window tests
    xvfb xauth libgl1-mesa-dri
)
if [[ "${1:-}" == "--dev" ]]; then
    # fuzzing and sanitizer runtimes for developers
    packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
