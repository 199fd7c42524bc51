#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
"""Walks the browser build as a player at a real keyboard does, in a real
browser window on an X server of its own (Xvfb, with a window manager):
every key is an X key event (xdotool), every paste comes from the X
clipboard (xclip) with the browser's own Ctrl+V. The page is read, never
driven, through a small script the test server adds to it (probe.js), so
each browser is read the same way.

    real_input.py SITE_DIR ENGINE...     ENGINE: chromium, firefox, webkit

Per engine: a CB report pasted with Ctrl+V and converted, sent to the
calculator and its result read; a figure typed and calculated, in the
program and in the page's text box; the pages
changed with the browser's keys; a reload asked about while the fields
hold the player's work, and the page kept."""

import functools
import glob
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "a11y"))
from reports import CB_REPORT  # noqa: E402
from x_session import XSession  # noqa: E402

from browser_walk import Site  # noqa: E402

CALC_RESULT = "Total defensive points: 3540. Drakes needed: 591, or Harpies needed: 1181, or Soldiers needed: 3541"


class ProbedSite(Site):
    """The site as served to a player, with the probe added to its page; the
    probe's reports are kept in `state`."""
    state = {}

    def send_head(self):
        if self.path.split("?")[0] in ("/", "/index.html"):
            with open(os.path.join(self.directory, "index.html"), "rb") as f:
                page = f.read().replace(b"</body>", b'<script src="/kitwork-probe.js"></script>\n</body>')
            return self.body(page, "text/html; charset=utf-8")
        if self.path == "/kitwork-probe.js":
            with open(os.path.join(HERE, "probe.js"), "rb") as f:
                return self.body(f.read(), "text/javascript")
        return super().send_head()

    def body(self, data, kind):
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        import io
        return io.BytesIO(data)

    def do_POST(self):
        length = int(self.headers.get("Content-Length", 0))
        try:
            ProbedSite.state = json.loads(self.rfile.read(length))
            ProbedSite.state["at"] = time.monotonic()
        except ValueError:
            pass
        self.send_response(204)
        self.end_headers()


