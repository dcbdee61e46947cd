#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes Mindprint's whole quiz through AT-SPI alone, as a screen reader does.

Run under dbus-run-session on an X server with a window manager:
    dbus-run-session -- /usr/bin/python3 tests/atspi_walk.py build/mindprint

It finds Mindprint on the AT-SPI desktop, opens and closes About, the picture
dialog and the colour choice, walks from the welcome window to the profile
with Press actions and the EditableText interface, reads the questions and
the profile back, and ends Mindprint with its stop sign. Every call must
return promptly: one that does not return within CALL_BOUND seconds is the
fault this test is for. Waits for state poll the condition, within a bound.
"""

import os
import subprocess
import sys
import time

import pyatspi

CALL_BOUND = 10.0  # seconds; a reply takes milliseconds
STATE_BOUND = 30.0


class Failure(Exception):
    pass


def call(what, function, *args):
    """Makes one AT-SPI call and checks that it returned promptly."""
    start = time.monotonic()
    try:
        result = function(*args)
    except Exception as error:  # a D-Bus timeout arrives as an error
        raise Failure(f"{what}: {error} after {time.monotonic() - start:.1f} s")
    elapsed = time.monotonic() - start
    if elapsed > CALL_BOUND:
        raise Failure(f"{what}: returned only after {elapsed:.1f} s")
    return result


def poll(what, condition, bound=STATE_BOUND):
    deadline = time.monotonic() + bound
    while True:
        try:
            value = condition()
        except Exception:  # the tree changes while it is read
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"waited {bound:.0f} s for {what}")
        time.sleep(0.05)


# Roles by their AT-SPI values, named as here: AT-SPI names them differently
# from one release to another ("push button", later "button").
ROLES = {pyatspi.ROLE_LABEL: "label", pyatspi.ROLE_TEXT: "text", pyatspi.ROLE_PUSH_BUTTON: "push button",
         pyatspi.ROLE_IMAGE: "image", pyatspi.ROLE_FILLER: "filler", pyatspi.ROLE_MENU_BAR: "menu bar",
         pyatspi.ROLE_MENU_ITEM: "menu item", pyatspi.ROLE_POPUP_MENU: "popup menu",
         pyatspi.ROLE_SCROLL_BAR: "scroll bar", pyatspi.ROLE_PANEL: "panel", pyatspi.ROLE_DIALOG: "dialog"}


def role_of(node):
    return ROLES.get(node.getRole(), node.getRoleName())


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def nodes(root):
    for child in root:
        if child is None:
            continue
        yield child
        yield from nodes(child)


def spoken(name):
    """A name as a screen reader says it: the marks that set each answer apart
    within a sentence are silent."""
    return name.replace("\u2068", "").replace("\u2069", "") if name else name


def find(root, role, name=None):
    """The first node with this role (and name) that the user can see."""
    for node in nodes(root):
        if role_of(node) == role and (name is None or spoken(node.name) == name) and showing(node):
            return node
    return None


def window(app, name):
    for node in app:
        if node is not None and node.name == name and showing(node):
            return node
    return None


def gone(app, name):
    return window(app, name) is None


def press(node, what):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"{what} has no Press action, only {names}")
    call(f"Press on {what}", action.doAction, names.index("Press"))


def type_into(box, text):
    call(f"typing into {box.name}", box.queryEditableText().setTextContents, text)


def text_of(node):
    return node.queryText().getText(0, -1)


def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return spoken(relation.getTarget(0).name)
    return None


def check(condition, what):
    if not condition:
        raise Failure(what)


def check_names(frame):
    """Every label, box and sign the user can see has a fitting role and a name."""
    roles = {"label", "text", "push button", "image", "filler", "menu bar", "menu item",
             "popup menu", "scroll bar", "panel"}
    for node in nodes(frame):
        if not showing(node):
            continue
        role = role_of(node)
        check(role in roles, f"{frame.name}: unexpected role {role} for {node.name!r}")
        if role in ("label", "text", "push button", "image"):
            check(node.name.strip(), f"{frame.name}: a {role} without a name")
        if role == "push button":
            check(node.description.endswith(")"),
                  f"{frame.name}: {node.name} does not name its key: {node.description!r}")
    # The window's texts end with what its keys do, which a screen reader
    # reads with them; the window itself has no description to read instead.
    keys = frame.getChildAtIndex(frame.childCount - 1)
    check(keys is not None and role_of(keys) == "label" and keys.name.endswith("."),
          f"{frame.name}: its last line does not say what its keys do")
    check(not frame.description, f"{frame.name} is described as {frame.description!r}")


def find_app(pid):
    def found():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        return None
    return poll("Mindprint on the AT-SPI desktop", found)


def walk(app):
    welcome = poll("the welcome window", lambda: window(app, "Mindprint"))
    check(role_of(welcome) == "dialog", f"the welcome window is a {role_of(welcome)}")
    check_names(welcome)
    check(find(welcome, "label", "Welcome to your mindprint!  Are you ready to begin?"),
          "the greeting is not read")

    # About, through its menu entry: the action returns, then the window opens.
    about_entry = next(n for n in nodes(welcome) if role_of(n) == "menu item"
                       and n.name == "About...")
    press(about_entry, "About...")
    about = poll("the About window", lambda: window(app, "About Mindprint"))
    check_names(about)
    note = poll("the note", lambda: find(about, "label"))
    check(note.name.startswith("Hi.  I'm Talvo."), f"About reads {note.name!r}")
    press(poll("the About window's sign", lambda: find(about, "push button", "Back")), "Back")
    poll("the About window to close", lambda: gone(app, "About Mindprint"))

    # The picture dialog, through the picture's own Press action.
    press(find(welcome, "image", "Change picture"), "the picture")
    title = "SO, you don't like the left hand icon.  Here, change it."
    dialog = poll("the picture dialog", lambda: window(app, title))
    press(poll("its Cancel button", lambda: find(dialog, "push button", "Cancel")), "Cancel")
    poll("the picture dialog to close", lambda: gone(app, title))

    # The colour choice, through the Menu key typed on the welcome window.
    poll("the welcome window to be active",
         lambda: welcome.getState().contains(pyatspi.STATE_ACTIVE))
    call("the Menu key", pyatspi.Registry.generateKeyboardEvent, 0xFF67, None, pyatspi.KEY_SYM)
    egg = poll("the Easter egg message", lambda: window(app, "Easter Egg 1"))
    check(find(egg, "label", "Easter Egg!  You get to pick your background color.  Anything but white."),
          "the Easter egg message is not read")
    press(poll("its OK button", lambda: find(egg, "push button", "OK")), "OK")
    colours = poll("the colour dialog", lambda: window(app, "Select Color"))
    press(poll("its Cancel button", lambda: find(colours, "push button", "Cancel")), "Cancel")
    poll("the colour dialog to close", lambda: gone(app, "Select Color"))

    # The walk itself.
    press(find(welcome, "push button", "Next"), "the welcome window's walk sign")
    animals = poll("the animals window", lambda: window(app, "Favourite Animals"))
    poll("the welcome window to go", lambda: gone(app, "Mindprint"))
    first = poll("the first animal box", lambda: find(animals, "text", "Favourite animal"))
    check(labelled_by(first) == "PLEASE ENTER YOUR 3 FAVOURITE ANIMALS:",
          f"the first box is labelled by {labelled_by(first)!r}")
    type_into(first, "cat")
    type_into(poll("the second box", lambda: find(animals, "text", "Second favourite animal")), "dog")
    type_into(poll("the third box", lambda: find(animals, "text", "Third favourite animal")), "owl")
    check_names(animals)
    press(poll("the animals' walk sign", lambda: find(animals, "push button", "Next")),
          "the animals' walk sign")

    reasons = poll("the reasons window", lambda: window(app, "Why Are These Your Favourite Animals?"))
    question = "Why is the cat your most favourite animal?"
    poll("the first question", lambda: find(reasons, "label", question))
    box = find(reasons, "text", "Why the favourite animal")
    check(labelled_by(box) == question, f"the first reason box is labelled by {labelled_by(box)!r}")
    type_into(box, "sleek")

    # Back to the animals, change the first one, and forward again.
    press(find(reasons, "push button", "Back"), "the reasons' back sign")
    poll("the animals window in front", lambda: animals.getState().contains(pyatspi.STATE_ACTIVE))
    type_into(find(animals, "text", "Favourite animal"), "lynx")
    press(find(animals, "push button", "Next"), "the animals' walk sign")
    poll("the animals window to go", lambda: gone(app, "Favourite Animals"))
    questions = ["Why is the lynx your most favourite animal?",
                 "Why is the dog your second favourite animal?",
                 "Why is the owl your third favourite animal?"]
    for i, (name, reason) in enumerate(zip(["Why the favourite animal", "Why the second favourite animal",
                                            "Why the third favourite animal"], ["sleek", "loyal", "wise"])):
        poll(f"question {i + 1}", lambda: find(reasons, "label", questions[i]))
        box = poll(f"reason box {i + 1}", lambda: find(reasons, "text", name))
        check(labelled_by(box) == questions[i],
              f"reason box {i + 1} is labelled by {labelled_by(box)!r}")
        type_into(box, reason)
        check(text_of(box) == reason, f"reason box {i + 1} holds {text_of(box)!r}")
    check_names(reasons)
    press(poll("the reasons' walk sign", lambda: find(reasons, "push button", "Next")),
          "the reasons' walk sign")

    profile = poll("the profile window", lambda: window(app, "Your mindprint"))
    expected = ("Your favourite animal, lynx, is how you see yourself:  \nsleek\n\n\n"
                "Your second favourite animal, dog, is how you wish others to see you:  \nloyal\n\n\n"
                "Your third favourite animal, owl, is how you really are:  \nwise")
    poll("the profile", lambda: find(profile, "label", expected))
    check(find(profile, "label", "In-depth analysis of your personality has revealed the following"),
          "the profile's title is not read")
    check_names(profile)
    press(find(profile, "push button", "Stop"), "the stop sign")


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    mindprint = subprocess.Popen([sys.argv[1]], env=env)
    try:
        walk(find_app(mindprint.pid))
        status = mindprint.wait(timeout=STATE_BOUND)
        check(status == 0, f"Mindprint ended with status {status}")
    except (Failure, subprocess.TimeoutExpired) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        if mindprint.poll() is None:
            mindprint.kill()
            mindprint.wait()
    print("PASS: the whole quiz through AT-SPI")
    return 0


if __name__ == "__main__":
    sys.exit(main())
