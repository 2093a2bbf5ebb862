#!/usr/bin/env bash
# Set-up, an optimised build, and one headless run of the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target zorez
exec build/release/app/zorez --data-dir data "$@"
