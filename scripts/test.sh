#!/usr/bin/env bash
# Installs what the build needs, configures, builds and runs every test.
#   scripts/test.sh [preset]      (preset: default, asan or tsan; default: default)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh

preset="${1:-default}"
extra=()
# CI treats warnings as errors.
[ -n "${CI:-}" ] && extra+=(-DWARNINGS_AS_ERRORS=ON)

cmake --preset "$preset" "${extra[@]}"
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
