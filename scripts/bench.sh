#!/usr/bin/env bash
# Builds the release preset's matcher benchmark (the build makes its word
# pairs and running text), runs it and prints its tables. Extra arguments go
# to the benchmark, e.g. --benchmark_min_time=2.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release -j "${JOBS:-6}" --target matcher_bench

build/release/matcher/bench/matcher_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
