#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
"""Walks the browser build in headless Chromium as a keyboard user with a
screen reader would, through the DevTools protocol: the site is served on
127.0.0.1 only, keys go in as the browser's own key events, reports go in
with the browser's own paste, and what is checked is read from Chromium's
accessibility tree (the focused control as the page mirrors it, and the
announcements in its live log), so the page's bridge is proven with it.
Leaves a screenshot of each page in the site's build folder (screens/) and,
given the desktop's pictures of the same states (made by
tools/screenshots.cpp), checks that the browser draws each page at start
and the Calculator page after the military report's hand-over alike.
    browser_walk.py SITE_DIR [DESKTOP_PICTURES_DIR]"""

import base64
import functools
import hashlib
import http.server
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "a11y"))
from reports import CB_REPORT, KINGDOM_PAGE, MILITARY_REPORT  # noqa: E402

CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-quic", "--mute-audio",
    # WebGL on the processor: Qt draws the program with it.
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    "--force-renderer-accessibility", "--window-size=800,600", "--remote-debugging-port=0",
]


# A file whose name carries its content's hash (name.<12 hex>.ext) never
# changes; any other (the page, its worker, the licence texts) may.
CONTENT_NAMED = re.compile(r"\.[0-9a-f]{12}\.[^/]+$")


# Holds, in a page, once the site's worker is active and keeps a version.
WORKER_KEEPS_SITE = ("navigator.serviceWorker.getRegistration()"
                     ".then(r => !!(r && r.active && r.active.state === 'activated'))"
                     ".then(a => a && caches.keys()).then(k => !!(k && k.length))")


class Site(http.server.SimpleHTTPRequestHandler):
    """A static host as a player's would be, with the headers the README asks
    of one: it sends the site's gzip copy of a file to a browser that takes
    gzip, lets caches keep a content-named file for ever and has them ask
    again for any other. Counts what it sends (`sent`: path and body bytes
    of each answer), as a network would see it."""
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript", ".webmanifest": "application/manifest+json"}
    sent = []

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if "gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(path + ".gz"):
            with open(path + ".gz", "rb") as f:
                body = f.read()
            # Asked again for a file it has, a browser is told it is unchanged.
            tag = f'"{hashlib.sha256(body).hexdigest()[:16]}"'
            if self.headers.get("If-None-Match") == tag:
                self.send_response(304)
                self.send_header("ETag", tag)
                self.end_headers()
                return None
            self.send_response(200)
            self.send_header("ETag", tag)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            return io.BytesIO(body)
        return super().send_head()

    def send_response(self, code, message=None):
        self.code = code
        if code == 304:
            Site.sent.append((self.path, 0))
        super().send_response(code, message)

    def end_headers(self):
        if self.code in (200, 304) and CONTENT_NAMED.search(self.path.split("?")[0]):
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        else:
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def copyfile(self, source, outputfile):
        data = source.read()
        outputfile.write(data)
        Site.sent.append((self.path, len(data)))

    def log_message(self, *args):
        pass


