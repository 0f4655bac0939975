"""What a screen reader finds of the desktop edition's controls over AT-SPI, screen by screen, held
to controls_table.json: roles, names, the labels tied to the controls, the group of the mirror
check boxes, headings in reading order. Driven with real keys: Tab comes to the chosen option
button, the caret moves line by line through an explanation, and F6 takes the keyboard to the zoom
window and F6 or Esc back."""
import json
import os
import subprocess
import sys

import pyatspi

from reader import descendant, frame, wait_for

TABLE = json.load(open(os.path.join(os.path.dirname(__file__), "controls_table.json")))
ROLES = {
    "heading": pyatspi.ROLE_HEADING,
    "button": pyatspi.ROLE_PUSH_BUTTON,
    "scrollbar": pyatspi.ROLE_SCROLL_BAR,
    "radio": pyatspi.ROLE_RADIO_BUTTON,
    "checkbox": pyatspi.ROLE_CHECK_BOX,
    "text": pyatspi.ROLE_TEXT,
    # AT-SPI has no role of its own for a group of controls; toolkits give them the panel's.
    "group": pyatspi.ROLE_PANEL,
}


def act(window, role, name):
    control = wait_for(f"{name} on {window.name}", lambda: descendant(window, role, name))
    control.queryAction().doAction(0)


def key(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def focused(control):
    return control.getState().contains(pyatspi.STATE_FOCUSED)


def focus(control):
    control.queryComponent().grabFocus()
    wait_for(f"{control.name} focused", lambda: focused(control))


def tree(root):
    """Every node under the root, in reading order."""
    for child in root:
        yield child
        yield from tree(child)


def targets(node, relation):
    """The toolkit gives each related node a relation of its own."""
    return [found.getTarget(i) for found in node.getRelationSet()
            if found.getRelationType() == relation for i in range(found.getNTargets())]


def check_screen(table, window):
    """The table's controls stand in the window in the table's order, each as the table says."""
    nodes = list(tree(window))
    at = 0
    for row in table["controls"]:
        what = f"{table['screen']}: {row['role']} {row['name']!r}"
        wanted = ROLES[row["role"]]
        later = [i for i in range(at, len(nodes))
                 if nodes[i].getRole() == wanted and nodes[i].name == row["name"]]
        if not later:
            sys.exit(f"{what} is not there after the controls before it in the table")
        at = later[0] + 1
        node = nodes[later[0]]
        if "describedBy" in row:
            # The toolkit has no described-by relation: a label describing a control is its label
            # over AT-SPI, while the control keeps its own name.
            labels = [label.name for label in targets(node, pyatspi.RELATION_LABELLED_BY)]
            if not any(label.startswith(row["describedBy"]) for label in labels):
                sys.exit(f"{what} is tied to {labels}, wanted {row['describedBy']!r}")
        if row["role"] == "text" and node.getState().contains(pyatspi.STATE_EDITABLE):
            sys.exit(f"{what} can be written in")
        if "namedBy" in row:
            heading = descendant(window, pyatspi.ROLE_HEADING, row["namedBy"])
            if node not in targets(heading, pyatspi.RELATION_LABEL_FOR):
                sys.exit(f"{what}: its heading does not name it")
        if "description" in row and not node.description.startswith(row["description"]):
            sys.exit(f"{what} is described as {node.description!r}")
        for member in row.get("members", []):
            if descendant(node, pyatspi.ROLE_CHECK_BOX, member) is None:
                sys.exit(f"{what} holds no {member!r}")


def table(screen):
    return next(entry for entry in TABLE["screens"] if entry["screen"] == screen)


def shown(screen):
    entry = table(screen)
    window = wait_for(entry["window"], lambda: frame(entry["window"]))
    check_screen(entry, window)
    return window


def tab_comes_to_the_chosen_option(composite):
    explanations = descendant(composite, pyatspi.ROLE_PUSH_BUTTON, "EXPLANATIONS")
    left = descendant(composite, pyatspi.ROLE_RADIO_BUTTON, "Mirrors to the left")
    right = descendant(composite, pyatspi.ROLE_RADIO_BUTTON, "Mirrors to the right")
    most = descendant(composite, pyatspi.ROLE_SCROLL_BAR, "maximum number of mirrors")
    focus(explanations)
    key("Tab")
    wait_for("Tab on the chosen option, to the right", lambda: focused(right))
    key("Tab")
    wait_for("the next Tab leaves the options", lambda: focused(most))
    key("shift+Tab")
    wait_for("Shift+Tab comes back to the chosen option", lambda: focused(right))
    key("Up")
    wait_for("Up chooses the left", lambda: left.getState().contains(pyatspi.STATE_CHECKED))
    focus(explanations)
    key("Tab")
    wait_for("Tab on the option now chosen, to the left", lambda: focused(left))


def caret_moves_line_by_line(explanations):
    box = descendant(explanations, pyatspi.ROLE_TEXT, "Angles")
    wait_for("the first text has the keyboard", lambda: focused(box))
    text = box.queryText()
    start = text.caretOffset
    first = text.getTextAtOffset(start, pyatspi.TEXT_BOUNDARY_LINE_START)[0]
    key("Down")
    wait_for("Down moves the caret", lambda: text.caretOffset > start)
    second = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0]
    if not first or not second or second == first:
        sys.exit(f"the caret went from line {first!r} to line {second!r}")
    key("End")
    wait_for("End goes to the end of the line", lambda: text.caretOffset > start + len(second) - 1)


