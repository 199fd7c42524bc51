// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// Starts the program in its page, and gives the page what the program tells
// assistive tools: Qt draws on a canvas that a screen reader cannot read,
// so the focused control is mirrored into the canvas's fallback content (the
// canvas names it as its active descendant) and every announcement goes to
// a live region.
"use strict";

const kitworkPage = {
    // The control that has the focus now: its role, its name, its value (a
    // field's text, a combo box's choice), its description, whether it is
    // checked ("true", "false" or "") and, for an item of a list, the list's
    // name, which a browser wants as the item's parent.
    focus(role, name, value, description, checked, list) {
        const mirror = document.getElementById("kitwork-focus");
        const context = document.getElementById("kitwork-context");
        if (!mirror || !context)
            return;
        if (role === "option") {
            context.setAttribute("role", "listbox");
            context.setAttribute("aria-label", list);
        } else {
            context.setAttribute("role", "none");
            context.removeAttribute("aria-label");
        }
        mirror.setAttribute("role", role);
        mirror.setAttribute("aria-label", name);
        mirror.textContent = value;
        for (const attribute of ["aria-valuetext", "aria-checked", "aria-selected", "aria-description"])
            mirror.removeAttribute(attribute);
        if (role === "spinbutton")
            mirror.setAttribute("aria-valuetext", value);
        if (role === "option")
            mirror.setAttribute("aria-selected", "true");
        if (checked)
            mirror.setAttribute("aria-checked", checked);
        if (description)
            mirror.setAttribute("aria-description", description);
        // A moved focus is told again even where the mirror's content is
        // the same: the active descendant is set anew.
        const canvas = document.getElementById("qtcanvas");
        canvas.removeAttribute("aria-activedescendant");
        canvas.setAttribute("aria-activedescendant", "kitwork-focus");
    },

    // The browser would not let the page copy the forum text: said on the
    // page and to a screen reader, with what to do instead.
    copyRefused() {
        const message = "Your browser did not let Vestaran Kitwork copy the forum text to the clipboard. " +
            "Click in the text, press Ctrl+A to select it all and Ctrl+C to copy it.";
        const note = document.getElementById("kitwork-note");
        if (note)
            note.textContent = message;
        this.announce(message);
    },

    // A result, an error or a mode change, said once wherever the focus is.
    announce(message) {
        const log = document.getElementById("kitwork-announcements");
        if (!log || !message)
            return;
        const line = document.createElement("p");
        line.textContent = message;
        log.appendChild(line);
    }
};
window.kitworkPage = kitworkPage;

function kitworkStart(program) {
    const status = document.getElementById("status");
    const message = document.getElementById("message");
    const bar = document.querySelector("#bar > div");
    const canvas = document.getElementById("qtcanvas");
    const stages = { "Created": 5, "Loading": 40, "Compiling": 70, "Running": 100 };

    const qtLoader = QtLoader({
        canvasElements: [canvas],
        // What the program writes to its error output reaches the console.
        stderrEnabled: true,
        showLoader(loaderStatus) {
            message.textContent = loaderStatus === "Running" ? "Starting…" : "Loading the program…";
            bar.style.width = (stages[loaderStatus] || 50) + "%";
        },
        showError(errorText) {
            status.style.display = "flex";
            canvas.style.visibility = "hidden";
            bar.parentElement.style.display = "none";
            message.textContent = /WebAssembly|WebGL/.test(errorText)
                ? "This browser cannot run Vestaran Kitwork: it needs WebAssembly and WebGL, which every " +
                  "current Chrome, Edge, Firefox and Safari has. Switch them on, or use another browser."
                : "Vestaran Kitwork could not start: " + errorText;
        },
        showExit() {
            status.style.display = "flex";
            canvas.style.visibility = "hidden";
            message.textContent = "Vestaran Kitwork has stopped. Reload the page to start it again.";
        },
        showCanvas() {
            status.style.display = "none";
            // Hidden, not left out, while loading: Qt takes its screen's
            // size from the canvas as the program starts.
            canvas.style.visibility = "visible";
            canvas.focus();
            // The first frame Qt paints comes with the next animation frames.
            requestAnimationFrame(() => requestAnimationFrame(() => performance.mark("kitwork-first-frame")));
        }
    });
    qtLoader.loadEmscriptenModule(program);
    window.kitworkLoader = qtLoader;
}
