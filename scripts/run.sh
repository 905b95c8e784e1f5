#!/usr/bin/env bash
# Installs what the build needs, configures, builds and starts the headless
# runner on the start-up scene. Extra arguments go to the runner, e.g.
#   scripts/run.sh --frames 600
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh

cmake --preset default
cmake --build --preset default -j "$(nproc)" --target headless_runner
exec build/default/app/headless_runner "$@"
