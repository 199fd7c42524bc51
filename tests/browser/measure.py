#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
"""Measures two sites side by side in headless Chromium, as a player meets
them: a first visit with an empty browser, then visits again. Counts the
bytes the host sends (gzip-compressed where the site has a copy), as the
network sees them, including what the site's worker fetches, and times
navigation to the program's first painted frame.

  first visit   what the page loads before its first frame, and what comes
                after it (the worker keeping the site, the manifest, icons)
  repeat, cold  the browser started again on the same profile, as on the
                next day: nothing of the site in memory
  repeat, warm  the same browser opening the page again

The sites load in turns, so a busy machine slows both alike; prints the
medians and their ratios.
    measure.py SITE BASELINE_SITE [ROUNDS]"""

import shutil
import statistics
import sys
import tempfile
import time

from browser_walk import Browser, Site, serve


def first_frame(browser, url):
    Site.sent.clear()
    browser.call("Page.navigate", url=url)
    deadline = time.monotonic() + 120
    while True:
        try:
            started = browser.evaluate("(() => { const m = performance.getEntriesByName('kitwork-first-frame');"
                                       " return m.length ? m[0].startTime : null; })()")
        except RuntimeError:
            started = None  # the page between two documents
        if started is not None:
            return started
        if time.monotonic() > deadline:
            raise RuntimeError(f"{url}: no first frame")
        time.sleep(0.05)


def settle(browser, expression, seconds):
    """Waits for what comes after the first frame: until EXPRESSION holds and
    the host has sent nothing for a second, within SECONDS."""
    deadline = time.monotonic() + seconds
    quiet_since, count = time.monotonic(), -1
    while time.monotonic() < deadline:
        if len(Site.sent) != count:
            quiet_since, count = time.monotonic(), len(Site.sent)
        try:
            holds = browser.evaluate(expression)
        except RuntimeError:
            holds = False
        if holds and time.monotonic() - quiet_since > 1:
            return
        time.sleep(0.1)
    raise RuntimeError(f"not settled: {expression}")


def sent():
    return sum(n for _, n in Site.sent), sorted({p for p, _ in Site.sent})


KEPT = ("navigator.serviceWorker.getRegistration().then(r => !!(r && r.active && r.active.state === 'activated'))"
        ".then(a => a && caches.keys()).then(k => !!(k && k.length))")
# The page is the worker's, and the worker has asked the host whether there
# is a new version (its script, as the host last sent it, to compare).
CHECKED = "!!navigator.serviceWorker.controller"


def visit(url):
    """One player's visits to one site: a first, a cold and a warm repeat."""
    profile = tempfile.mkdtemp(prefix="kitwork-measure-")
    found = {}
    try:
        browser = Browser(profile=profile)
        try:
            for domain in ("Page", "Runtime"):
                browser.call(f"{domain}.enable")
            ms = first_frame(browser, url)
            before = sent()
            settle(browser, KEPT, 120)
            total = sent()
            found["first"] = (ms, before[0], total[0] - before[0],
                              [p for p in total[1] if p not in before[1]])
            ms = first_frame(browser, url)
            settle(browser, CHECKED, 10)
            found["warm"] = (ms, *sent())
        finally:
            browser.close()
        browser = Browser(profile=profile)
        try:
            for domain in ("Page", "Runtime"):
                browser.call(f"{domain}.enable")
            ms = first_frame(browser, url)
            settle(browser, CHECKED, 10)
            found["cold"] = (ms, *sent())
        finally:
            browser.close()
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    return found


def main():
    sites = sys.argv[1:3]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    servers = [serve(site) for site in sites]
    try:
        urls = [f"http://127.0.0.1:{s.server_address[1]}/" for s in servers]
        runs = [[], []]
        for _ in range(rounds):
            for i, url in enumerate(urls):
                runs[i].append(visit(url))
    finally:
        for s in servers:
            s.shutdown()
    medians = []
    for i, name in enumerate(("site", "baseline")):
        last = runs[i][-1]
        median = {kind: statistics.median(r[kind][0] for r in runs[i]) for kind in ("first", "cold", "warm")}
        medians.append(median)
        print(f"{name} ({sites[i]}):")
        print(f"  first visit: first frame {median['first']:.0f} ms; {last['first'][1]} bytes before it, "
              f"{last['first'][2]} after it for the worker's copy of the site: {', '.join(last['first'][3])}")
        for kind in ("cold", "warm"):
            print(f"  repeat visit, {kind}: first frame {median[kind]:.0f} ms; {last[kind][1]} bytes sent: "
                  f"{', '.join(last[kind][2]) or 'nothing'}")
    print("ratio to the baseline, first frame: " + ", ".join(
        f"{kind} {medians[0][kind] / medians[1][kind]:.3f}" for kind in ("first", "cold", "warm")))


if __name__ == "__main__":
    sys.exit(main())
