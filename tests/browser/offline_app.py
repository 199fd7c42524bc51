#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
"""The site as an installed app, in headless Chromium over DevTools: its
manifest is whole and the browser finds the page installable; after one
visit the page opens with the server stopped and the calculator works; and
a second build of the site, one file changed, is taken in whole in the
background, told once, and opened on the next visit, while a host that
mixes two builds leaves the kept one as it is. In Firefox ESR, over its
own WebDriver BiDi agent: after one visit, the page opens with the server
stopped and the calculator works.
    offline_app.py SITE_DIR UPDATED_SITE_DIR [chromium] [firefox]"""

import functools
import http.server
import json
import os
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

import websocket

from browser_walk import CALC_RESULT, WORKER_KEEPS_SITE, Browser, Site, Walk

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "a11y"))
from reports import CB_REPORT, MILITARY_REPORT  # noqa: E402

from real_input import engine_command  # noqa: E402

UPDATE_NOTICE = "A new version of Vestaran Kitwork is ready"


class Host:
    """A static host on one port that can be stopped and started again with
    another folder, as a host is when a new build is put up."""

    def __init__(self):
        self.server = None
        self.port = 0

    def start(self, folder):
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", self.port),
                                                      functools.partial(Site, directory=folder))
        self.port = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        return f"http://127.0.0.1:{self.port}"

    def stop(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.server = None


def worker_of(site):
    """The worker's script, as the site's worker line names it."""
    with open(os.path.join(site, "kitwork-sw.js")) as f:
        name = f.read().split('importScripts("')[1].split('"')[0]
    with open(os.path.join(site, name)) as f:
        return f.read()


def build_of(site):
    for line in worker_of(site).splitlines():
        if line.startswith("const build = "):
            return line.split('"')[1]
    raise SystemExit(f"{site}: its worker names no build")


def files_of(site):
    """The worker's list of a site's files."""
    text = worker_of(site)
    listed = text[text.index("const files = ") + len("const files = "):]
    return [address for address, _ in json.loads(listed[:listed.index("];") + 1].replace(",\n]", "]"))]


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


class Check:
    def __init__(self):
        self.failures = []

    def that(self, ok, what):
        print(f"  {'ok' if ok else 'FAIL'}: {what}")
        if not ok:
            self.failures.append(what)
        return ok


def wait_for(browser, expression, seconds=120):
    deadline = time.monotonic() + seconds
    while True:
        try:
            value = browser.evaluate(expression)
        except RuntimeError:
            value = None  # between two documents
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.2)


def open_page(browser, origin):
    """Opens the page anew, as a player does who comes back to it; the
    question the page asks first when its fields hold work is answered yes."""
    browser.next_id += 1
    asked = browser.next_id
    browser.socket.send(json.dumps({"id": asked, "method": "Page.navigate", "params": {"url": f"{origin}/"}}))
    while True:
        message = json.loads(browser.socket.recv())
        if message.get("method") == "Page.javascriptDialogOpening":
            browser.next_id += 1
            browser.socket.send(json.dumps({"id": browser.next_id, "method": "Page.handleJavaScriptDialog",
                                            "params": {"accept": True}}))
        if message.get("id") == asked:
            break
    return wait_for(browser, "performance.getEntriesByName('kitwork-first-frame').length > 0")


def kept_builds(browser):
    return browser.evaluate("caches.keys()") or []


def loaded_files(browser):
    """The site's files this page has loaded, by name."""
    return browser.evaluate("performance.getEntriesByType('resource').map(e => new URL(e.name).pathname.slice(1))"
                            ".filter(n => /\\.[0-9a-f]{12}\\./.test(n))")


def calculator_works(browser, check, when):
    """A CB report pasted and sent to the calculator: its figures come."""
    walk = Walk(browser)
    walk.press("alt+shift+n")
    walk.press("alt+shift+n")
    walk.step(lambda: walk.press("Tab"), mirror="textbox | Paste your CB here")
    walk.step(lambda: walk.paste(CB_REPORT), "30 lines pasted", mirror="textbox | Paste your CB here")
    walk.step(lambda: walk.press("Tab"), mirror="button | Convert to forumtext")
    walk.step(lambda: walk.press("space"), "Forum text written")
    walk.step(lambda: walk.press("Tab"), mirror="button | Send info to Calculator")
    walk.step(lambda: walk.press("space"), CALC_RESULT, mirror="option | Orc")
    check.that(not walk.failures, f"{when}: the calculator takes a CB and works out its army"
               + (f" ({'; '.join(walk.failures)})" if walk.failures else ""))


