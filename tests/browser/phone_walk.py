#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
"""Walks the browser build as a phone shows it: Chromium's mobile emulation
(a touch screen of 360x640 CSS pixels at twice as many device pixels,
upright and then on its side), driven by taps and by the text an on-screen
keyboard types. The window must fit the screen whole, drawn at the
screen's own resolution (sharp, not a scaled picture), and taps must work on
tabs, fields, lists, check boxes and buttons of the scaled window.
    phone_walk.py SITE_DIR"""

import os
import sys
import time

from browser_walk import Browser, Walk, serve

# Places in the window (its own pixels, 531x396), as the desktop draws it.
CALC_TAB, CB_TAB, SOM_TAB = (243, 12), (161, 12), (304, 12)
SOLDIERS, CALCULATE, ORC, RAZE = (288, 66), (466, 316), (22, 139), (483, 136)
AUTOCOPY, MILITARY_REPORT = (499, 168), (190, 95)
SCREENS = [(360, 640), (640, 360)]


class Phone(Walk):
    def layout(self):
        return self.browser.evaluate(
            "(() => { const c = document.getElementById('qtcanvas');"
            " const r = document.getElementById('stage').getBoundingClientRect();"
            " return {x: r.x, y: r.y, width: r.width, height: r.height, pixels: c.width,"
            " viewWidth: innerWidth, viewHeight: innerHeight}; })()")

    def read(self):
        """The mirror of the program's focused control, where the focus is
        on the page (a tap on a field gives it to the text box), and the
        announcements."""
        state = self.browser.evaluate(
            "(() => { const c = document.getElementById('qtcanvas');"
            " const m = document.getElementById(c.getAttribute('aria-activedescendant') || 'kitwork-focus-0');"
            " const parts = [m.getAttribute('role'), m.getAttribute('aria-label') || ''];"
            " if (m.textContent) parts.push(m.textContent);"
            " if (m.getAttribute('aria-checked')) parts.push('checked=' + m.getAttribute('aria-checked'));"
            " return {focus: parts.join(' | '), log: [...document.querySelectorAll("
            "'#kitwork-announcements p')].map(p => p.textContent)}; })()")
        return state["focus"], state["log"]

    def tap(self, place):
        # Typing in the text box below the window scrolls the page down to
        # it; the player scrolls back to the window.
        self.browser.evaluate("window.scrollTo(0, 0)")
        self.settle()
        rect = self.layout()
        scale = rect["width"] / 531
        point = {"x": rect["x"] + place[0] * scale, "y": rect["y"] + place[1] * scale}
        self.browser.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        self.browser.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.settle()

    def active(self):
        return self.browser.evaluate("document.activeElement && document.activeElement.id")


def fits(walk, width, height):
    """The window whole within the screen, and as many pixels drawn as the
    screen shows of it."""
    rect = walk.layout()
    print(f"  {width}x{height}: the window shown at {rect['width']:.0f}x{rect['height']:.0f} from "
          f"({rect['x']:.0f}, {rect['y']:.0f}), drawn with {rect['pixels']} pixels across")
    if rect["x"] < 0 or rect["y"] < 0 or rect["x"] + rect["width"] > rect["viewWidth"] + 0.5 or \
            rect["y"] + rect["height"] > rect["viewHeight"] + 0.5:
        walk.failures.append(f"{width}x{height}: the window is cut: {rect}")
    if rect["width"] < 0.6 * min(width, height * 531 / 396):
        walk.failures.append(f"{width}x{height}: the window is shown smaller than the screen allows: {rect}")
    if abs(rect["pixels"] - 2 * rect["width"]) > 2:
        walk.failures.append(f"{width}x{height}: {rect['pixels']} pixels drawn for {2 * rect['width']:.0f} "
                             "shown: the picture is scaled, not sharp")


def run(walk, shots, width, height):
    step = walk.step
    fits(walk, width, height)
    walk.screenshot(os.path.join(shots, f"phone-{width}x{height}.png"))
    step(lambda: walk.tap(CALC_TAB))
    step(lambda: walk.tap(SOLDIERS), mirror="textbox | Opponent's Soldiers")
    if walk.active() != "kitwork-box":
        walk.failures.append(f"{width}x{height}: a tap on a field did not bring the text box (and a keyboard)")
    # What an on-screen keyboard types, and its Enter.
    step(lambda: walk.browser.call("Input.insertText", text="20"), mirror="textbox | Opponent's Soldiers | 20")
    step(lambda: walk.press("Return"), "Total defensive points: 24")
    step(lambda: walk.tap(ORC), mirror="option | Orc")
    step(lambda: walk.tap(RAZE), mirror="checkbox | Raze attack | checked=true")
    step(lambda: walk.tap(CALCULATE), "Total defensive points", mirror="button | Calculate")
    step(lambda: walk.tap(CB_TAB), mirror="textbox | Paste your CB here")
    step(lambda: walk.tap(AUTOCOPY), mirror="checkbox | Autocopy to clipboard | checked=true")
    step(lambda: walk.tap(SOM_TAB), mirror="textbox | Military report")
    step(lambda: walk.tap(MILITARY_REPORT), mirror="textbox | Military report")


def main():
    site = os.path.abspath(sys.argv[1])
    shots = os.path.join(os.path.dirname(site), "screens")
    os.makedirs(shots, exist_ok=True)
    server = serve(site)
    failures = []
    try:
        for width, height in SCREENS:
            print(f"A phone's screen of {width}x{height}, touch")
            browser = Browser()
            try:
                for domain in ("Page", "Runtime", "DOM", "Accessibility"):
                    browser.call(f"{domain}.enable")
                browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                             deviceScaleFactor=2, mobile=True)
                browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
                browser.call("Emulation.setFocusEmulationEnabled", enabled=True)
                browser.call("Page.navigate", url=f"http://127.0.0.1:{server.server_address[1]}/index.html")
                deadline = time.monotonic() + 120
                while not browser.evaluate("performance.getEntriesByName('kitwork-first-frame').length > 0"):
                    if time.monotonic() > deadline:
                        raise SystemExit("FAIL: the program painted no frame within two minutes")
                    time.sleep(0.2)
                walk = Phone(browser)
                run(walk, shots, width, height)
                failures += walk.failures
            finally:
                browser.close()
    finally:
        server.shutdown()
    for failure in failures:
        print(f"FAIL: {failure}")
    print(f"phone walk: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
