#!/usr/bin/env bash
# Builds Vesk.dll with MinGW-w64 and runs its tests under a private 32-bit Wine prefix.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset mingw
cmake --build --preset mingw -j "$(nproc)"

export WINEPREFIX="$PWD/build/mingw/wineprefix"
export WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
# A persistent server and a booted prefix keep Wine's helpers from holding CTest's pipes.
wineserver -p
wineboot --init </dev/null >/dev/null 2>&1 || true
status=0
ctest --preset mingw || status=$?
wineserver -k || true
exit $status
