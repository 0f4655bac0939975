#!/usr/bin/env bash
# Runs the program on the accessibility bus of a D-Bus session of its own, as a screen reader
# finds it, and then the reader's side: a script reading and driving it through AT-SPI.
#   with_screen_reader_bus.sh PROGRAM READER_SCRIPT
# Run it inside dbus-run-session, on an X display.
set -euo pipefail
program="$1"
reader="$2"
# The toolkit speaks to the bus only when a reader is said to be there.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
"$program" &
shown=$!
trap 'kill "$shown" "$launcher" 2>/dev/null; wait 2>/dev/null' EXIT
# Debian's pyatspi is for the system's Python, whatever python3 comes first on the path.
/usr/bin/python3 "$reader"