def serve(folder):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(ProbedSite, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Display(XSession):
    """Xvfb and a window manager."""

    def up(self):
        self.xvfb()
        self.window_manager()


def engine_command(engine, url, profile):
    """How each browser is started: a window, its own profile, and no
    traffic but to this machine (a proxy that is not there takes the rest)."""
    if engine == "chromium":
        return ["chromium", f"--user-data-dir={profile}", "--no-sandbox", "--test-type", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--proxy-server=http://127.0.0.1:9", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--window-position=0,0", "--window-size=900,740", url], {}
    if engine == "firefox":
        prefs = {
            "browser.shell.checkDefaultBrowser": False, "browser.startup.homepage_override.mstone": "ignore",
            "datareporting.policy.dataSubmissionEnabled": False, "toolkit.telemetry.reportingpolicy.firstRun": False,
            "browser.aboutwelcome.enabled": False, "app.update.enabled": False, "app.normandy.enabled": False,
            "network.captive-portal-service.enabled": False, "network.connectivity-service.enabled": False,
            "browser.safebrowsing.malware.enabled": False, "browser.safebrowsing.phishing.enabled": False,
            "extensions.update.enabled": False, "browser.newtabpage.enabled": False,
            "network.proxy.type": 1, "network.proxy.http": "127.0.0.1", "network.proxy.http_port": 9,
            "network.proxy.ssl": "127.0.0.1", "network.proxy.ssl_port": 9,
            "network.proxy.no_proxies_on": "127.0.0.1", "network.proxy.allow_hijacking_localhost": False,
            "webgl.force-enabled": True, "dom.disable_beforeunload": False,
            "browser.tabs.warnOnClose": False, "sidebar.revamp": False,
        }
        with open(os.path.join(profile, "user.js"), "w") as f:
            for name, value in prefs.items():
                f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        return ["firefox-esr", "--no-remote", "--new-instance", "--profile", profile,
                "--width", "900", "--height", "740", url], {"MOZ_ENABLE_WAYLAND": "0"}
    if engine == "webkit":
        browser = sorted(glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser"))
        if not browser:
            raise SystemExit("no MiniBrowser: install webkit2gtk-driver")
        return [browser[-1], "--geometry=900x740", url], {
            "WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS": "1", "WEBKIT_DISABLE_DMABUF_RENDERER": "1"}
    raise SystemExit(f"no such engine: {engine}")


class Walk:
    def __init__(self, engine, display, shots):
        self.engine = engine
        self.display = display
        self.shots = shots
        self.failures = []
        self.seen = 0

    def state(self):
        return ProbedSite.state

    def wait(self, test, limit=15):
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            state = self.state()
            if state and test(state):
                return state
            time.sleep(0.1)
        return None

    def key(self, *combos):
        """X key events, a modifier down first and up last, with time
        between, as a person presses them."""
        for combo in combos:
            *mods, name = combo.split("+")
            if mods:
                subprocess.run(["xdotool", "keydown", *mods], check=True)
                time.sleep(0.05)
            subprocess.run(["xdotool", "key", name], check=True)
            if mods:
                time.sleep(0.05)
                subprocess.run(["xdotool", "keyup", *reversed(mods)], check=True)
            time.sleep(0.25)

    def step(self, what, keys, heard=None, focus=None, limit=15):
        """Keys, then what must be heard (a new line of the announcement log)
        and where the focus must be, within the limit."""
        before = len(self.state().get("log", []))
        if callable(keys):
            keys()
        else:
            self.key(*keys)

        def done(state):
            new = state["log"][before:]
            return ((heard is None or any(heard in line for line in new)) and
                    (focus is None or state["focus"].startswith(focus)))
        state = self.wait(done, limit) or self.state()
        new = state["log"][before:]
        print(f"  {what}: focus {state['focus'].splitlines()[0] if state['focus'] else '(none)'!r}"
              + (f"; heard {new}" if new else ""))
        if heard is not None and not any(heard in line for line in new):
            self.failures.append(f"{self.engine}: {what}: not heard {heard!r} (heard {new})")
        if focus is not None and not state["focus"].startswith(focus):
            self.failures.append(f"{self.engine}: {what}: focus {state['focus']!r}, not {focus!r}")
        return state

    def screenshot(self, name):
        subprocess.run(["import", "-window", "root", os.path.join(self.shots, f"{self.engine}-{name}.png")],
                       stderr=subprocess.DEVNULL)

    def click_canvas(self, state):
        """One click into the program's window, on the title page's picture:
        the window of the browser is found, the page's place in it from the
        page's own sizes."""
        windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.browser.pid)],
                                 capture_output=True, text=True).stdout.split()
        if not windows:
            windows = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True).stdout.split()
        geometry = {}
        for window in windows:
            out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True,
                                 text=True).stdout
            g = dict(line.split("=") for line in out.split())
            if int(g.get("WIDTH", 0)) * int(g.get("HEIGHT", 0)) > geometry.get("area", 0):
                geometry = {"x": int(g["X"]), "y": int(g["Y"]), "width": int(g["WIDTH"]),
                            "height": int(g["HEIGHT"]), "area": int(g["WIDTH"]) * int(g["HEIGHT"]),
                            "id": window}
        subprocess.run(["xdotool", "windowactivate", "--sync", geometry["id"]], stderr=subprocess.DEVNULL)
        viewport = state["viewport"]
        # The page's viewport sits at the bottom of the window, across it.
        left = geometry["x"] + (geometry["width"] - viewport["width"]) // 2
        top = geometry["y"] + geometry["height"] - viewport["height"] - (geometry["width"] - viewport["width"]) // 2
        x = left + int(state["canvas"]["x"] + state["canvas"]["width"] * 0.6)
        y = top + int(state["canvas"]["y"] + state["canvas"]["height"] * 0.6)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)
        return self.wait(lambda s: s["active"] == "qtcanvas", 5)

    def refuse_prompt(self):
        """Stays on the page, from the browser's question: Escape in Chromium
        and Firefox; WebKitGTK's question takes no Escape, and its focus is on
        "Leave Page", with "Stay on Page" before it."""
        if self.engine == "webkit":
            self.key("shift+Tab", "Return")
        else:
            self.key("Escape")

    def run(self, url, home):
        profile = tempfile.mkdtemp(prefix=f"kitwork-{self.engine}-", dir=home)
        argv, env = engine_command(self.engine, url, profile)
        log = open(os.path.join(home, f"{self.engine}.log"), "w")
        ProbedSite.state = {}
        self.browser = self.display.start(argv, env=dict(os.environ, **env), stdout=log, stderr=log)
        try:
            self.walk()
        finally:
            self.display.stop(self.browser)
            shutil.rmtree(profile, ignore_errors=True)

    def walk(self):
        state = self.wait(lambda s: s["ready"], 180)
        if not state:
            self.failures.append(f"{self.engine}: the program painted no frame within three minutes")
            return
        print(f"  started: the canvas {state['canvas']['width']:.0f}x{state['canvas']['height']:.0f}")
        if not self.click_canvas(state):
            self.failures.append(f"{self.engine}: a click did not give the program the keyboard")
            self.screenshot("click")
            return
        key = self.key
        self.step("Tab on the title page stays in the program", ["Tab"], focus="tab")
        self.step("Alt+Shift+N to the Kingdom page", ["alt+shift+n"], focus="tab | Kingdom")
        if self.state()["shortcuts"] != "Alt+Shift+N Alt+Shift+P":
            self.failures.append(f"{self.engine}: a page's tab has the keys {self.state()['shortcuts']!r}")
        self.step("Alt+Shift+N to the CB Converter page", ["alt+shift+n"], focus="tab | CB Converter")
        self.step("Tab to the report field", ["Tab"], focus="textbox | Paste your CB here")
        # The browser's keys, as a screen reader is told them for the field.
        if self.state()["shortcuts"] != "Alt+Shift+V Alt+Shift+C":
            self.failures.append(f"{self.engine}: the report field's keys are {self.state()['shortcuts']!r}")
        self.display.copy(CB_REPORT)
        self.step("Ctrl+V with the X clipboard holding a CB report", ["ctrl+v"], heard="30 lines pasted",
                  focus="textbox | Paste your CB here")
        self.step("Tab to Convert", ["Tab"], focus="button | Convert to forumtext")
        self.step("Space converts", ["space"], heard="Forum text written")
        self.step("Tab to Send", ["Tab"], focus="button | Send info to Calculator")
        self.step("Space sends it to the calculator", ["space"], heard=CALC_RESULT)
        self.screenshot("result")
        self.step("Alt+Shift+N to the SoM page", ["alt+shift+n"], focus="textbox | Military report")
        self.step("Alt+Shift+P back to the Calculator page", ["alt+shift+p"])
        if self.state()["focus"].startswith("textbox | Military report"):
            self.failures.append(f"{self.engine}: Alt+Shift+P left the page as it was")
        self.step("Alt+Shift+R resets the calculator", ["alt+shift+r"], heard="Calculator reset")
        for _ in range(6):
            if self.state()["focus"].startswith("textbox | Opponent's Soldiers"):
                break
            key("Tab")
        # Typed digits are echoed as keys; the figure is told whole once the
        # typing pauses.
        self.step("a figure typed: 20 soldiers", ["2", "0"], heard="Opponent's Soldiers: 20")
        self.step("Enter", ["Return"], heard="Total defensive points: 24")
        # The page's text box, typed into with real keys: the field follows it.
        self.step("Alt+Shift+V to the text box", ["alt+shift+v"])
        if self.state()["active"] != "kitwork-box" or self.state()["box"] != "20":
            self.failures.append(f"{self.engine}: Alt+Shift+V: focus on {self.state()['active']!r}, "
                                 f"the box holding {self.state()['box']!r}")
        self.step("5 typed in the box, and Enter", ["5", "Return"], heard="Total defensive points:",
                  focus="textbox | Opponent's Soldiers | 205")
        # The fields hold the player's work now: a reload asks first.
        state = self.state()
        instance, asked = state["instance"], state["asked"]
        key("ctrl+r")
        # While the browser asks, the page stands still and reports nothing.
        time.sleep(2)
        self.screenshot("reload-prompt")
        self.refuse_prompt()
        state = self.wait(lambda s: s["at"] > time.monotonic() - 0.5 and s["asked"] > asked, 10)
        if not state:
            state = self.state()
            self.failures.append(f"{self.engine}: Ctrl+R was not asked about "
                                 f"({'reloaded' if state['instance'] != instance else 'nothing asked'})")
        elif state["instance"] != instance:
            self.failures.append(f"{self.engine}: Ctrl+R reloaded the page without asking")
        else:
            print("  Ctrl+R: the page asked before reloading; refused, it kept the player's work")


def main():
    site = os.path.abspath(sys.argv[1])
    engines = sys.argv[2:] or ["chromium", "firefox", "webkit"]
    shots = os.path.join(os.path.dirname(site), "screens")
    os.makedirs(shots, exist_ok=True)
    home = tempfile.mkdtemp(prefix="kitwork-real-input-")
    os.environ["HOME"] = home
    server = serve(site)
    display = Display(home)
    failures = []
    try:
        display.up()
        url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
        for engine in engines:
            print(f"{engine}: real keys and the X clipboard")
            walk = Walk(engine, display, shots)
            walk.run(url, home)
            failures += walk.failures
    finally:
        display.down()
        server.shutdown()
        shutil.rmtree(home, ignore_errors=True)
    for failure in failures:
        print(f"FAIL: {failure}")
    print(f"real-input walk: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
