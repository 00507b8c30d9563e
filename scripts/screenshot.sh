#!/usr/bin/env bash
# Runs the client against the simulated broker under Xvfb, starting logged out: saves the login window
# as build/screenshot-login.png, logs the broker's demo account in by typing into that window
# (xdotool), and saves the main window as build/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${SCREENSHOT_SECONDS:-8}
# A config folder of its own, so that neither the login of `make run` nor an earlier picture's is reused.
QV_CONFIG_DIR=$(mktemp -d "${TMPDIR:-/tmp}/qv-shot-config-XXXXXX")
export QV_CONFIG_DIR
# Its broker keeps no sessions either.
PEER_STATE_FILE=
source scripts/peer-env.sh "$build"
trap 'kill $PEER_PID 2>/dev/null || true; rm -rf "$QV_CONFIG_DIR"' EXIT
read -r _ user password < <(grep '^demo ' "$run_dir/peer.log")
main_out="$PWD/$build/screenshot.png"
login_out="$PWD/$build/screenshot-login.png"
rm -f "$main_out" "$login_out"
export QV_SHOT_USER="$user" QV_SHOT_PASSWORD="$password"
xvfb-run -a -s "-screen 0 1440x900x24" bash -c "
  set -u
  '$build/qorvex-vantro' & app=\$!
  # The login window is the visible one of its size (the main window hides while nobody is logged in).
  find_login() {
    for w in \$(xdotool search --onlyvisible --name '^Qorvex Vantro\$' 2>/dev/null); do
      eval \$(xdotool getwindowgeometry --shell \$w)
      if [ \"\$WIDTH\" = 630 ] && [ \"\$HEIGHT\" = 390 ]; then echo \$w; return; fi
    done
  }
  login=''
  for _ in \$(seq 1 $((seconds * 10))); do
    login=\$(find_login)
    [ -n \"\$login\" ] && break
    sleep 0.1
  done
  if [ -z \"\$login\" ]; then echo 'the login window did not appear'; kill \$app; exit 1; fi
  sleep 2
  import -window root '$login_out'
  # The e-mail and password fields of the login window (e-mail mode, nothing kept), in its own coordinates.
  xdotool mousemove --window \"\$login\" 400 143 click 1
  xdotool type --delay 15 \"\$QV_SHOT_USER\"
  xdotool mousemove --window \"\$login\" 400 182 click 1
  xdotool type --delay 15 \"\$QV_SHOT_PASSWORD\"
  xdotool key Return
  sleep $seconds
  if [ -n \"\$(find_login)\" ]; then
    echo 'the login window is still open: the demo login did not go through'
  fi
  import -window root '$main_out'
  kill \$app 2>/dev/null || true
  wait \$app 2>/dev/null || true
"
echo "wrote $main_out"
echo "wrote $login_out"
