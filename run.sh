#!/usr/bin/env bash
# Installs what is needed, builds both deliverables and runs the main job.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"

echo "Vesk: pattern \"kot\", mode 0"
./build/release/tools/vesk-host ./build/release/matcher/Vesk.so kot 0 kota kotami kotek

# The wizard on the demo drive table the build made: A: holds the sample
# medium, C: the suite directory OsKelmar. "&Instaluj" copies the five
# templates into C:\OsKelmar\Szablony\Nowe.
demo=$PWD/build/release/demo
if [ -n "${DISPLAY:-}" ]; then
  echo "setup: A: = $demo/a, C: = $demo/c"
  SETUP_DRIVES="A:=$demo/a;C:=$demo/c" ./build/release/installer/setup
else
  echo "setup: no display (DISPLAY is unset); walking the wizard under Xvfb with screenshots instead"
  bash scripts/screenshots.sh build/release
fi
echo "setup: the templates in $demo/c/OsKelmar/Szablony/Nowe:"
ls -l "$demo/c/OsKelmar/Szablony/Nowe" 2>/dev/null || echo "  none (the installation did not run)"