def serve(folder):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Site, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Browser:
    """One headless Chromium and one page of it, spoken to over DevTools."""

    def __init__(self, *flags, profile=None):
        """A new profile, or PROFILE, kept when the browser closes, as a
        player's is from one day to the next."""
        self.kept = profile is not None
        self.profile = profile or tempfile.mkdtemp(prefix="kitwork-chromium-")
        if self.kept and os.path.exists(os.path.join(self.profile, "DevToolsActivePort")):
            os.remove(os.path.join(self.profile, "DevToolsActivePort"))
        self.process = subprocess.Popen(["chromium", f"--user-data-dir={self.profile}", *CHROMIUM_FLAGS, *flags,
                                         "about:blank"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while not os.path.exists(port_file) or not open(port_file).read().strip():
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise RuntimeError("Chromium gave no DevTools port")
            time.sleep(0.1)
        port = open(port_file).read().split()[0]
        pages = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = next(p for p in pages if p["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60)
        self.next_id = 0
        self.console = []

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("method") == "Runtime.consoleAPICalled":
                self.console.append(" ".join(str(a.get("value", "")) for a in message["params"]["args"]))
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message["result"]

    def evaluate(self, expression, gesture=False):
        result = self.call("Runtime.evaluate", expression=expression, awaitPromise=True, returnByValue=True,
                           userGesture=gesture)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def close(self):
        try:
            if self.kept:
                # Asked to close, the browser writes down what it keeps.
                self.call("Browser.close")
                self.process.wait(30)
            self.socket.close()
        finally:
            self.process.terminate()
            self.process.wait(10)
            if not self.kept:
                shutil.rmtree(self.profile, ignore_errors=True)


# Keys as a keyboard sends them: (key, code, Windows key code, text).
KEYS = {
    "Tab": ("Tab", "Tab", 9, ""), "space": (" ", "Space", 32, " "), "Return": ("Enter", "Enter", 13, "\r"),
    "Up": ("ArrowUp", "ArrowUp", 38, ""), "Down": ("ArrowDown", "ArrowDown", 40, ""),
    "Next": ("PageDown", "PageDown", 34, ""), "Prior": ("PageUp", "PageUp", 33, ""),
    "Home": ("Home", "Home", 36, ""), "End": ("End", "End", 35, ""),
    "BackSpace": ("Backspace", "Backspace", 8, ""),
}
MODIFIERS = {"alt": (1, "Alt", "AltLeft", 18), "ctrl": (2, "Control", "ControlLeft", 17),
             "shift": (8, "Shift", "ShiftLeft", 16)}


def key_of(name):
    if name in KEYS:
        return KEYS[name]
    if len(name) == 1:
        code = f"Key{name.upper()}" if name.isalpha() else f"Digit{name}" if name.isdigit() else ""
        return (name, code, ord(name.upper()), name)
    raise KeyError(name)


class Walk:
    def __init__(self, browser):
        self.browser = browser
        self.heard = []
        self.failures = []

    def press(self, combo):
        """One key with its modifiers, as a person presses it: modifiers down
        first and up last."""
        *mods, name = combo.split("+")
        key, code, vk, text = key_of(name)
        mask = 0
        for mod in mods:
            bit, mkey, mcode, mvk = MODIFIERS[mod]
            mask |= bit
            self.browser.call("Input.dispatchKeyEvent", type="rawKeyDown", key=mkey, code=mcode,
                              windowsVirtualKeyCode=mvk, modifiers=mask)
        down = {"type": "keyDown" if text and not mask & 2 else "rawKeyDown", "key": key, "code": code,
                "windowsVirtualKeyCode": vk, "modifiers": mask}
        if text and not mask & 2:
            down["text"] = text
        if combo == "ctrl+v":
            down["commands"] = ["paste"]
        self.browser.call("Input.dispatchKeyEvent", **down)
        self.browser.call("Input.dispatchKeyEvent", type="keyUp", key=key, code=code, windowsVirtualKeyCode=vk,
                          modifiers=mask)
        for mod in reversed(mods):
            bit, mkey, mcode, mvk = MODIFIERS[mod]
            mask &= ~bit
            self.browser.call("Input.dispatchKeyEvent", type="keyUp", key=mkey, code=mcode,
                              windowsVirtualKeyCode=mvk, modifiers=mask)
        self.settle()

    def type(self, text):
        for character in text:
            self.press(character)

    def paste(self, text):
        # The page's own clipboard access may be replaced to refuse: the
        # test puts the text there with the browser's.
        self.browser.evaluate(f"(navigator.clipboard.keptWriteText || navigator.clipboard.writeText)"
                              f".call(navigator.clipboard, {json.dumps(text)})", gesture=True)
        self.press("ctrl+v")

    def settle(self):
        # Two animation frames: Qt handles a key and paints within them.
        self.browser.evaluate("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")

    def tree(self):
        return self.browser.call("Accessibility.getFullAXTree")["nodes"]

    def read(self):
        """The focused control as the page mirrors it into the tree, and
        every announcement in the live log."""
        nodes = self.tree()
        by_id = {n["nodeId"]: n for n in nodes}
        by_dom = {n.get("backendDOMNodeId"): n for n in nodes}
        mirror_dom = self.browser.call("DOM.describeNode", objectId=self.browser.call(
            "Runtime.evaluate", expression="document.getElementById("
            "document.getElementById('qtcanvas').getAttribute('aria-activedescendant') || 'kitwork-focus-0')")["result"]["objectId"])
        mirror = by_dom.get(mirror_dom["node"]["backendNodeId"])
        log = []
        focused_canvas = False
        for node in nodes:
            role = node.get("role", {}).get("value")
            if role == "log":
                for child in node.get("childIds", []):
                    text = "".join(c.get("name", {}).get("value", "")
                                   for c in walk_nodes(by_id, by_id.get(child)))
                    if text:
                        log.append(text)
            props = {p["name"]: p["value"] for p in node.get("properties", [])}
            if props.get("focused", {}).get("value") and role == "application":
                related = [r.get("backendDOMNodeId") for r in props.get("activedescendant", {}).get("relatedNodes", [])]
                focused_canvas = mirror is not None and mirror.get("backendDOMNodeId") in related
        focus = describe(mirror) if focused_canvas else "(the program's canvas does not have the focus)"
        return focus, log

    def step(self, action, *expect, mirror=None):
        """Runs one action; then what it should make heard must be in the
        log, and the focus as described, within a few seconds."""
        before = len(self.read()[1])
        action()
        deadline = time.monotonic() + 10
        while True:
            focus, log = self.read()
            new = log[before:]
            missing = [e for e in expect if not any(e in line for line in new)]
            focus_ok = mirror is None or focus.startswith(mirror)
            if (not missing and focus_ok) or time.monotonic() > deadline:
                break
            time.sleep(0.1)
        for line in new:
            print(f"  heard: {line}")
        # A field's whole text is in the tree; its first line says enough here.
        print(f"  focus: {focus.splitlines()[0] if focus else focus}")
        self.heard.extend(new)
        for e in missing:
            self.failures.append(f"not heard: {e!r} (heard {new})")
        if not focus_ok:
            self.failures.append(f"focus is {focus!r}, not {mirror!r}")
        return focus

    def screenshot(self, path):
        rect = self.browser.evaluate(
            "(() => { const r = document.getElementById('qtcanvas').getBoundingClientRect();"
            " return {x: r.x + scrollX, y: r.y + scrollY, width: r.width, height: r.height}; })()")
        shot = self.browser.call("Page.captureScreenshot", format="png", clip={**rect, "scale": 1})
        with open(path, "wb") as f:
            f.write(base64.b64decode(shot["data"]))


def walk_nodes(by_id, node):
    if node is None:
        return []
    found = [node] if node.get("role", {}).get("value") in ("StaticText", "text") else []
    for child in node.get("childIds", []):
        found += walk_nodes(by_id, by_id.get(child))
    return found


def describe(node):
    """A node as a screen reader would name it: role, name, value."""
    if node is None:
        return "(nothing focused)"
    parts = [node.get("role", {}).get("value", "?"), node.get("name", {}).get("value", "")]
    value = node.get("value", {}).get("value")
    if value not in (None, ""):
        parts.append(str(value))
    for p in node.get("properties", []):
        if p["name"] == "checked":
            parts.append(f"checked={p['value']['value']}")
    description = node.get("description", {}).get("value")
    if description:
        parts.append(f"description={description}")
    return " | ".join(parts)


CALC_RESULT = "Total defensive points: 3540. Drakes needed: 591, or Harpies needed: 1181, or Soldiers needed: 3541"


# The pages as the desktop names their pictures, in the order of their tabs.
PAGES = ["FirstPage", "Kingdom", "CBConverter", "Calc", "SoMSheet"]
# Text's edges are smoothed a little differently in the browser; softened by
# a blur of one pixel, they agree. A pixel then differs where a colour
# channel differs by more than a quarter of its range.
BLUR = "0x1"
PIXEL_FUZZ = "25%"
# The share of a page's pixels that may differ so: a figure changed, a moved
# control, a missing caption or another font make many times more (one
# figure of the Calculator page, some 2%).
MOST_DIFFERING = 0.005


def differing_share(picture, reference):
    """The share of pixels of two pictures of one size that differ, softened,
    by more than PIXEL_FUZZ, by ImageMagick's count."""
    with tempfile.TemporaryDirectory() as work:
        soft = []
        for i, source in enumerate((picture, reference)):
            soft.append(os.path.join(work, f"{i}.png"))
            subprocess.run(["convert", source, "-blur", BLUR, soft[-1]], check=True)
        done = subprocess.run(["compare", "-metric", "AE", "-fuzz", PIXEL_FUZZ, *soft, "null:"],
                              capture_output=True, text=True)
    if done.returncode not in (0, 1):
        raise RuntimeError(f"compare {picture} {reference}: {done.stderr.strip()}")
    size = subprocess.run(["identify", "-format", "%w %h", reference], capture_output=True, text=True,
                          check=True).stdout.split()
    return float(done.stderr.split()[0]) / (int(size[0]) * int(size[1]))


def compare(walk, shots, reference, picture):
    """The browser's picture against the desktop's of the same state."""
    walk.screenshot(os.path.join(shots, f"{picture}.png"))
    if not reference:
        return
    share = differing_share(os.path.join(shots, f"{picture}.png"), os.path.join(reference, f"{picture}.png"))
    print(f"  {picture}: {share:.2%} of the pixels differ from the desktop's")
    if share > MOST_DIFFERING:
        walk.failures.append(f"{picture} differs from the desktop's in {share:.2%} of its pixels")


def start_pages(walk, shots, reference):
    """Each page as it opens."""
    for i, page in enumerate(PAGES):
        if i:
            walk.press("alt+shift+n")
        compare(walk, shots, reference, page)
    for _ in PAGES[1:]:
        walk.press("alt+shift+p")


def run(walk, shots, reference):
    press, paste = walk.press, walk.paste
    print("Kingdom: a kingdom page converted, its figures read")
    walk.step(lambda: press("alt+shift+n"), mirror="tab")
    walk.step(lambda: press("Tab"), mirror="textbox | Kingdom page")
    walk.step(lambda: paste(KINGDOM_PAGE), "15 lines pasted")
    walk.step(lambda: press("Tab"), mirror="button | KDConvert")
    walk.step(lambda: press("space"), "3 provinces. Total Networth: 120500. Total Acres: 651. Average Networth / Acre: "
              "185. Average Networth: 40166. Average Acres: 217. Average Fame: 21")
    walk.screenshot(os.path.join(shots, "Kingdom-in-use.png"))

    print("CB Converter: a CB converted and copied, a copy the browser refuses, the CB sent to the calculator")
    walk.step(lambda: press("alt+shift+n"), mirror="textbox | Paste your CB here")
    for control in ("button | Convert to forumtext", "button | Send info to Calculator",
                    "checkbox | Autopaste from clipboard", "checkbox | Autocopy to clipboard"):
        walk.step(lambda: press("Tab"), mirror=control)
    walk.step(lambda: press("space"), mirror="checkbox | Autocopy to clipboard | checked=true")
    for _ in range(4):
        walk.step(lambda: press("shift+Tab"))
    walk.step(lambda: paste(CB_REPORT), "30 lines pasted", mirror="textbox | Paste your CB here")
    walk.step(lambda: press("Tab"), mirror="button | Convert to forumtext")
    walk.step(lambda: press("space"), "Forum text written and copied to the clipboard")
    walk.screenshot(os.path.join(shots, "CBConverter-in-use.png"))
    forum = walk.browser.evaluate("navigator.clipboard.readText()", gesture=True)
    if not forum.startswith("Mistvale (4:12)") or len(forum.split("\n")) < 17:
        walk.failures.append(f"the clipboard holds {forum[:60]!r}..., not the forum text")
    # A browser that refuses the copy: the page must say so and what to do.
    walk.browser.evaluate("navigator.clipboard.keptWriteText = navigator.clipboard.writeText;"
                          "navigator.clipboard.writeText = () => Promise.reject(new DOMException('', 'NotAllowedError'))")
    walk.step(lambda: press("shift+Tab"), mirror="textbox | Paste your CB here")
    walk.step(lambda: press("ctrl+a"))
    walk.step(lambda: paste(CB_REPORT), "30 lines pasted")
    walk.step(lambda: press("Tab"), mirror="button | Convert to forumtext")
    walk.step(lambda: press("space"), "did not let Vestaran Kitwork copy the forum text")
    walk.browser.evaluate("navigator.clipboard.writeText = navigator.clipboard.keptWriteText")
    walk.step(lambda: press("Tab"), mirror="button | Send info to Calculator")
    walk.step(lambda: press("space"), CALC_RESULT, mirror="option | Orc")

    print("Calculator: a conversion error, Check mode and Tell mode")
    for field in ("Opponent's Soldiers", "Opponent's Griffins", "Opponent's Drakes", "Guardstations"):
        walk.step(lambda: press("Tab"), mirror=f"textbox | {field}")
    walk.step(lambda: press("BackSpace"))
    walk.step(lambda: press("Return"), "Convertion Error:", mirror="button | OK")
    walk.screenshot(os.path.join(shots, "Calc-error.png"))
    walk.step(lambda: press("Return"), mirror="textbox | Guardstations")
    walk.step(lambda: walk.type("10"), mirror="textbox | Guardstations | 10")
    for _ in range(9):
        walk.step(lambda: press("Tab"))
    walk.step(lambda: press("Tab"), mirror="button | Check mode")
    walk.step(lambda: press("space"), "Check mode", mirror="button | Tell mode")
    walk.step(lambda: press("Tab"), mirror="button | Calculate")
    walk.step(lambda: press("space"), "Total defensive points: 3540. You are NOT able to get through")
    walk.screenshot(os.path.join(shots, "Calc-check.png"))
    walk.step(lambda: press("shift+Tab"), mirror="button | Tell mode")
    walk.step(lambda: press("space"), "Tell mode", mirror="button | Check mode")
    focus = walk.step(lambda: press("alt+shift+d"), mirror="textbox | Total defensive points | 3540")
    # The key the field's description names is the one that works here:
    # the desktop's Ctrl+T would open a browser tab.
    if "Shortcut: Alt+Shift+D" not in focus or "Ctrl+" in focus:
        walk.failures.append(f"the total's description names the wrong keys: {focus!r}")

    print("SoM: a military report sent to the calculator")
    walk.step(lambda: press("alt+shift+n"), mirror="textbox | Military report")
    walk.step(lambda: paste(MILITARY_REPORT), "9 lines pasted")
    walk.step(lambda: press("Tab"), mirror="button | Send info to Calculator")
    walk.step(lambda: press("space"), CALC_RESULT)
    # The desktop's picture of the Calculator page after the same hand-over.
    compare(walk, shots, reference, "Calc-in-use")


def without_webgl(origin):
    """A browser without WebGL gets the page's own word on what it needs,
    not a blank canvas."""
    browser = Browser("--disable-3d-apis")
    try:
        browser.call("Runtime.enable")
        browser.call("Page.navigate", url=f"{origin}/index.html")
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            try:
                said = browser.evaluate("document.getElementById('message').textContent")
            except RuntimeError:
                said = ""
            if said and "needs WebAssembly and WebGL" in said:
                print(f"  without WebGL: {said}")
                return []
            time.sleep(0.2)
        return [f"without WebGL the page says {said!r}"]
    finally:
        browser.close()


def main():
    site = os.path.abspath(sys.argv[1])
    reference = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
    shots = os.path.join(os.path.dirname(site), "screens")
    os.makedirs(shots, exist_ok=True)
    server = serve(site)
    browser = Browser()
    try:
        origin = f"http://127.0.0.1:{server.server_address[1]}"
        for domain in ("Page", "Runtime", "DOM", "Accessibility"):
            browser.call(f"{domain}.enable")
        browser.call("Browser.grantPermissions", origin=origin,
                     permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        # A page in the background may not use the clipboard.
        browser.call("Emulation.setFocusEmulationEnabled", enabled=True)
        browser.call("Page.navigate", url=f"{origin}/index.html")
        deadline = time.monotonic() + 120
        while not browser.evaluate("performance.getEntriesByName('kitwork-first-frame').length > 0"):
            if time.monotonic() > deadline:
                print("FAIL: the program painted no frame within two minutes")
                print("\n".join(browser.console[-20:]))
                return 1
            time.sleep(0.2)
        walk = Walk(browser)
        print("The pages at start")
        start_pages(walk, shots, reference)
        run(walk, shots, reference)
        print("A browser without WebGL")
        walk.failures += without_webgl(origin)
        for failure in walk.failures:
            print(f"FAIL: {failure}")
        print(f"browser walk: {len(walk.failures)} failures")
        return 1 if walk.failures else 0
    finally:
        browser.close()
        server.shutdown()


if __name__ == "__main__":
    sys.exit(main())
