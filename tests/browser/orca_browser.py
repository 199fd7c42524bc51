#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
"""The real Orca over the browser build, in Chromium's and Firefox's
windows, worked with X key events as a blind player works it: what Orca
says is read from its debug log, as the desktop's Orca check reads it
(tests/a11y/orca_check.py, whose display, speech and Orca this reuses).
It must name a page as the browser's keys change to it, the field the focus
moves to, and the result a typed figure gives.

Run inside its own D-Bus session:
    dbus-run-session -- python3 orca_browser.py SITE_DIR [ENGINE...]"""

import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "a11y"))
from orca_check import Desktop, keys, orca_on  # noqa: E402
from x_session import quiet_home  # noqa: E402

from real_input import ProbedSite, Walk, engine_command, serve  # noqa: E402

# Per engine, what Orca must say at each step.
HEARD = [
    ("Alt+Shift+N to the Calculator page", "Calculator page tab"),
    ("Tab to the soldiers' field", "Opponent's Soldiers entry"),
    ("20 and Enter", "Total defensive points: 24"),
]


def heard(orca, start, phrase, limit=15):
    orca.settle(until=lambda spoken: any(phrase in line for line in spoken[start:]), limit=limit)
    return orca.spoken[start:]


def walk(engine, desktop, orca, url, home):
    """One engine's walk; its failures."""
    profile = tempfile.mkdtemp(prefix=f"kitwork-{engine}-", dir=home)
    argv, env = engine_command(engine, url, profile)
    if engine == "chromium":
        argv.insert(1, "--force-renderer-accessibility")
    ProbedSite.state = {}
    log = open(os.path.join(home, f"{engine}.log"), "w")
    browser = desktop.start(argv, env=dict(os.environ, GNOME_ACCESSIBILITY="1", **env), stdout=log, stderr=log)
    failures = []
    try:
        page = Walk(engine, desktop, home)
        page.browser = browser
        state = page.wait(lambda s: s["ready"], 180)
        if not state or not page.click_canvas(state):
            return [f"{engine}: the program did not start, or took no click"]
        orca.workers = [desktop.orca.pid, browser.pid]
        start = len(orca.spoken)
        orca.settle()
        said = orca.spoken[start:]
        print(f"  the program's window, clicked: Orca said {said}", flush=True)
        # Nothing is read twice at start: the window's first control at most
        # once (whether Orca reads it before the click has settled depends
        # on when the page finished loading).
        if sum("Main page tab list" in line for line in said) > 1:
            failures.append(f"{engine}: at start Orca said 'Main page tab list' more than once")
        for what, phrase in HEARD:
            start = len(orca.spoken)
            if what.startswith("Alt+Shift+N"):
                for page_name in ("Kingdom", "CB Converter", "Calculator"):
                    keys("alt+shift+n")
                    page.wait(lambda s: s["focus"].startswith("tab | " + page_name), 5)
                    orca.settle()
            elif what.startswith("Tab"):
                for _ in range(4):
                    keys("Tab")
                    if page.wait(lambda s: s["focus"].startswith("textbox | Opponent's Soldiers"), 3):
                        break
            else:
                keys("2", "0", "Return")
            said = heard(orca, start, phrase)
            print(f"  {what}: Orca said {said}", flush=True)
            if not any(phrase in line for line in said):
                failures.append(f"{engine}: {what}: Orca did not say {phrase!r}")
    finally:
        desktop.stop(browser)
        shutil.rmtree(profile, ignore_errors=True)
    return failures


def main():
    site = os.path.abspath(sys.argv[1])
    engines = sys.argv[2:] or ["chromium", "firefox"]
    home = quiet_home("kitwork-orca-browser-")
    server = serve(site)
    desktop = Desktop(None, home)
    failures = []
    try:
        orca = orca_on(desktop)
        if orca is None:
            return 1
        url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
        for engine in engines:
            print(f"{engine}: the real Orca", flush=True)
            failures += walk(engine, desktop, orca, url, home)
    finally:
        desktop.down()
        server.shutdown()
        shutil.rmtree(home, ignore_errors=True)
    for failure in failures:
        print(f"FAIL: {failure}")
    print(f"Orca in the browsers: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
