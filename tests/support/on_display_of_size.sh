#!/usr/bin/env bash
# Runs a command on a private X server of the given size (for example 1024x768), so that a test
# sees the display a classroom projector gives, whatever display the suite itself runs on.
set -euo pipefail
size="$1"
shift
private_dir="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$private_dir/display" \
    2>"$private_dir/xvfb.log" &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -rf "$private_dir"' EXIT
for _ in $(seq 100); do
    [ -s "$private_dir/display" ] && break
    sleep 0.1
done
[ -s "$private_dir/display" ] || { cat "$private_dir/xvfb.log" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$private_dir/display")" XDG_RUNTIME_DIR="$private_dir" "$@"