def zoom_window_reached_by_keyboard(mirror):
    zooming = wait_for("ZOOMING", lambda: frame("ZOOMING"))
    a = descendant(mirror, pyatspi.ROLE_SCROLL_BAR, "distance of A")
    zoom = descendant(zooming, pyatspi.ROLE_SCROLL_BAR, "zoom")
    focus(a)
    key("F6")
    wait_for("F6 gives the zoom window the keyboard", lambda: focused(zoom))
    before = zoom.queryValue().currentValue
    key("Right")
    wait_for("Right zooms in", lambda: zoom.queryValue().currentValue == before + 1)
    key("Escape")
    wait_for("Esc gives it back to A's scroll bar", lambda: focused(a))
    if frame("CONCAVE MIRROR") is None:
        sys.exit("Esc in the zoom window closed the mirror screen")
    key("F6")
    wait_for("F6 again to the zoom window, where it was", lambda: focused(zoom))
    key("F6")
    wait_for("and F6 back", lambda: focused(a))


def main():
    introduction = shown("INTRODUCTION")
    act(introduction, pyatspi.ROLE_PUSH_BUTTON, "Composite Spherical Mirror")
    composite = shown("Verantes's Algorithm")
    tab_comes_to_the_chosen_option(composite)
    act(composite, pyatspi.ROLE_PUSH_BUTTON, "EXPLANATIONS")
    explanations = shown("EXPLANATIONS of the composite mirror")
    caret_moves_line_by_line(explanations)
    key("Escape")
    wait_for("the explanations closed", lambda: frame("EXPLANATIONS") is None)
    act(composite, pyatspi.ROLE_PUSH_BUTTON, "INTRODUCTION")
    introduction = wait_for("the introduction", lambda: frame("INTRODUCTION"))
    act(introduction, pyatspi.ROLE_PUSH_BUTTON, "How many points")
    curves = wait_for("the curves", lambda: frame("CURVES FOR THE ANGLES"))
    act(curves, pyatspi.ROLE_PUSH_BUTTON, "Total number of point")
    mirror = wait_for("the mirror", lambda: frame("CONCAVE MIRROR"))
    act(mirror, pyatspi.ROLE_CHECK_BOX, "THEORY OF MIRRORS in School Science")
    act(mirror, pyatspi.ROLE_CHECK_BOX, "Small Angle Bunch of Rays")
    mirror = shown("CONCAVE MIRROR")
    shown("ZOOMING")
    zoom_window_reached_by_keyboard(mirror)
    act(mirror, pyatspi.ROLE_PUSH_BUTTON, "EXPLANATIONS")
    shown("EXPLANATIONS of the concave mirror")
    print("the screen reader finds every control as the table says")


main()
