#!/usr/bin/env bash
# Runs every benchmark program; each prints its ratios to baselines measured in the same run.
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=offscreen
for b in "$build"/bench/*; do
  [ -x "$b" ] && [ -f "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "${@:2}"
done
