"""What the screen reader's clients share: finding the program, its shown windows and their
controls on the accessibility bus, and waiting for what the program does in its own time."""
import sys
import time

import pyatspi


def wait_for(what, find, seconds=20):
    """Asks again until find gives something (not None nor False), and fails the test if it never
    does within the time."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find()
        if found is not None and found is not False:
            return found
        time.sleep(0.2)
    sys.exit(f"not so within {seconds} s: {what}")


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and "verantes" in (app.name or "").lower():
            return app
    return None


def frame(caption):
    """The shown window of that caption, as a frame."""
    for window in program() or []:
        if window.getRole() == pyatspi.ROLE_FRAME and window.name == caption:
            if window.getState().contains(pyatspi.STATE_SHOWING):
                return window
    return None


def descendant(root, role, name):
    return pyatspi.findDescendant(root, lambda node: node.getRole() == role and node.name == name)
