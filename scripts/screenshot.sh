#!/usr/bin/env bash
# Runs the client against the simulated broker under Xvfb for a few seconds and saves build/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${SCREENSHOT_SECONDS:-8}
source scripts/peer-env.sh "$build"
trap 'kill $PEER_PID 2>/dev/null || true' EXIT
out="$PWD/$build/screenshot.png"
xvfb-run -a -s "-screen 0 1440x900x24" bash -c "
  '$build/qorvex-vantro' & app=\$!
  sleep $seconds
  import -window root '$out'
  kill \$app 2>/dev/null || true
  wait \$app 2>/dev/null || true
"
echo "wrote $out"
