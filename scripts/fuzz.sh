#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${ZOREZ_FUZZ_SECONDS:-20}
cmake --preset fuzz -DZOREZ_COMPRESS_DEBUG=ON >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
shopt -s nullglob
for target in build/fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds="fuzz/seeds/$name"
  args=("$corpus")
  [ -d "$seeds" ] && args+=("$seeds")
  echo "fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 "${args[@]}" 2>"build/fuzz/$name.log" \
    || { tail -n 40 "build/fuzz/$name.log"; exit 1; }
done
echo "fuzz: all targets ran clean"
