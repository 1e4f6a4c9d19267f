#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The main window as a screen reader sees it over the AT-SPI bus: the program
# runs under Xvfb with a session bus of its own, driven by real key presses
# (xdotool), and the tree is read with pyatspi.
#   test_screen_reader.py PATH/TO/grinmark
# Exits 77 (skipped) when pyatspi, Xvfb, dbus-run-session or xdotool is missing.
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

SKIP = 77
INSIDE = "GRINMARK_A11Y_SESSION"


def skip(why):
    print(f"SKIP: {why}")
    sys.exit(SKIP)


def start_session():
    """Runs this script again inside Xvfb and a private session bus."""
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        skip("python3-pyatspi is not installed (scripts/install-deps.sh installs it)")
    for tool in ("xvfb-run", "dbus-run-session", "xdotool"):
        if not shutil.which(tool):
            skip(f"{tool} is not installed (scripts/install-deps.sh installs it)")
    with tempfile.TemporaryDirectory(prefix="grinmark-a11y-") as runtime:
        # The accessibility bus puts its socket in the runtime directory: a
        # private one keeps this run off any other session's bus.
        os.chmod(runtime, 0o700)
        env = dict(os.environ, **{INSIDE: "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                                  "XDG_RUNTIME_DIR": runtime})
        env.pop("QT_QPA_PLATFORM", None)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        command = ["xvfb-run", "-a", "-s", "-screen 0 800x600x24 -dpi 96",
                   "dbus-run-session", "--", sys.executable, *sys.argv]
        sys.exit(subprocess.call(command, env=env))


if os.environ.get(INSIDE) != "1":
    start_session()

import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

DEADLINE = 10.0
failures = []
focus = {"now": None}


def on_focus(event):
    # A screen reader follows the focus by these events, as this test does.
    if event.detail1 == 1:
        focus["now"] = event.source


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe):
    """Polls probe, handling the bus's events, until it returns something true."""
    end = time.monotonic() + DEADLINE
    while True:
        pump()
        try:
            value = probe()
        except Exception:  # the tree is still being built
            value = None
        if value or time.monotonic() > end:
            if not value:
                failures.append(f"timed out waiting for {what}")
            return value
        time.sleep(0.02)


def check(what, got, expected):
    status = "ok  " if got == expected else "FAIL"
    print(f"{status} {what}: {got!r}" + ("" if got == expected else f" (expected {expected!r})"))
    if got != expected:
        failures.append(what)


def fresh(obj):
    obj.clear_cache()
    return obj


def role(obj):
    return fresh(obj).getRoleName() if obj is not None else None


def focused_as(expected_role, name=None):
    """The focused object, once it is of the role (and name) expected."""
    def probe():
        now = focus["now"]
        if now is None or role(now) != expected_role or (name is not None and now.name != name):
            return None
        return now if fresh(now).getState().contains(pyatspi.STATE_FOCUSED) else None
    return wait_for(f"focus on the {expected_role} {name or ''}", probe)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)
    # Answer Qt's question about the key while it waits.
    end = time.monotonic() + 0.2
    while time.monotonic() < end:
        pump()
        time.sleep(0.01)


