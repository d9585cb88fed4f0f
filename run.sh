#!/usr/bin/env bash
# Installs what is needed, builds both deliverables and runs the main job.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"

echo "Vesk: pattern \"kot\", mode 0"
./build/release/tools/vesk-host ./build/release/matcher/Vesk.so kot 0 kota kotami kotek
