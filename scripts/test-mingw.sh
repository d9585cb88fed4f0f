#!/usr/bin/env bash
# Builds Vesk.dll with MinGW-w64 and runs its tests; the Wine ones run under
# the build's own 32-bit Wine prefix, which the tests boot themselves.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset mingw
cmake --build --preset mingw -j "$(nproc)"
ctest --preset mingw
