#!/usr/bin/env bash
# Installs what is needed, builds every configuration and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh

jobs=$(nproc)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/xdg-XXXXXX)}
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Debug build with sanitizers: matcher, platform layer and wizard tests.
cmake --preset dev
cmake --build --preset dev -j "$jobs"
ctest --preset dev

# Optimised build: must compile warning-free too.
cmake --preset release
cmake --build --preset release -j "$jobs"

# The matcher under libFuzzer.
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz

# The 32-bit Windows library, tested under Wine.
bash scripts/test-mingw.sh
