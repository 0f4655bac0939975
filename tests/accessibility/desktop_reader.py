"""What a screen reader finds of the desktop edition over AT-SPI: windows as frames described by
what their pictures show, and scroll bars that say their values with units, following real keys.
Activates buttons as a reader's user does, through their actions."""
import subprocess
import sys

import pyatspi

from reader import descendant, frame, wait_for

START = ("A at 70 % of the radius, 135°; B at 50 %; "
         "2 reflection points: P1 at -103.4°, P2 at 127.3°")


def press(window, caption):
    button = wait_for(f"button {caption}",
                      lambda: descendant(window, pyatspi.ROLE_PUSH_BUTTON, caption))
    button.queryAction().doAction(0)


def expect(what, actual, wanted):
    if actual != wanted:
        sys.exit(f"{what}: {actual!r}, wanted {wanted!r}")


def main():
    introduction = wait_for("the introduction", lambda: frame("INTRODUCTION"))
    press(introduction, "How many points")
    curves = wait_for("the curves", lambda: frame("CURVES FOR THE ANGLES"))
    press(curves, "Total number of point")
    mirror = wait_for("the concave mirror", lambda: frame("CONCAVE MIRROR"))
    expect("the mirror's description", mirror.description, START)
    bar = descendant(mirror, pyatspi.ROLE_SCROLL_BAR, "distance of A")
    expect("A's scroll bar", bar.description, "70 % of the radius")
    bar.queryComponent().grabFocus()
    wait_for("A's scroll bar focused", lambda: bar if bar.getState().contains(pyatspi.STATE_FOCUSED) else None)
    subprocess.run(["xdotool", "key", "Right"], check=True)
    wait_for("71 % said", lambda: bar if bar.description == "71 % of the radius" else None)
    wait_for("the new description",
             lambda: mirror if mirror.description.startswith("A at 71 % of the radius, 135°") else None)
    print("the screen reader hears the pictures and the scroll bars")


main()
