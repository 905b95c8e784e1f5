#!/usr/bin/env bash
# Builds the benchmarks (preset "bench": -O2, no debug checks) and runs them,
# then prints each figure with the figure it is held against and the ratio.
#   scripts/bench.sh [--build DIR] [--baseline DIR] [benchmark options]
# --build DIR runs the benchmarks of an already configured build folder
# (one configured with -DBUILD_BENCHMARKS=ON) instead of the preset's.
# --baseline DIR also runs another build's benchmarks (DIR holds its
# engine_bench and headless_runner) in the same run and prints both columns.
# Options such as --benchmark_filter=Query go to the benchmarks; by default
# each runs 15 times and the medians are shown. JOBS=N limits the build's
# parallel jobs on a shared machine (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh

build=""
baseline=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --baseline) baseline="$2"; shift 2 ;;
    *) break ;;
  esac
done
if [ -z "$build" ]; then
  cmake --preset bench
  cmake --build --preset bench -j "${JOBS:-$(nproc)}"
  build=build/bench
else
  cmake --build "$build" -j "${JOBS:-$(nproc)}" --target engine_bench
fi

options=(--benchmark_repetitions=15 --benchmark_report_aggregates_only=true "$@")
figures=$(mktemp -d)
trap 'rm -rf "$figures"' EXIT

if [ -n "$baseline" ]; then
  echo "== baseline: $baseline"
  BENCH_RUNNER="$baseline/headless_runner" "$baseline/engine_bench" \
    --figures="$figures/before.tsv" "${options[@]}"
  echo "== this build: $build"
fi
"$build/bench/engine_bench" --figures="$figures/after.tsv" "${options[@]}"

if [ -n "$baseline" ]; then
  echo
  echo "before and after (value, ratio):"
  # A figure only this build has gets dashes in the baseline's columns.
  join -t $'\t' -a 2 -e '-' -o '0,1.2,1.3,1.4,2.2,2.3,2.4' \
    <(sort "$figures/before.tsv") <(sort "$figures/after.tsv") |
    awk -F'\t' '{ before = $2 == "-" ? "-" : sprintf("%.2f", $2)
                  printf "%-12s %12s %-4s %8s   ->  %12.2f %-4s %8s\n", $1, before, $3, $4, $5, $6, $7 }'
fi
