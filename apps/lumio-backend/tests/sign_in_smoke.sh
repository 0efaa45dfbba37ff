#!/usr/bin/env sh
# The embedded default end to end: the backend on a temporary database, the headless game signing in.
# Arguments: <lumio-backend> <vorn-client>; run from the repository root.
set -eu
backend=$1
client=$2
work=$(mktemp -d)
# The background start opens its output later than the loop may first read it.
: > "$work/out"
"$backend" --db "$work/backend.sqlite" --port 0 --bind 127.0.0.1 > "$work/out" 2> "$work/err" &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf "$work"' EXIT
port=""
for _ in $(seq 100); do
  port=$(sed -n 's/^lumio-backend: listening on port //p' "$work/out")
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { cat "$work/err" >&2; exit 1; }
"$client" --backend "127.0.0.1:$port" --device-id smoke --no-window --seconds 0.2
