#!/usr/bin/env bash
# Builds the release preset, writes the word pairs from the Polish Hunspell
# dictionary when they are missing or older than their script, runs the
# matcher benchmark and prints its table. Extra arguments go to the benchmark,
# e.g. --benchmark_min_time=2.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release -j "${JOBS:-6}" --target matcher_bench

dir=build/release/matcher/bench
pairs=$dir/pairs.tsv
if [ ! -s "$pairs" ] || [ scripts/bench-pairs.sh -nt "$pairs" ]; then
  bash scripts/bench-pairs.sh "$pairs"
fi

"$dir/matcher_bench" --pairs="$pairs" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
