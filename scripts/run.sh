#!/usr/bin/env bash
# Starts the simulated broker on loopback and opens the client against it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
source scripts/peer-env.sh "$build"
trap 'kill $PEER_PID 2>/dev/null || true' EXIT
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: running under xvfb-run"
  xvfb-run -a -s "-screen 0 1440x900x24" "$build/qorvex-vantro"
else
  "$build/qorvex-vantro"
fi