def notice(browser):
    """The update notice as the accessibility tree has it: its text and how
    politely it is told."""
    nodes = browser.call("Accessibility.getFullAXTree")["nodes"]
    by_id = {n["nodeId"]: n for n in nodes}
    for node in nodes:
        if node.get("role", {}).get("value") != "status":
            continue
        props = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
        texts, stack = [], list(node.get("childIds", []))
        while stack:
            child = by_id.get(stack.pop(0))
            if child:
                if child.get("role", {}).get("value") == "StaticText":
                    texts.append(child.get("name", {}).get("value", ""))
                stack[:0] = child.get("childIds", [])
        text = "".join(texts)
        if UPDATE_NOTICE in text:
            return text, props.get("live")
    return None, None


def installable(browser, site, check):
    print("The manifest and the browser's word on installing the page")
    got = browser.call("Page.getAppManifest")
    check.that(got.get("url", "").endswith(".webmanifest") and not got.get("errors"),
               f"the page links a manifest that parses cleanly ({got.get('url')}, errors {got.get('errors')})")
    manifest = json.loads(got.get("data") or "{}")
    for field, expected in (("name", "Vestaran Kitwork"), ("short_name", "Kitwork"), ("display", "standalone"),
                            ("start_url", "./"), ("scope", "./"), ("background_color", "#d4d0c8"),
                            ("theme_color", "#d4d0c8")):
        check.that(manifest.get(field) == expected, f"manifest {field} is {manifest.get(field)!r}")
    sizes = set()
    for icon in manifest.get("icons", []):
        path = os.path.join(site, icon["src"])
        if icon.get("type") == "image/png":
            found = png_size(path)
            check.that(found is not None and f"{found[0]}x{found[1]}" == icon["sizes"],
                       f"icon {icon['src']} is a PNG of {icon['sizes']} (it is {found})")
            sizes.add(icon["sizes"])
        else:
            check.that(os.path.isfile(path), f"icon {icon['src']} is in the site")
    check.that({"192x192", "512x512"} <= sizes, f"PNG icons at the sizes browsers ask for: {sorted(sizes)}")
    errors = browser.call("Page.getInstallabilityErrors")["installabilityErrors"]
    check.that(not errors, f"Chromium finds the page installable (its errors: {errors})")


