#!/usr/bin/env bash
# Builds the fuzz preset and runs the matcher's fuzz target for longer than
# the test command does (60 s there).
#
#   scripts/fuzz.sh [SECONDS] [libFuzzer options...]     default 3600 s
#
# e.g. scripts/fuzz.sh 7200 -seed=1. New inputs go to the corpus in the build
# tree, findings to build/fuzz/matcher/fuzz/findings/; replay one with
#   build/fuzz/matcher/fuzz/matcher_fuzz FILE
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-3600}
[ $# -gt 0 ] && shift

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${JOBS:-6}" --target matcher_fuzz

dir=build/fuzz/matcher/fuzz
mkdir -p "$dir/corpus" "$dir/findings"
exec "$dir/matcher_fuzz" -max_total_time="$seconds" -max_len=512 -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$dir/findings/" "$@" "$dir/corpus" matcher/fuzz/corpus
