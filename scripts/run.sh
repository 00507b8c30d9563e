#!/usr/bin/env bash
# Starts the simulated broker on loopback and opens the client against it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
source scripts/peer-env.sh "$build"
trap 'kill $PEER_PID 2>/dev/null || true' EXIT
if [ -n "$(ls -A "$QV_CONFIG_DIR" 2>/dev/null)" ]; then
  echo "The client keeps its settings and login in $QV_CONFIG_DIR; a login kept there from an earlier run"
  echo "skips the login window. To start logged out: rm -rf $QV_CONFIG_DIR"
else
  echo "The client keeps its settings and login in $QV_CONFIG_DIR: after you log in, later runs start logged in."
  echo "To start logged out again: rm -rf $QV_CONFIG_DIR"
fi
if [ -n "$state_file" ]; then
  echo "The simulated broker keeps its sessions, favourites and accounts in $state_file, so it still knows that login;"
  echo "without that file it answers the kept login as expired and the client asks for a new one."
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): the client runs on a virtual X display"
  echo "(xvfb-run) where no window can be seen. Run it from a desktop session, or use 'make screenshot'"
  echo "for pictures of the login and main windows. Stop it with Ctrl+C."
  xvfb-run -a -s "-screen 0 1440x900x24" "$build/qorvex-vantro"
else
  "$build/qorvex-vantro"
fi
