#!/usr/bin/env bash
# The whole test suite: set-up, then the dev and asan presets built and tested,
# then a short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
for preset in dev asan; do
  cmake --preset "$preset" -DZOREZ_COMPRESS_DEBUG=ON
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
bash scripts/fuzz.sh