class Firefox:
    """Firefox ESR in an X server of its own, spoken to over WebDriver BiDi,
    the protocol its own remote agent speaks (no separate driver)."""

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="kitwork-firefox-")
        argv, env = engine_command("firefox", "about:blank", self.profile)
        port = free_port()
        self.process = subprocess.Popen(["xvfb-run", "-a", "-s", "-screen 0 1024x768x24", *argv[:-1],
                                         f"--remote-debugging-port={port}", "about:blank"],
                                        env={**os.environ, **env}, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
        deadline = time.monotonic() + 60
        while True:
            try:
                self.socket = websocket.create_connection(f"ws://127.0.0.1:{port}/session", timeout=60,
                                                          suppress_origin=True)
                break
            except (OSError, websocket.WebSocketException):
                if time.monotonic() > deadline or self.process.poll() is not None:
                    raise RuntimeError("Firefox's remote agent never answered")
                time.sleep(0.2)
        self.next_id = 0
        self.call("session.new", capabilities={"alwaysMatch": {"unhandledPromptBehavior": {"beforeUnload": "accept"}}})
        self.context = self.call("browsingContext.getTree")["contexts"][0]["context"]

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if message.get("type") == "error":
                    raise RuntimeError(f"{method}: {message.get('error')}: {message.get('message')}")
                return message["result"]

    def evaluate(self, expression):
        result = self.call("script.evaluate", expression=expression, target={"context": self.context},
                           awaitPromise=True, resultOwnership="none")
        if result.get("type") != "success":
            raise RuntimeError(f"{expression}: {result.get('exceptionDetails', {}).get('text')}")
        return result["result"].get("value")

    def open(self, url):
        self.call("browsingContext.navigate", context=self.context, url=url, wait="complete")
        return wait_for(self, "performance.getEntriesByName('kitwork-first-frame').length > 0")

    def keys(self, *strokes):
        """Key strokes as WebDriver names them: a character, or a list of
        keys held together (modifiers first)."""
        actions = []
        for stroke in strokes:
            held = stroke if isinstance(stroke, list) else [stroke]
            actions += [{"type": "keyDown", "value": k} for k in held]
            actions += [{"type": "keyUp", "value": k} for k in reversed(held)]
        self.call("input.performActions", context=self.context,
                  actions=[{"type": "key", "id": "keyboard", "actions": actions}])
        self.call("input.releaseActions", context=self.context)

    def close(self):
        try:
            self.socket.close()
        finally:
            os.killpg(self.process.pid, signal.SIGTERM)
            self.process.wait(20)
            shutil.rmtree(self.profile, ignore_errors=True)


ALT, SHIFT, TAB, ENTER = "\ue00a", "\ue008", "\ue004", "\ue007"


def firefox_offline(site, check):
    """After one visit, Firefox opens the page with the server stopped, and a
    military report typed in is worked out by the calculator."""
    print("Firefox: one visit, then offline")
    host = Host()
    browser = Firefox()
    try:
        origin = host.start(site)
        check.that(browser.open(f"{origin}/"), "Firefox: the program starts")
        check.that(wait_for(browser, WORKER_KEEPS_SITE, 120), "Firefox: the worker keeps the site and is active")
        host.stop()
        check.that(browser.open(f"{origin}/"), "Firefox: the page opens and the program starts with no server")
        check.that(browser.evaluate("!!navigator.serviceWorker.controller"), "Firefox: the worker answered the page")
        # To the military report's page, the report typed in, sent on.
        browser.keys(*[[ALT, SHIFT, "n"]] * 4, TAB)
        browser.keys(*[ENTER if c == "\n" else c for c in MILITARY_REPORT])
        browser.keys(TAB, " ")
        said = wait_for(browser, "[...document.querySelectorAll('#kitwork-announcements p')].map(p => p.textContent)"
                        f".find(t => t.includes({json.dumps(CALC_RESULT)}))", 30)
        check.that(said, f"Firefox offline: the calculator works out the report's army ({said!r})")
    finally:
        browser.close()
        host.stop()


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]




def main():
    site, updated = (os.path.abspath(a) for a in sys.argv[1:3])
    first, second = build_of(site), build_of(updated)
    if first == second:
        raise SystemExit("the updated site is the same build as the first")
    engines = sys.argv[3:] or ["chromium", "firefox"]
    check = Check()
    if "chromium" in engines:
        chromium(site, updated, first, second, check)
    if "firefox" in engines:
        firefox_offline(site, check)
    for failure in check.failures:
        print(f"FAIL: {failure}")
    print(f"offline app: {len(check.failures)} failures")
    return 1 if check.failures else 0


