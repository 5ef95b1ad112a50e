#!/usr/bin/env bash
# The relay program listens where it is told, refuses a port that is taken, and stops cleanly on SIGTERM.
set -euo pipefail
build=$1
output=$(mktemp)
trap 'kill "$relay" 2>/dev/null || true; rm -f "$output"' EXIT

"$build/mordax-relay" --help | grep -q -- --listen

"$build/mordax-relay" --listen 127.0.0.1 --port 0 >"$output" 2>&1 &
relay=$!
for _ in $(seq 50); do
    grep -q "listening on" "$output" && break
    sleep 0.1
done
port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$output")
[[ -n $port ]] || { echo "the relay did not say where it listens:"; cat "$output"; exit 1; }

if "$build/mordax-relay" --port "$port" 2>/dev/null; then
    echo "a second relay started on the taken port $port"
    exit 1
fi

kill -TERM "$relay"
status=0
timeout 5 tail --pid="$relay" -f /dev/null || { echo "the relay did not stop within 5 s"; exit 1; }
wait "$relay" || status=$?
[[ $status -eq 0 ]] || { echo "the relay exited with $status:"; cat "$output"; exit 1; }
grep -q "stopped" "$output"
