"""What a screen reader hears announced by the desktop edition over AT-SPI, after real keys: a
listener for notifications turning showing, as Orca's is, collects what each key made the program
say. Steps that leave the result alone say nothing; the count, the school theory's image point,
the composite's mirrors built and the animation's start, pause, going on, points and end are said
once each."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from reader import descendant, frame, program

heard = []
# Events whose source could not be read: a failure then says why nothing was heard.
unread = []
focus_events = []


def on_state(event):
    try:
        if event.type == "object:state-changed:focused":
            focus_events.append(event.detail1)
        elif event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            heard.append(event.source.name)
    except Exception as trouble:  # noqa: BLE001 - reported with the failure
        unread.append(repr(trouble))


def listen():
    """A screen reader runs before the program and is asked at its start what it listens for;
    one that comes later is told to the program by the registry while the program may still be
    starting, and only then hears its changes of state. So the listener is registered once the
    program is there, and a change of focus, a change of state too, shows that it is heard."""
    pyatspi.Registry.registerEventListener(on_state, "object:state-changed:showing",
                                           "object:state-changed:focused")


def pump_until(what, condition, seconds=20):
    """Turns the event loop, which delivers the program's events, until the condition holds."""
    deadline = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < deadline:
        while context.pending():
            context.iteration(False)
        found = condition()
        if found:
            return found
        time.sleep(0.02)
    sys.exit(f"not within {seconds} s: {what}; heard {heard!r}, unread {unread!r}; "
             f"the program shows {running_caption()!r}")


def running_caption():
    """The caption an animation shows while it runs, if one runs."""
    for window in program() or []:
        caption = pyatspi.findDescendant(
            window, lambda node: node.getRole() == pyatspi.ROLE_LABEL and "Esc" in (node.name or ""))
        if caption is not None:
            return caption.name
    return None


def open_screen(window, button, caption):
    descendant(window, pyatspi.ROLE_PUSH_BUTTON, button).queryAction().doAction(0)
    return pump_until(caption, lambda: frame(caption))


def give_keyboard(caption):
    """The window gets the X keyboard, as the window manager gives it the window clicked."""
    subprocess.run(["xdotool", "search", "--name", f"^{caption}$", "windowfocus", "--sync"],
                   check=True)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def settled(bar):
    """Once the program answers a call, what it announced before answering has been delivered."""
    bar.queryValue().currentValue  # noqa: B018 - a round trip to the program, never cached
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)
    return True


def first_bar(window):
    return pyatspi.findDescendant(window, lambda node: node.getRole() == pyatspi.ROLE_SCROLL_BAR)


def shown(control):
    """What a control shows a key has done: a scroll bar's value text, a check box's state."""
    if control.getRole() == pyatspi.ROLE_CHECK_BOX:
        return "checked" if control.getState().contains(pyatspi.STATE_CHECKED) else "not checked"
    return control.description


def step(window, row):
    """A real key on a control: what it shows says the key was handled, then what was said."""
    name, press, showing, wanted = row
    control = pyatspi.findDescendant(window, lambda node: node.name == name and node.getRole() in
                                     (pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_CHECK_BOX))
    control.queryComponent().grabFocus()
    pump_until(f"{name} focused", lambda: control.getState().contains(pyatspi.STATE_FOCUSED))
    del heard[:]
    key(press)
    pump_until(f"{name} {press}: {showing!r}", lambda: shown(control) == showing)
    settled(first_bar(window))
    if heard != wanted:
        sys.exit(f"{name} {press}: heard {heard!r}, wanted {wanted!r}")


# Keys, what each leaves its control showing, and what is then heard: a step that leaves the count
# alone says nothing, and the school theory's image point is said while the theory is shown.
THEORY = "THEORY OF MIRRORS in School Science"
CONCAVE_MIRROR = [
    ("distance of A", "Right", "71 % of the radius", []),
    ("distance of A", "End", "200 % of the radius", ["1 reflection point"]),
    ("distance of A", "Left", "199 % of the radius", []),
    ("distance of A", "End", "200 % of the radius", []),
    (THEORY, "space", "checked", ["image point at 44 % of the radius, -45°"]),
    ("distance of A", "Home", "1 % of the radius",
     ["2 reflection points; image point at 1 % of the radius, -45°"]),
    ("distance of A", "Right", "2 % of the radius", ["image point at 2 % of the radius, -45°"]),
    (THEORY, "space", "not checked", []),
    ("distance of B", "Right", "51 % of the radius", []),
]
COMPOSITE = [
    ("maximum number of mirrors", "End", "mirrors at most: 10", ["6 of 10 mirrors built"]),
    ("initial angle", "Right", "74°", ["7 of 10 mirrors built"]),
    ("initial angle", "Right", "75°", []),
    ("maximum number of mirrors", "Left", "mirrors at most: 9", ["7 of 9 mirrors built"]),
]
# At the start values, paused and let go on at once, and stopped after the first point: what
# the animation says, besides the points it finds.
ANIMATION = ["Animation started. Space: pause, Esc: stop", "Paused. Space: go on, Esc: stop",
             "Going on", "Animation stopped: 2 reflection points"]
FIRST_POINT = "reflection point at 127.3°"


def is_point(said):
    return said.startswith("reflection point at ")


def animate(mirror):
    """Started with Space on its button; Space and Esc then reach the animation as real keys. A
    point found while a key is on its way may come before what the key made the animation say."""
    button = descendant(mirror, pyatspi.ROLE_PUSH_BUTTON, "Animated solution")
    del focus_events[:]
    button.queryComponent().grabFocus()
    pump_until("the button's focus heard", lambda: 1 in focus_events)
    key("space")
    told = lambda: [said for said in heard if not is_point(said)]  # noqa: E731
    pump_until("the start", lambda: len(told()) == 1)
    key("space")
    pump_until("the pause", lambda: len(told()) == 2)
    key("space")
    pump_until("going on", lambda: len(told()) == 3)
    pump_until("the first point", lambda: any(is_point(said) for said in heard))
    key("Escape")
    pump_until("the stop", lambda: len(told()) == 4)
    settled(first_bar(mirror))
    if told() != ANIMATION or [said for said in heard if is_point(said)] != [FIRST_POINT]:
        sys.exit(f"the animation: heard {heard!r}, wanted {ANIMATION!r} with {FIRST_POINT!r}")
    del heard[:]


def arrive(window, caption):
    """The screen just opened takes the keyboard and says nothing: its description holds the
    result."""
    give_keyboard(caption)
    settled(first_bar(window))
    if heard:
        sys.exit(f"{caption} opened saying {heard!r}")


def main():
    introduction = pump_until("the introduction", lambda: frame("INTRODUCTION"))
    listen()
    curves = open_screen(introduction, "How many points", "CURVES FOR THE ANGLES")
    mirror = open_screen(curves, "Total number of point", "CONCAVE MIRROR")
    arrive(mirror, "CONCAVE MIRROR")
    animate(mirror)
    for row in CONCAVE_MIRROR:
        step(mirror, row)

    descendant(mirror, pyatspi.ROLE_PUSH_BUTTON, "BACK").queryAction().doAction(0)
    curves = pump_until("the curves", lambda: frame("CURVES FOR THE ANGLES"))
    introduction = open_screen(curves, "BACK", "INTRODUCTION")
    composite = open_screen(introduction, "Composite Spherical Mirror", "Verantes's Algorithm")
    arrive(composite, "Verantes's Algorithm")
    for row in COMPOSITE:
        step(composite, row)
    print("the screen reader hears each change once, and the animation as it runs")


main()
