# Sourced by run.sh and screenshot.sh: starts the simulated broker and points the client at it.
# Sets QV_DEPLOY, QV_CONFIG_DIR (build/run-config unless given), HOME (a throwaway one, with the
# broker's CA in its NSS store for the web views) and PEER_PID; the caller stops the broker with
# `kill $PEER_PID`.
build=${1:-build}
run_dir=$(mktemp -d "${TMPDIR:-/tmp}/qv-run-XXXXXX")
deploy="$run_dir/deploy.json"
export QV_CONFIG_DIR="${QV_CONFIG_DIR:-$PWD/$build/run-config}"
# The broker keeps its sessions beside the client's config folder, so a login the client kept there
# is still known to the next run's broker; a session it does not know ends the login on every channel.
# PEER_STATE_FILE names another file; empty, the broker keeps nothing.
state_file=${PEER_STATE_FILE-${QV_CONFIG_DIR%/}.peer-state.json}
state_args=(--end-lost-sessions)
[ -n "$state_file" ] && state_args+=(--state-file "$state_file")
# QV_PEER_ARGS passes further options to the broker (for example --demo-trades).
"$build/qv-peer" --deploy-out "$deploy" --time-limit "${PEER_TIME_LIMIT:-14400}" "${state_args[@]}" ${QV_PEER_ARGS:-} >"$run_dir/peer.log" 2>&1 &
PEER_PID=$!
for _ in $(seq 1 100); do
  grep -q '^ready' "$run_dir/peer.log" 2>/dev/null && break
  if ! kill -0 "$PEER_PID" 2>/dev/null; then echo "the simulated broker did not start:"; cat "$run_dir/peer.log"; exit 1; fi
  sleep 0.1
done
grep -v '^ready' "$run_dir/peer.log" | sed 's/^/peer: /'
export QV_DEPLOY="$deploy"
export HOME="$run_dir/home"
mkdir -p "$HOME/.pki/nssdb"
ca=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1])).get("caFile",""))' "$deploy" 2>/dev/null || true)
if [ -n "$ca" ] && command -v certutil >/dev/null; then
  certutil -N -d "sql:$HOME/.pki/nssdb" --empty-password >/dev/null 2>&1
  certutil -A -d "sql:$HOME/.pki/nssdb" -n qv-peer -t "C,," -i "$ca" >/dev/null 2>&1
fi
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox ${QTWEBENGINE_CHROMIUM_FLAGS:-}"; fi
