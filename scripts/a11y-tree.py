#!/usr/bin/python3
"""Lists Quillary's accessible tree from the accessibility bus and checks it
the way a keyboard and screen-reader user meets it.

The main window: each expected named control is there, no keyboard-focusable
control is without a name, and Tab goes once round without sticking. Then
each dialog of the DIALOGS table (and the find bar) is opened with the keys
a user would press; in it every focusable control must be named and reached
by Tab, the focus must neither stick nor leave it, and after it is closed
with its key the focus must be back in the main window, where it was.

Prints the trees and the Tab orders, each fault on a line of its own
(MISSING, UNNAMED, STUCK, UNREACHED, LEFT, NOT OPENED, NOT CLOSED, FOCUS),
and a result line. Exit status 0 when nothing failed, 1 otherwise, 2 when
the program never appeared on the bus."""
import subprocess
import sys
import time
from dataclasses import dataclass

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


@dataclass
class Dialog:
    """A window (or the find bar) opened from the main window."""
    title: str  # the window's title; for a bar, its accessible name
    open: tuple  # xdotool key names, pressed in turn in the main window
    close: tuple = ("Escape",)
    # Pressed in the main window first, so the dialog has something to show.
    prepare: tuple = ()
    bar: bool = False  # part of the main window: Tab goes on out of it
    # The control focused once it is closed; None: the one focused before.
    returns_to: str = None


# Esc presses no button in the dialogs built on DialogBase (Project Options
# and the manage tables); their "&Cancel" is pressed with Alt+C there.
DIALOGS = [
    Dialog("Find", ("ctrl+f",), bar=True, returns_to="Scene text"),
    Dialog("Search and Replace", ("ctrl+h",)),
    Dialog("New Project", ("alt+p", "n")),
    Dialog("Project Options", ("alt+p", "p"), close=("alt+c",)),
    Dialog("Export", ("alt+p", "e")),
    Dialog("Restore from Backup", ("alt+p", "r")),
    # "&Mana&ge Chapters..." shares its access key with "Add &Multiple
    # Chapters...": the second M reaches it, Return chooses it.
    Dialog("Manage Chapters", ("alt+c", "m", "m", "Return"), close=("alt+c",),
           prepare=("alt+c", "a")),
    # A scene is added to the chapter selected: the first one, chosen in the
    # chapter list.
    Dialog("Manage Scenes", ("alt+s", "g"), close=("alt+c",),
           prepare=("focus:Chapter list", "Home", "space", "alt+s", "a")),
    Dialog("Manage Characters", ("alt+r", "g"), close=("alt+c",), prepare=("alt+r", "a")),
    Dialog("Manage Locations", ("alt+l", "g"), close=("alt+c",), prepare=("alt+l", "a")),
    Dialog("Manage Items", ("alt+i", "g"), close=("alt+c",), prepare=("alt+i", "a")),
]

# Roles a user reaches with the keyboard and needs a name for.
NEEDS_NAME = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text",
    "entry", "spin button", "list", "table", "tree", "tree table", "page tab list",
    "slider", "date editor", "password text",
}

TAB_LIMIT = 120


class Report:
    def __init__(self):
        self.failed = False

    def fault(self, text):
        print(text)
        self.failed = True


def wait_for(test, timeout=5.0, step=0.1):
    """Polls `test` until it gives something true; the last value otherwise."""
    end = time.time() + timeout
    while True:
        try:
            value = test()
        except Exception:  # an object went away while asked
            value = None
        if value or time.time() >= end:
            return value
        time.sleep(step)


def press(*keys):
    for key in keys:
        subprocess.run(["xdotool", "key", key], check=False)
        time.sleep(0.3)


def find_app(timeout):
    def look():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name and app.name.lower() == "quillary":
                return app
        return None
    return wait_for(look, timeout, 0.5)


def top_windows(app):
    """The application's windows that are shown, as (role, name, node)."""
    out = []
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        try:
            if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
                out.append((child.getRoleName(), child.name or "", child))
        except Exception:
            pass
    return out


def window_named(app, name):
    for role, title, node in top_windows(app):
        if title == name and role in ("frame", "dialog", "window", "alert"):
            return node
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


@dataclass
class Node:
    depth: int
    role: str
    name: str
    label: list
    states: object
    path: list  # role:name of the ancestors, for messages
    index: tuple  # child indices from the top of the walk: the node's identity
    node: object

    def shown(self):
        return self.states.contains(pyatspi.STATE_SHOWING)

    def needs_name(self):
        return self.role in NEEDS_NAME and self.states.contains(pyatspi.STATE_FOCUSABLE) \
            and self.shown()

    def describe(self):
        return f"[{self.role}] {self.name or ', '.join(self.label)}"


def walk(node, out, depth=0, path=(), index=()):
    try:
        role = node.getRoleName()
        name = node.name or ""
        states = node.getState()
        label = labels(node)
    except Exception:  # a child vanished while walking
        return out
    out.append(Node(depth, role, name, label, states, list(path), index, node))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, out, depth + 1, path + (f"{role}:{name}",), index + (i,))
    return out


