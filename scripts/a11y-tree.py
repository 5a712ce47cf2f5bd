#!/usr/bin/python3
"""Lists Quillary's accessible tree from the accessibility bus and checks
that each named control of the main window is there.

Prints the tree (role, name) and, after it, the expected names not found and
the keyboard-focusable controls that have no name. Exit status 0 when all
are found and none is unnamed, 1 otherwise, 2 when the program never
appeared on the bus."""
import shutil
import subprocess
import sys
import time

import pyatspi

# Controls of the main window by their accessible name and role.
EXPECTED = [
    ("Main toolbar", None),
    ("Editor toolbar", None),
    ("Chapters and scenes", None),
    ("Chapter list", None),
    ("Scene list", None),
    ("Chapter and scene header preview", None),
    ("Scene text", None),
    ("Scene details", None),
    ("Scene date", None),
    ("Viewpoint", "combo box"),
    ("Scene description", None),
    ("Story bible", None),
    ("Character list", None),
    ("Character details", None),
    ("Location list", None),
    ("Location details", None),
    ("Item list", None),
    ("Item details", None),
    ("Left column divider", None),
    ("Story bible divider", None),
    ("Chapter and scene divider", None),
]

# Roles a user reaches with the keyboard and needs a name for.
NEEDS_NAME = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text",
    "entry", "spin button", "list", "table", "tree", "tree table", "page tab list",
    "slider", "date editor", "password text",
}


def find_app(timeout):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name and app.name.lower() == "quillary":
                return app
        time.sleep(0.5)
    return None


def labels(node):
    """Names of the labels a control is labelled by (Qt names a combo box
    after its text on Linux and links its label this way)."""
    names = []
    for rel in node.getRelationSet():
        if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(rel.getNTargets()):
                target = rel.getTarget(i)
                if target is not None and target.name:
                    names.append(target.name)
    return names


def walk(node, depth, out, path):
    try:
        role = node.getRoleName()
        name = node.name or ""
        states = node.getState()
        label = labels(node)
    except Exception:  # a child vanished while walking
        return
    out.append((depth, role, name, label, states, path))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out, path + [f"{role}:{name}"])


def focused_nodes(node, out):
    try:
        states = node.getState()
        if states.contains(pyatspi.STATE_FOCUSED):
            out.append(node)
        if not states.contains(pyatspi.STATE_SHOWING) and node.getRoleName() != "frame":
            return
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                focused_nodes(child, out)
    except Exception:
        pass


def focused(frame):
    """The control holding keyboard focus. Qt marks the current page tab and
    a text edit's viewport focused too; those yield to the real control."""
    nodes = []
    focused_nodes(frame, nodes)
    real = [n for n in nodes if n.getRoleName() not in ("page tab", "filler")]
    return (real or nodes or [None])[0]


def tab_order(frame, presses):
    """Presses Tab and lists where the focus goes, once round the cycle."""
    order = []
    # Without a window manager the window gets keyboard focus only when asked.
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quillary$",
                    "windowfocus", "--sync"], check=False, capture_output=True)
    def press(key):
        subprocess.run(["xdotool", "key", key], check=False)
        time.sleep(0.15)
        node = focused(frame)
        return node, (node.getRoleName(), node.name or "", tuple(labels(node))) if node else None

    entry = None
    for _ in range(presses):
        before = entry
        node, entry = press("Tab")
        # An editor that takes Tab as text is left with Ctrl+Tab.
        if entry is not None and entry == before \
                and node.getState().contains(pyatspi.STATE_MULTI_LINE):
            node, entry = press("ctrl+Tab")
        if order and entry == order[0]:
            break
        order.append(entry)
    return order


def main():
    app = find_app(30)
    if app is None:
        print("Quillary did not appear on the accessibility bus")
        return 2
    frame = None
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None:
            print(f"top-level window: [{child.getRoleName()}] {child.name}")
    for _ in range(60):
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child is not None and child.getRoleName() == "frame" and child.name == "Quillary":
                frame = child
        if frame is not None:
            break
        time.sleep(0.5)
    if frame is None:
        print("the main window 'Quillary' is not in the accessible tree")
        return 2
    nodes = []
    walk(frame, 0, nodes, [])
    for depth, role, name, label, _, _ in nodes:
        extra = f"  (labelled by {', '.join(label)})" if label else ""
        print(f"{'  ' * depth}[{role}] {name}{extra}")

    failed = False
    found = set()
    for _, role, name, label, _, _ in nodes:
        for n in [name] + label:
            found.add((n, role))
            found.add((n, None))
    for name, role in EXPECTED:
        ok = (name, role) in found
        if not ok:
            print(f"MISSING: {name!r}" + (f" as {role}" if role else ""))
            failed = True
    for _, role, name, label, states, path in nodes:
        if role in NEEDS_NAME and not name.strip() and not label and states.contains(pyatspi.STATE_FOCUSABLE) \
                and states.contains(pyatspi.STATE_SHOWING):
            print(f"UNNAMED: [{role}] under {' / '.join(path[-3:])}")
            failed = True
    order = []
    if shutil.which("xdotool"):
        print("Tab order:")
        order = tab_order(frame, 120)
    else:
        print("Tab order not checked: xdotool is not installed")
    for i, entry in enumerate(order):
        if entry is None:
            print("  (focus outside the main window)")
            failed = True
            continue
        role, name, label = entry
        print(f"  [{role}] {name or ', '.join(label)}")
        if i > 0 and order[i - 1] == entry:
            print(f"STUCK: Tab does not leave [{role}] {name}")
            failed = True
            break
    if len(order) == 120:
        print("the focus did not come back round within 120 presses")
        failed = True
    print(f"{len(nodes)} accessible objects; "
          + ("some checks failed" if failed else "every named control found"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
