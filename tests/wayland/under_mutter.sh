#!/usr/bin/env bash
# Runs the test program given as the argument inside a headless GNOME compositor (mutter) with
# its XWayland, 1920x1080, on a D-Bus session of its own. Mutter takes the lowest free X display
# number, so it runs in a mount and network namespace of its own with a private /tmp: its X and
# Wayland sockets, lock files and abstract sockets are seen by nothing outside, and it cannot
# take a display another X server is about to use. Needs root for the namespaces.
set -euo pipefail
readonly SKIPPED=77

if [ "${1:-}" = "--inside" ]; then
    shift
    # A checkout under /tmp stays reachable at its place: the folder of it that lies right under
    # /tmp is bound again into the private /tmp.
    checkout=""
    case "$(realpath "$1")" in
        /tmp/*/*)
            checkout="$(realpath "$1" | cut -d/ -f1-3)"
            mkdir -p /run/outer-tmp
            mount --bind /tmp /run/outer-tmp
            ;;
    esac
    mount -t tmpfs -o mode=1777 tmpfs /tmp
    if [ -n "$checkout" ]; then
        mkdir -p "$checkout"
        mount --bind "/run/outer-tmp/${checkout#/tmp/}" "$checkout"
    fi
    mkdir -m 1777 /tmp/.X11-unix
    export XDG_RUNTIME_DIR=/tmp/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
    # Mutter ends when the program it runs ends, with a failure when that one failed.
    exec dbus-run-session -- mutter --headless --wayland --virtual-monitor 1920x1080 -- "$@"
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: the compositor runs in namespaces of its own, which needs root" >&2
    exit "$SKIPPED"
fi
for program in mutter Xwayland dbus-run-session xdotool xprop xwininfo; do
    command -v "$program" >/dev/null || { echo "$program is missing" >&2; exit 1; }
done
if ! unshare -m -n true 2>/dev/null; then
    echo "skipped: this machine allows no new mount and network namespaces" >&2
    exit "$SKIPPED"
fi
exec unshare -m -n "$0" --inside "$@"