def print_tree(nodes):
    for n in nodes:
        extra = f"  (labelled by {', '.join(n.label)})" if n.label else ""
        print(f"{'  ' * n.depth}[{n.role}] {n.name}{extra}")


def check_named(nodes, report):
    for n in nodes:
        if n.needs_name() and not n.name.strip() and not n.label:
            report.fault(f"UNNAMED: [{n.role}] under {' / '.join(n.path[-3:])}")


# The parts of an item view: the focus on one of them is on the view.
ITEM_ROLES = {"table cell", "list item", "tree item", "table row header",
              "table column header"}


def focused_nodes(node, index, ancestors, out):
    try:
        states = node.getState()
        role = node.getRoleName()
        if states.contains(pyatspi.STATE_FOCUSED):
            out.append((node, index, ancestors))
        if not states.contains(pyatspi.STATE_SHOWING) and index:
            return
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                focused_nodes(child, index + (i,), ancestors + ((node, role),), out)
    except Exception:
        pass


def focused(top):
    """The control holding keyboard focus under `top` as (node, index), or
    None. Qt marks the current page tab, a text edit's viewport and the
    button box around a button focused too; the innermost control counts,
    and a cell or item stands for its view."""
    found = []
    focused_nodes(top, (), (), found)
    controls, views = [], []
    for node, index, ancestors in found:
        role = node.getRoleName()
        if role in ("page tab", "filler"):
            continue
        if role not in ITEM_ROLES:
            controls.append((node, index))
            continue
        # A cell can stay marked after the focus went on: the view counts
        # only when no control holds the focus.
        while role in ITEM_ROLES and ancestors:
            node, role = ancestors[-1]
            ancestors, index = ancestors[:-1], index[:-1]
        views.append((node, index))
    best = max(controls or views, key=lambda f: len(f[1]), default=None)
    if best is None and found:
        best = found[0][:2]
    return best


def entry_of(top):
    f = focused(top)
    if f is None:
        return None
    node, index = f
    return Node(0, node.getRoleName(), node.name or "", labels(node), node.getState(), [],
                index, node)


def give_focus(title):
    # Without a window manager a window gets keyboard focus only when asked.
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$",
                    "windowfocus", "--sync"], check=False, capture_output=True)


def tab_once(top, before):
    """Presses Tab and returns the control focused then under `top`
    (`before` when the focus did not move), or None."""
    def moved():
        e = entry_of(top)
        return (e,) if e is None or before is None or e.index != before.index else None
    press("Tab")
    moved_to = wait_for(moved, 1.0)
    # An editor that takes Tab as text is left with Ctrl+Tab.
    if not moved_to and before is not None and before.states.contains(pyatspi.STATE_MULTI_LINE):
        press("ctrl+Tab")
        moved_to = wait_for(moved, 1.0)
    entry = moved_to[0] if moved_to else before
    if entry is None:  # between two controls, or gone out
        entry = wait_for(lambda: entry_of(top), 0.5)
    return entry


def tab_to(top, name):
    """Presses Tab until the control named `name` has the focus."""
    entry = entry_of(top)
    for _ in range(TAB_LIMIT):
        if entry is not None and name in [entry.name] + entry.label:
            return True
        entry = tab_once(top, entry)
    return False


def tab_round(top, report, what, bar=False):
    """Presses Tab from the focused control once round `top` (a bar: until
    the focus goes on out of it) and returns the controls reached. Faults
    when the focus sticks, or leaves a window."""
    first = wait_for(lambda: entry_of(top), 3)
    if first is None:
        report.fault(f"FOCUS: nothing in {what} has the keyboard focus")
        return []
    order = [first]
    for _ in range(TAB_LIMIT):
        before = order[-1]
        entry = tab_once(top, before)
        if entry is None:
            if not bar:
                report.fault(f"LEFT: Tab from {before.describe()} takes the focus out of {what}")
            break
        if entry.index == before.index:
            report.fault(f"STUCK: Tab does not leave {before.describe()} in {what}")
            break
        if entry.index == first.index:
            break
        order.append(entry)
    else:
        report.fault(f"the focus did not come back round {what} within {TAB_LIMIT} presses")
    for entry in order:
        print(f"  {entry.describe()}")
    return order


def check_reached(nodes, order, report, what):
    """Every focusable control that needs a name was reached by Tab (or one
    inside or around it: a combo box's text field, say)."""
    reached = [e.index for e in order]
    for n in nodes:
        if not n.needs_name() or not n.states.contains(pyatspi.STATE_ENABLED):
            continue
        if any(r[:len(n.index)] == n.index or n.index[:len(r)] == r for r in reached):
            continue
        report.fault(f"UNREACHED: Tab never reaches {n.describe()} in {what}")


def main_window(app, report):
    frame = wait_for(lambda: window_named(app, "Quillary"), 30, 0.5)
    for role, name, _ in top_windows(app):
        print(f"top-level window: [{role}] {name}")
    if frame is None:
        print("the main window 'Quillary' is not in the accessible tree")
        return None
    nodes = walk(frame, [])
    print_tree(nodes)
    found = set()
    for n in nodes:
        for name in [n.name] + n.label:
            found.add((name, n.role))
            found.add((name, None))
    for name, role in EXPECTED:
        if (name, role) not in found:
            report.fault(f"MISSING: {name!r}" + (f" as {role}" if role else ""))
    check_named(nodes, report)
    print(f"Main window: {len(nodes)} accessible objects")
    give_focus("Quillary")
    print("Tab order:")
    tab_round(frame, report, "the main window")
    return frame, len(nodes)


