// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// Added to the page by the real-input walk's server (real_input.py), never
// by the site: reports what the page shows, every tenth of a second, to the
// server it came from, so the walk reads every browser the same way while
// its keys and pastes come from the X server as a player's do.
"use strict";
(() => {
    const instance = Math.random().toString(36).slice(2);
    let asked = 0;
    window.addEventListener("beforeunload", event => {
        if (event.defaultPrevented || event.returnValue)
            asked += 1;
    });
    const mirror = () => {
        const canvas = document.getElementById("qtcanvas");
        const id = canvas && canvas.getAttribute("aria-activedescendant");
        const node = id && document.getElementById(id);
        if (!node)
            return "";
        const parts = [node.getAttribute("role"), node.getAttribute("aria-label") || ""];
        if (node.textContent)
            parts.push(node.textContent);
        if (node.getAttribute("aria-checked"))
            parts.push("checked=" + node.getAttribute("aria-checked"));
        return parts.join(" | ");
    };
    const report = () => {
        const canvas = document.getElementById("qtcanvas");
        const rect = canvas ? canvas.getBoundingClientRect() : { x: 0, y: 0, width: 0, height: 0 };
        const state = {
            instance, asked,
            ready: performance.getEntriesByName("kitwork-first-frame").length > 0,
            focus: mirror(),
            shortcuts: (() => {
                const id = canvas && canvas.getAttribute("aria-activedescendant");
                const node = id && document.getElementById(id);
                return node ? node.getAttribute("aria-keyshortcuts") || "" : "";
            })(),
            active: document.activeElement ? document.activeElement.id || document.activeElement.tagName : "",
            log: [...document.querySelectorAll("#kitwork-announcements p")].map(p => p.textContent),
            box: (document.getElementById("kitwork-box") || {}).value || "",
            target: (document.getElementById("kitwork-target") || {}).textContent || "",
            canvas: { x: rect.x, y: rect.y, width: rect.width, height: rect.height,
                      pixels: canvas ? canvas.width : 0 },
            viewport: { width: window.innerWidth, height: window.innerHeight,
                        outerWidth: window.outerWidth, outerHeight: window.outerHeight,
                        screenX: window.screenX, screenY: window.screenY },
        };
        fetch("/probe", { method: "POST", body: JSON.stringify(state), keepalive: true }).catch(() => {});
    };
    setInterval(report, 100);
})();
