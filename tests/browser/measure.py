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

On a repeat visit the host should be asked for nothing but the worker's
script, when the browser checks for a new version.

The sites load in turns, so a busy machine slows both alike; prints the
medians and their ratios.
    measure.py SITE BASELINE_SITE [ROUNDS]"""

import shutil
import statistics
import sys
import tempfile
import time

from browser_walk import WORKER_KEEPS_SITE, Browser, Site, serve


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


def settle(browser, expression, seconds, quiet=1.0):
    """Waits for what comes after the first frame: until EXPRESSION holds and
    the host has sent nothing for QUIET seconds, within SECONDS."""
    deadline = time.monotonic() + seconds
    quiet_since, count = time.monotonic(), -1
    while time.monotonic() < deadline:
        if len(Site.sent) != count:
            quiet_since, count = time.monotonic(), len(Site.sent)
        try:
            holds = browser.evaluate(expression)
        except RuntimeError:
            holds = False
        if holds and time.monotonic() - quiet_since > quiet:
            return
        time.sleep(0.1)
    raise RuntimeError(f"not settled: {expression}")


# The page's own loads: the page and what it fetched itself.
OWN = "['/'].concat(performance.getEntriesByType('resource').map(e => new URL(e.name).pathname))"


def repeat(browser, url):
    """A visit to a page the worker keeps: its first frame, then whatever the
    browser asks of the host in the next five seconds (its check for a new
    version of the worker) as (bytes, [(path, bytes)])."""
    ms = first_frame(browser, url)
    time.sleep(5)
    return ms, sum(n for _, n in Site.sent), list(Site.sent)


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
            settle(browser, WORKER_KEEPS_SITE, 120, quiet=2.0)
            own = set(browser.evaluate(OWN))
            seen, page, extra = set(), 0, []
            for path, n in Site.sent:
                if path in own and path not in seen:
                    page += n
                else:
                    extra.append((path, n))
                seen.add(path)
            found["first"] = (ms, page, sum(n for _, n in extra), extra)
            # The browser compiles the module better in the background
            # after a visit and keeps that: the warm figure is the median of
            # three visits in turn.
            found["warm"] = [repeat(browser, url) for _ in range(3)]
        finally:
            browser.close()
        browser = Browser(profile=profile)
        try:
            for domain in ("Page", "Runtime"):
                browser.call(f"{domain}.enable")
            found["cold"] = repeat(browser, url)
        finally:
            browser.close()
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    return found


def listed(sends):
    """Requests by kind: licence texts summed, others by name."""
    licences = [n for p, n in sends if p.startswith("/licenses/")]
    shown = [f"{p} {n}" for p, n in sends if not p.startswith("/licenses/")]
    if licences:
        shown.append(f"{len(licences)} licence texts {sum(licences)}")
    return ", ".join(shown) or "nothing"


def times(runs, kind):
    return ", ".join(f"{r[kind][0]:.0f}" for r in runs)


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
        for r in runs[i]:
            r["warm"] = (statistics.median(w[0] for w in r["warm"]), *r["warm"][-1][1:])
        median = {kind: statistics.median(r[kind][0] for r in runs[i]) for kind in ("first", "cold", "warm")}
        medians.append(median)
        print(f"{name} ({sites[i]}):")
        print(f"  first visit: first frame {median['first']:.0f} ms "
              f"({times(runs[i], 'first')}); {last['first'][1]} bytes for the page, "
              f"{last['first'][2]} more for the worker's copy of the site: {listed(last['first'][3])}")
        for kind in ("cold", "warm"):
            print(f"  repeat visit, {kind}: first frame {median[kind]:.0f} ms "
                  f"({times(runs[i], kind)}); {last[kind][1]} bytes sent: "
                  f"{listed(last[kind][2])}")
    print("ratio to the baseline, first frame: " + ", ".join(
        f"{kind} {medians[0][kind] / medians[1][kind]:.3f}" for kind in ("first", "cold", "warm")))


if __name__ == "__main__":
    sys.exit(main())
