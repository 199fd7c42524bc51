#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
"""Measures two sites side by side in headless Chromium: the bytes a browser
receives (gzip-compressed, as a static host sends them) and the time from
navigation to the program's first painted frame, cold (no cache) and cached
(the same browser loading the page again). The sites load in turns, so a
busy machine slows both alike; prints the medians and their ratios.
    measure.py SITE BASELINE_SITE [ROUNDS]"""

import statistics
import sys
import time

from browser_walk import Browser, serve


def load(browser, url, cold):
    browser.call("Network.setCacheDisabled", cacheDisabled=cold)
    browser.call("Page.navigate", url=url)
    deadline = time.monotonic() + 120
    while True:
        try:
            started = browser.evaluate("(() => { const m = performance.getEntriesByName('kitwork-first-frame');"
                                       " return m.length ? m[0].startTime : null; })()")
        except RuntimeError:
            started = None  # the page between two documents
        if started is not None:
            break
        if time.monotonic() > deadline:
            raise RuntimeError(f"{url}: no first frame")
        time.sleep(0.05)
    transfer = browser.evaluate("performance.getEntriesByType('navigation').concat("
                                "performance.getEntriesByType('resource')).reduce((n, e) => n + e.transferSize, 0)")
    return started, transfer


def main():
    sites = sys.argv[1:3]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    servers = [serve(site) for site in sites]
    urls = [f"http://127.0.0.1:{s.server_address[1]}/index.html" for s in servers]
    browser = Browser()
    try:
        for domain in ("Page", "Runtime", "Network"):
            browser.call(f"{domain}.enable")
        found = {(i, cold): [] for i in range(2) for cold in (True, False)}
        transfer = [0, 0]
        for _ in range(rounds):
            for i, url in enumerate(urls):
                for cold in (True, False):
                    ms, size = load(browser, url, cold)
                    found[(i, cold)].append(ms)
                    if cold:
                        transfer[i] = size
        names = ["site", "baseline"]
        for i in range(2):
            print(f"{names[i]} ({sites[i]}): {transfer[i]} bytes transferred; first frame "
                  f"{statistics.median(found[(i, True)]):.0f} ms cold, {statistics.median(found[(i, False)]):.0f} ms cached")
        print(f"ratio: transfer {transfer[0] / transfer[1]:.3f}; first frame "
              f"{statistics.median(found[(0, True)]) / statistics.median(found[(1, True)]):.3f} cold, "
              f"{statistics.median(found[(0, False)]) / statistics.median(found[(1, False)]):.3f} cached")
    finally:
        browser.close()
        for s in servers:
            s.shutdown()


if __name__ == "__main__":
    sys.exit(main())