def is_active(window):
    return window.getState().contains(pyatspi.STATE_ACTIVE)


def x_focus_on(title):
    """Whether the X input focus is on the window called `title`."""
    focus = subprocess.run(["xdotool", "getwindowfocus", "-f"], capture_output=True, text=True)
    named = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True)
    return focus.stdout.strip() != "" and focus.stdout.strip() in named.stdout.split()


def close_others(app):
    """Closes a message box left open (a finding is reported already)."""
    for role, title, node in top_windows(app):
        if title != "Quillary" and role in ("alert", "dialog"):
            text = " ".join(n.name for n in walk(node, []) if n.role == "label" and n.name)
            print(f"(closing [{role}] {title}: {text})")
            give_focus(title)
            press("Escape")
            wait_for(lambda: window_named(app, title) is None, 3)


def bar_in(frame, name):
    for n in walk(frame, []):
        if n.name == name and n.role in ("panel", "filler", "tool bar") and n.shown():
            return n.node
    return None


def check_dialog(app, frame, d, report):
    """Opens one dialog from the main window and checks it; the number of
    accessible objects in it, or None when it did not open."""
    print(f"\n== {d.title} ({' '.join(d.open)})")
    give_focus("Quillary")
    for step in d.prepare:
        if step.startswith("focus:"):
            if not tab_to(frame, step[len("focus:"):]):
                report.fault(f"Tab never reaches {step[len('focus:'):]} in the main window")
        else:
            press(step)
    close_others(app)
    give_focus("Quillary")
    before = wait_for(lambda: entry_of(frame), 3)
    press(*d.open)
    if d.bar:
        top = wait_for(lambda: bar_in(frame, d.title), 5)
    else:
        top = wait_for(lambda: window_named(app, d.title), 10)
    if top is None:
        shown = ", ".join(f"[{r}] {n}" for r, n, _ in top_windows(app))
        report.fault(f"NOT OPENED: {d.title} (shown: {shown})")
        close_others(app)
        return None
    nodes = walk(top, [])
    print_tree(nodes)
    check_named(nodes, report)
    what = f"the {d.title} bar" if d.bar else f"the {d.title} dialog"
    print("Tab order:")
    order = tab_round(top, report, what, bar=d.bar)
    check_reached(nodes, order, report, what)

    if d.bar:
        press(*d.open)  # the focus back in the bar, where Esc applies
    elif entry_of(top) is None:
        give_focus(d.title)
    press(*d.close)
    if d.bar:
        gone = wait_for(lambda: not top.getState().contains(pyatspi.STATE_SHOWING), 5)
    else:
        gone = wait_for(lambda: window_named(app, d.title) is None, 5)
    if not gone:
        report.fault(f"NOT CLOSED: {d.title} is still open after {' '.join(d.close)}")
        give_focus(d.title)
        press("Escape", "alt+c")
        wait_for(lambda: window_named(app, d.title) is None, 5)
        return len(nodes)
    back = wait_for(lambda: is_active(frame) and entry_of(frame), 3) or None
    if back is None and not x_focus_on("Quillary"):
        # Without a window manager no one gives the main window the input
        # focus back when a window over it closes; do what one would.
        print("(no window manager: the main window is given the input focus)")
        give_focus("Quillary")
        back = wait_for(lambda: is_active(frame) and entry_of(frame), 3) or None
    if back is None:
        windows = ", ".join(f"[{r}] {n}" for r, n, _ in top_windows(app))
        report.fault(f"FOCUS: after {what} closed, nothing in the main window has the focus"
                     f" (shown: {windows})")
    elif d.returns_to and back.name != d.returns_to:
        report.fault(f"FOCUS: after {what} closed the focus is on {back.describe()},"
                     f" not on {d.returns_to}")
    elif not d.returns_to and before is not None and back.index != before.index:
        report.fault(f"FOCUS: after {what} closed the focus is on {back.describe()},"
                     f" not back on {before.describe()}")
    else:
        print(f"closed with {' '.join(d.close)}; the focus is back on {back.describe()}")
    return len(nodes)


def main():
    app = find_app(30)
    if app is None:
        print("Quillary did not appear on the accessibility bus")
        return 2
    report = Report()
    main = main_window(app, report)
    if main is None:
        return 2
    frame, count = main
    counts = [("Main window", count)]
    for d in DIALOGS:
        counts.append((d.title, check_dialog(app, frame, d, report)))
    print("\nAccessible objects:")
    for title, n in counts:
        print(f"  {title}: {'not opened' if n is None else n}")
    print(f"{len(counts)} windows and bars checked; "
          + ("some checks failed" if report.failed else "every check passed"))
    return 1 if report.failed else 0


if __name__ == "__main__":
    sys.exit(main())
