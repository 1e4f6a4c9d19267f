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
        sys.exit(subprocess.call(command, env=env, stderr=subprocess.DEVNULL))


if os.environ.get(INSIDE) != "1":
    start_session()

import pyatspi  # noqa: E402

DEADLINE = 10.0
failures = []


def wait_for(what, probe):
    """Polls probe until it returns something true; None after the deadline."""
    end = time.monotonic() + DEADLINE
    while True:
        try:
            value = probe()
        except Exception:  # the tree is still being built
            value = None
        if value or time.monotonic() > end:
            if not value:
                failures.append(f"timed out waiting for {what}")
            return value
        time.sleep(0.05)


def check(what, got, expected):
    status = "ok  " if got == expected else "FAIL"
    print(f"{status} {what}: {got!r}" + ("" if got == expected else f" (expected {expected!r})"))
    if got != expected:
        failures.append(what)


def fresh(obj):
    obj.clear_cache()
    return obj


def walk(obj):
    yield obj
    for i in range(fresh(obj).childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def focused(root):
    """The innermost focused object: a row within the list, a link within the pane."""
    found = None
    for obj in walk(root):
        if fresh(obj).getState().contains(pyatspi.STATE_FOCUSED):
            found = obj
    return found


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True)


def role(obj):
    return fresh(obj).getRoleName()


def main(program):
    openbox = subprocess.Popen(["openbox"], stderr=subprocess.DEVNULL) \
        if shutil.which("openbox") else None
    app_process = subprocess.Popen([program])
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        app = wait_for("the program on the bus", lambda: next(
            (a for a in desktop if a is not None and a.name == "Grinmark"), None))
        if not app:
            return
        frame = wait_for("the main window", lambda: app.getChildAtIndex(0))
        client = next(c for c in frame if role(c) == "filler")
        pane = next(c for c in client if c.name == "Категории")
        smileys = next(c for c in client if role(c) == "list" and c.name == "Смайлики")
        notice = next(c for c in client if role(c) == "notification")
        status = next(o for o in walk(client)
                      if role(o) == "label" and o.description == "Описание")
        links = [c for c in pane if role(c) == "link"]
        check("links in the left pane", len(links), 15)
        wait_for("the search box focused", lambda: role(focused(frame)) == "text")

        # A link's one action browses its category, as a click does.
        action = links[5].queryAction()
        check("a link's actions", [action.getName(i) for i in range(action.nActions)], ["Press"])
        action.doAction(0)
        rows = wait_for("category 5 listed", lambda: fresh(smileys).childCount == 72 or None)
        check("rows after the action of link 5", fresh(smileys).childCount, 72)

        # Into the list and down to "8:-)": the row speaks its description, the
        # description line shows it.
        keys("Tab", "Tab", "Tab", "Tab")
        wait_for("the list focused", lambda: focused(frame) and
                 role(focused(frame)) in ("list item", "table cell", "list"))
        keys("Down", "Down", "Down", "Down", "Down", "Down", "Down")
        row = wait_for("row 6 focused", lambda: (lambda f: f if f and f.name == "8:-)" else None)(
            focused(smileys)))
        if row:
            check("focused row's name", row.name, "8:-)")
            check("focused row's description", fresh(row).description,
                  "С бантиком, Маленькая девочка")
        wait_for("the description shown", lambda: fresh(status).name != "")
        check("description line's name", fresh(status).name, "С бантиком\nМаленькая девочка")

        # A search tells its count through the notification, and the focus
        # stays in the search box.
        search_box = next(o for o in walk(client) if role(o) == "text")
        search_box.queryComponent().grabFocus()
        wait_for("the search box focused", lambda: role(focused(frame)) == "text")
        keys("plus", "minus", "colon", "minus", "parenright", "Return")
        wait_for("the notice shown",
                 lambda: fresh(notice).getState().contains(pyatspi.STATE_SHOWING))
        check("notice after a search", fresh(notice).name, "Найдено 2 смайлика")
        check("role of the focus after the search", role(focused(frame)), "text")

        # Tab to the left pane: the marked link is the focused object; Down
        # moves it, Space browses it.
        keys("Tab", "Tab", "Tab", "Tab", "Tab")
        mark = wait_for("a link focused", lambda: (lambda f: f if f and role(f) == "link"
                                                   else None)(focused(frame)))
        check("marked link when the pane takes the focus", mark and mark.name, links[5].name)
        keys("Down")
        mark = wait_for("the next link focused", lambda: (lambda f: f if f and f.name == links[6].name
                                                          else None)(focused(frame)))
        check("marked link after Down", mark and mark.name, links[6].name)
        keys("space")
        wait_for("category 6 listed", lambda: fresh(smileys).childCount == 55 or None)
        check("rows after Space on link 6", fresh(smileys).childCount, 55)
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