def start_window_manager():
    """Openbox on the display, as a desktop has one: the focus moves as there.

    Right after the server starts it may not take a client yet; a window
    manager that gave up is started again."""
    if not shutil.which("openbox"):
        return None
    for _ in range(20):
        wm = subprocess.Popen(["openbox"], stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        if wm.poll() is None:
            return wm
    print("openbox did not start on the display", file=sys.stderr)
    return None


def main(program):
    openbox = start_window_manager()
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    # Listening to keys as a screen reader does makes Qt hold each key back,
    # ask, and deliver it again; the window must work the same that way.
    pyatspi.Registry.registerKeystrokeListener(
        lambda event: False, mask=pyatspi.allModifiers(),
        kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT), synchronous=True)
    app_process = subprocess.Popen([program])
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        app = wait_for("the program on the bus", lambda: next(
            (a for a in desktop if a is not None and a.name == "Grinmark"), None))
        if not app:
            return
        frame = wait_for("the main window", lambda: app.getChildAtIndex(0))
        if not openbox:
            # No window manager to hand the new window the keyboard: give it.
            subprocess.run(["xdotool", "search", "--sync", "--name", frame.name, "windowfocus"],
                           check=False)
        client = next(c for c in frame if role(c) == "filler")
        pane = next(c for c in client if c.name == "Категории")
        smileys = next(c for c in client if role(c) == "list" and c.name == "Смайлики")
        notices = [c for c in client if role(c) == "notification"]
        bottom = [c for c in client if role(c) == "filler" and c.childCount == 1]
        status = next(c.getChildAtIndex(0) for c in bottom
                      if c.getChildAtIndex(0).description == "Описание")
        top = next(c for c in client if role(c) == "filler" and c.childCount == 5)
        search_box = next(c for c in top if role(c) == "text")
        links = [c for c in pane if role(c) == "link"]
        check("links in the left pane", len(links), 15)

        # A link's one action browses its category, as a click does.
        action = links[5].queryAction()
        check("a link's actions", [action.getName(i) for i in range(action.nActions)], ["Press"])
        action.doAction(0)
        wait_for("category 5 listed", lambda: fresh(smileys).childCount == 72)
        check("rows after the action of link 5", fresh(smileys).childCount, 72)

        # Into the list and down to "8:-)": the row tells its description, the
        # description line shows it.
        search_box.queryComponent().grabFocus()
        focused_as("text")
        for stop in ("check box", "check box", "push button", "list"):
            key("Tab")
            focused_as(stop)
        key("Down")  # picks the row the cursor stands on: told as a focus on it
        row = focused_as("list item", "&:-)")
        check("first row picked", row and fresh(row).description,
              "Улыбающаяся девушка с кудрявыми волосами")
        wait_for("the first row's description shown",
                 lambda: fresh(status).name == "Улыбающаяся девушка с кудрявыми волосами")
        for name in ("»:-)", "::-)", "B:-)", ":-($)", "=):-)", "8:-)"):
            key("Down")
            row = focused_as("list item", name)
        if row:
            check("focused row's name", row.name, "8:-)")
            check("focused row's description", fresh(row).description,
                  "С бантиком, Маленькая девочка")
        wait_for("the description shown", lambda: fresh(status).name != "")
        check("description line's name", fresh(status).name, "С бантиком\nМаленькая девочка")
        shown = fresh(status).queryText()
        check("description line's text", shown.getText(0, shown.characterCount),
              "С бантиком\nМаленькая девочка")

        # Ctrl+C copies the pick; the note that says so is told as well.
        key("ctrl+c")
        copied = wait_for("the copy told", lambda: [
            n.name for n in notices if fresh(n).getState().contains(pyatspi.STATE_SHOWING)])
        check("notifications shown after Ctrl+C", copied, ["Смайлик скопирован"])

        # A search tells its count through the notification, and the focus
        # stays in the search box.
        search_box.queryComponent().grabFocus()
        focused_as("text")
        for name in ("plus", "minus", "colon", "minus", "parenright", "Return"):
            key(name)
        shown = wait_for("the count told", lambda: "Найдено 2 смайлика" in [
            n.name for n in notices if fresh(n).getState().contains(pyatspi.STATE_SHOWING)])
        check("count told after a search", shown, True)
        check("focus after the search", role(focus["now"]), "text")

        # Tab to the left pane: the marked link is the focused object; Down
        # moves it, Space browses it.
        for stop in ("check box", "check box", "push button", "list"):
            key("Tab")
            focused_as(stop)
        key("Tab")
        mark = focused_as("link")
        check("marked link when the pane takes the focus", mark and mark.name, links[5].name)
        key("Down")
        mark = focused_as("link", links[6].name)
        check("marked link after Down", mark and mark.name, links[6].name)
        key("space")
        wait_for("category 6 listed", lambda: fresh(smileys).childCount == 55)
        check("rows after Space on link 6", fresh(smileys).childCount, 55)

        # A tap of Alt makes the menu bar active; Return opens its menu and
        # searches nothing.
        key("alt")
        item = focused_as("menu item", "?")
        check("focus after Alt", item and item.name, "?")
        key("Return")
        item = focused_as("menu item")
        check("focus after Alt, Return", item and item.name, "Другие Продукты")
        check("rows after Alt, Return", fresh(smileys).childCount, 55)
        key("Escape")
        key("Escape")
    except Exception:
        traceback.print_exc()
        failures.append("the tree is not as a screen reader needs it")
    finally:
        app_process.terminate()
        app_process.wait()
        if openbox:
            openbox.terminate()
            openbox.wait()


main(sys.argv[1])
if failures:
    print("FAILED:", *failures, sep="\n  ")
    sys.exit(1)
print("all checks passed")