def chromium(site, updated, first, second, check):
    host = Host()
    work = tempfile.mkdtemp(prefix="kitwork-offline-")
    profile = os.path.join(work, "profile")
    origin = host.start(site)

    def start():
        started = Browser(profile=profile)
        for domain in ("Page", "Runtime", "DOM", "Accessibility"):
            started.call(f"{domain}.enable")
        started.call("Browser.grantPermissions", origin=origin,
                     permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        started.call("Emulation.setFocusEmulationEnabled", enabled=True)
        return started

    browser = start()
    try:
        print(f"First visit: build {first}")
        check.that(open_page(browser, origin), "the program starts")
        installable(browser, site, check)
        kept = wait_for(browser, WORKER_KEEPS_SITE, 120) and browser.evaluate(f"caches.has('kitwork-{first}')")
        check.that(kept, "the worker keeps the site and is active after one visit")
        count = browser.evaluate(f"caches.open('kitwork-{first}').then(c => c.keys()).then(k => k.length)")
        check.that(count == len(files_of(site)), f"it keeps every file of the site ({count} of {len(files_of(site))})")

        print("Offline: the server stopped, the page opened again")
        host.stop()
        Site.sent.clear()
        check.that(open_page(browser, origin), "the page opens and the program starts with no server")
        check.that(browser.evaluate("!!navigator.serviceWorker.controller"), "the worker answered the page")
        calculator_works(browser, check, "offline")

        # As a host is halfway through putting up a new build: every new
        # file is there but the page, still the old one.
        print("A host that mixes two builds: the new worker and files, the old page")
        mixed = os.path.join(work, "mixed")
        shutil.copytree(updated, mixed)
        for name in ("index.html", "index.html.gz", "index.html.br"):
            shutil.copy(os.path.join(site, name), os.path.join(mixed, name))
        host.start(mixed)
        Site.sent.clear()
        check.that(open_page(browser, origin), "the page opens")
        time.sleep(5)  # the browser's check for a new worker, and its failed install
        print(f"  fetched: {', '.join(sorted({p.lstrip('/') or './' for p, _ in Site.sent}))} "
              f"({sum(n for _, n in Site.sent)} bytes)")
        check.that(browser.evaluate("document.querySelector('meta[name=kitwork-build]').content") == first,
                   "the page is the kept build")
        check.that(f"kitwork-{second}" not in kept_builds(browser), "nothing of the mixed build is kept")
        check.that(notice(browser)[0] is None, "no update is told")
        host.stop()

        print(f"Update: build {second} (one file changed) put up")
        host.start(updated)
        # Counts each change to the notice from the page's start.
        watcher = browser.call("Page.addScriptToEvaluateOnNewDocument", source=(
            "window.kitworkUpdateChanges = 0; new MutationObserver(records => { for (const r of records) {"
            " const n = r.target.nodeType === 1 ? r.target : r.target.parentElement;"
            " if (n && n.closest('#kitwork-update')) { window.kitworkUpdateChanges += 1; break; } } })"
            ".observe(document, {subtree: true, childList: true, characterData: true});"))["identifier"]
        Site.sent.clear()
        check.that(open_page(browser, origin), "the page opens")
        check.that(browser.evaluate("document.querySelector('meta[name=kitwork-build]').content") == first,
                   "this visit is still the kept build")
        deadline = time.monotonic() + 120
        while notice(browser)[0] is None and time.monotonic() < deadline:
            time.sleep(0.5)
        text, live = notice(browser)
        check.that(text is not None, f"the page tells that an update is ready: {text!r}")
        check.that(live == "polite", f"as a polite status, which a screen reader tells without breaking in ({live})")
        check.that(browser.evaluate(f"caches.has('kitwork-{second}')"), "the new build is kept")
        count = browser.evaluate(f"caches.open('kitwork-{second}').then(c => c.keys()).then(k => k.length)")
        check.that(count == len(files_of(updated)), f"whole: every file of it ({count} of {len(files_of(updated))})")
        old = set(files_of(site))
        fetched = sorted({path.lstrip("/") or "./" for path, _ in Site.sent})
        print(f"  fetched for the update: {', '.join(fetched)} ({sum(n for _, n in Site.sent)} bytes)")
        check.that(all(f in old for f in loaded_files(browser)), "the open page loaded only files of its own build")
        # Word of yet another build: the page has told its news and keeps still.
        browser.evaluate("navigator.serviceWorker.dispatchEvent(new MessageEvent('message', "
                         "{data: {kitwork: 'ready', build: 'another'}})); new Promise(r => setTimeout(r, 200))")
        changes = browser.evaluate("window.kitworkUpdateChanges")
        check.that(changes == 1, f"told once ({changes} changes to the notice)")

        browser.call("Page.removeScriptToEvaluateOnNewDocument", identifier=watcher)

        print("The next visit")
        check.that(open_page(browser, origin), "the page opens")
        check.that(browser.evaluate("document.querySelector('meta[name=kitwork-build]').content") == second,
                   "it is the new build")
        check.that(browser.evaluate("window.kitworkChanged === true"), "with the changed file's code")
        new = set(files_of(updated))
        loaded = loaded_files(browser)
        check.that(loaded and all(f in new for f in loaded),
                   f"and only files of the new build ({len(loaded)} loaded)")
        check.that(notice(browser)[0] is None, "with no update told")
        check.that(kept_builds(browser) == [f"kitwork-{first}", f"kitwork-{second}"] or
                   kept_builds(browser) == [f"kitwork-{second}"], f"kept builds: {kept_builds(browser)}")
        host.stop()
        print("The new build offline, the browser started again (the next day, on a train)")
        browser.close()
        browser = start()
        check.that(open_page(browser, origin), "the page opens with no server")
        check.that(browser.evaluate("document.querySelector('meta[name=kitwork-build]').content") == second,
                   "it is the new build")
        calculator_works(browser, check, "offline, the new build")
    finally:
        browser.close()
        host.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
