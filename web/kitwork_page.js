// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// Starts the program in its page, and gives the page what the program tells
// assistive tools: Qt draws on a canvas that a screen reader cannot read,
// so the focused control is mirrored into the canvas's fallback content (the
// canvas names it as its active descendant) and every announcement goes to
// a live region.
//
// It also gives the program what a browser keeps from a canvas: pastes and
// a phone's typing (through the page's own text box), keys for the window's
// commands that no browser takes for itself, taps on a page scaled to fit
// a phone, and a question before a reload would lose the player's work.
//
// And it has the site kept for offline use by its worker (kitwork-sw.js),
// and says once, politely, when a new version is ready for the next visit.
"use strict";

// The browser's keys for the window's commands: Alt+Shift (Option+Shift on a
// Mac) with a letter, told apart by the key's place (event.code), since a
// Mac's Option changes the letter itself. No browser on Linux, Windows or a
// Mac takes these; the desktop's Ctrl+PageDown, Ctrl+R and Ctrl+T are the
// browser's own there.
const kitworkKeys = [
    { code: "KeyN", command: "next-page", says: "Next page" },
    { code: "KeyP", command: "previous-page", says: "Previous page" },
    { code: "KeyM", command: "mode", says: "Calculator: switch between Tell mode and Check mode" },
    { code: "KeyD", command: "total", says: "Calculator: to the total defensive points" },
    { code: "KeyR", command: "reset", says: "Calculator: reset" },
    { code: "KeyC", command: "copy", says: "Copy the field's text (its selection, or all of it)" },
    { code: "KeyV", command: "box", says: "To the \u201cPaste or type here\u201d box" },
];
const keyName = code => "Alt+Shift+" + code.slice(3);

// The controls a key works on, by the program's names for them, so that a
// screen reader tells the key as the control's shortcut.
const kitworkShortcuts = {
    ResetButton: ["KeyR"],
    SwitchButton: ["KeyM"],
    DefPoints: ["KeyD", "KeyC"],
};

const kitworkPage = {
    // The program's control now in the mirror: which control, which of the
    // two mirror elements shows it, and what it was last told to be.
    current: { key: "", element: 0, value: "", editable: false, name: "" },
    valueTimer: 0,

    // The control that has the focus now: its role, its name, its value (a
    // field's text, a combo box's choice), its description, whether it is
    // checked ("true", "false" or ""), for an item of a list the list's
    // name, which a browser wants as the item's parent, the program's name
    // for the control, and whether the player may paste or type into it.
    focus(role, name, value, description, checked, list, control, editable) {
        const canvas = document.getElementById("qtcanvas");
        // An item (a page's tab, a list's entry) is a control of its own.
        const key = control + "|" + role + (role === "tab" || role === "option" ? "|" + name : "");
        const moved = key !== this.current.key;
        // A move shows the control in the other element and points the
        // canvas at it: a new active descendant, which every browser tells
        // as a focus change. A change of the same control stays in place.
        const index = moved ? 1 - this.current.element : this.current.element;
        let mirror = document.getElementById("kitwork-focus-" + index);
        const context = document.getElementById("kitwork-context-" + index);
        if (!mirror || !context)
            return;
        // A control of another kind gets an element of its own: a screen
        // reader keeps an element's role once it has read it.
        if (moved && mirror.getAttribute("role") !== role) {
            const fresh = document.createElement("div");
            fresh.id = mirror.id;
            mirror.replaceWith(fresh);
            mirror = fresh;
        }
        if (role === "option") {
            context.setAttribute("role", "listbox");
            context.setAttribute("aria-label", list);
        } else if (role === "tab") {
            // A tab is read as one of the window's pages.
            context.setAttribute("role", "tablist");
            context.setAttribute("aria-label", "Pages");
        } else {
            context.setAttribute("role", "none");
            context.removeAttribute("aria-label");
        }
        mirror.setAttribute("role", role);
        mirror.setAttribute("aria-label", name);
        mirror.textContent = value;
        for (const attribute of ["aria-valuetext", "aria-checked", "aria-selected", "aria-description",
                                 "aria-keyshortcuts"])
            mirror.removeAttribute(attribute);
        if (role === "spinbutton")
            mirror.setAttribute("aria-valuetext", value);
        if (role === "option" || role === "tab")
            mirror.setAttribute("aria-selected", "true");
        if (checked)
            mirror.setAttribute("aria-checked", checked);
        if (description)
            mirror.setAttribute("aria-description", description);
        const keys = role === "tab" ? ["KeyN", "KeyP"]
            : kitworkShortcuts[control] || (editable ? ["KeyV", "KeyC"] : []);
        if (keys.length)
            mirror.setAttribute("aria-keyshortcuts", keys.map(keyName).join(" "));
        if (moved) {
            // Both elements stay in the tree, so that a browser has the new
            // one's node ready when the canvas points at it: Firefox tells
            // no move to a node it has still to make.
            canvas.setAttribute("aria-activedescendant", mirror.id);
            clearTimeout(this.valueTimer);
        } else if (editable && value !== this.current.value && !/\n/.test(value) && value.length <= 40) {
            // Typed digits are echoed as keys; the field's new figure is
            // told once the typing pauses, as a whole.
            clearTimeout(this.valueTimer);
            this.valueTimer = setTimeout(() => this.announce(name + ": " + (value || "empty")), 700);
        }
        this.current = { key, element: index, value, editable: !!editable, name };
        this.showTarget();
    },

    // The text box's caption says where its text goes.
    showTarget() {
        const target = document.getElementById("kitwork-target");
        const box = document.getElementById("kitwork-box");
        if (!target || !box)
            return;
        target.textContent = this.current.editable
            ? "It goes into the field \u201c" + this.current.name + "\u201d."
            : "First choose a field in Vestaran Kitwork; the text goes into it.";
        // A figure field's text stands in the box, for a phone's keyboard to
        // edit; a report is only added to.
        if (document.activeElement !== box)
            box.value = this.current.editable && !/\n/.test(this.current.value) && this.current.value.length <= 40
                ? this.current.value : "";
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
        // A result told after typing says more than the figure typed.
        clearTimeout(this.valueTimer);
        const line = document.createElement("p");
        line.textContent = message;
        log.appendChild(line);
    }
};
window.kitworkPage = kitworkPage;

// The program's side of the page's input, once it runs.
function kitworkProgram() {
    const module = window.kitworkLoader && window.kitworkLoader.module();
    return module && module.kitworkPaste ? module : null;
}

// The window at the size that fits the viewport (a phone's), never larger
// than drawn. The canvas is scaled as a whole, so the program's idea of the
// pixel ratio is scaled with it: it then draws as many pixels as the screen
// shows, and stays sharp (kitworkScaledCanvas).
let kitworkScale = 1;
function kitworkFit() {
    const frame = document.getElementById("window");
    const stage = document.getElementById("stage");
    const width = 531, height = 396;
    const room = Math.max(document.documentElement.clientWidth, 1) - 2 * stage.offsetLeft;
    const fit = Math.min(1, room / width, (window.innerHeight - 2 * stage.offsetTop) / height);
    const scale = Math.max(0.3, Math.floor(fit * 1000) / 1000);
    kitworkScale = scale;
    frame.style.transform = scale < 1 ? "scale(" + scale + ")" : "";
    stage.style.width = width * scale + "px";
    stage.style.height = height * scale + "px";
    const canvas = document.getElementById("qtcanvas");
    if (kitworkProgram())
        window.kitworkLoader.resizeCanvasElement(canvas);
}

function kitworkScaledCanvas() {
    const own = Object.getOwnPropertyDescriptor(window, "devicePixelRatio") ||
        Object.getOwnPropertyDescriptor(Window.prototype, "devicePixelRatio");
    if (own && own.get && own.configurable)
        Object.defineProperty(window, "devicePixelRatio", {
            configurable: true,
            get: () => own.get.call(window) * kitworkScale,
        });
    // Qt 6.4 takes its screen's size from the canvas's box as the page
    // shows it, which the scale shrinks: it is given the canvas's own size,
    // so the whole window stays on its screen.
    const canvas = document.getElementById("qtcanvas");
    const measure = Element.prototype.getBoundingClientRect;
    canvas.getBoundingClientRect = function () {
        const shown = measure.call(this);
        return new DOMRect(shown.x, shown.y, shown.width / kitworkScale, shown.height / kitworkScale);
    };
}

function kitworkInput() {
    const canvas = document.getElementById("qtcanvas");
    const box = document.getElementById("kitwork-box");
    let backToCanvas = false;

    // The program's commands, and a paste into the program through the box:
    // caught before the canvas sees the key.
    window.addEventListener("keydown", event => {
        const program = kitworkProgram();
        if (event.altKey && event.shiftKey && !event.ctrlKey && !event.metaKey) {
            const key = kitworkKeys.find(k => k.code === event.code);
            if (!key)
                return;
            event.preventDefault();
            event.stopPropagation();
            if (key.command === "box")
                box.focus();
            else if (program) {
                if (document.activeElement !== canvas)
                    canvas.focus();
                program.kitworkCommand(key.command);
            }
            return;
        }
        // The browser's own keys stay the browser's: the desktop's Ctrl+R,
        // Ctrl+T and Ctrl+PageUp/PageDown would do the program's commands
        // in one browser and the browser's in another.
        if ((event.ctrlKey || event.metaKey) && event.target === canvas &&
            ["KeyR", "KeyT", "PageUp", "PageDown"].includes(event.code)) {
            event.stopPropagation();
            return;
        }
        // A canvas gets no paste in some browsers: the focus goes to the box
        // before the browser pastes, and the box hands the text on.
        const paste = ((event.ctrlKey || event.metaKey) && !event.altKey && event.code === "KeyV") ||
            (event.shiftKey && !event.ctrlKey && event.code === "Insert");
        if (paste && event.target === canvas && kitworkPage.current.editable) {
            event.stopPropagation();
            backToCanvas = true;
            box.value = "";
            box.focus({ preventScroll: true });
        }
    }, true);

    // Caught before Qt's own paste handler, which would paste it again.
    window.addEventListener("paste", event => {
        if (event.target !== box)
            return;
        event.stopPropagation();
        const program = kitworkProgram();
        const text = event.clipboardData ? event.clipboardData.getData("text/plain") : "";
        event.preventDefault();
        if (!program || !kitworkPage.current.editable) {
            backToCanvas = false;
            return;
        }
        program.kitworkPaste(text);
        // A report goes in whole, and the player goes on in the program.
        if (backToCanvas || /\n/.test(text)) {
            backToCanvas = false;
            canvas.focus({ preventScroll: true });
        }
        kitworkPage.showTarget();
    }, true);
    // Typing, a phone keyboard's included: the field takes what the box holds.
    box.addEventListener("input", event => {
        const program = kitworkProgram();
        if (!program || !kitworkPage.current.editable || event.inputType === "insertFromPaste")
            return;
        if (!/\n/.test(kitworkPage.current.value) && kitworkPage.current.value.length <= 40)
            program.kitworkType(box.value.replace(/\n/g, ""));
    });
    box.addEventListener("keydown", event => {
        const program = kitworkProgram();
        if (event.key !== "Enter" || event.shiftKey || !program)
            return;
        event.preventDefault();
        // A report field gets typed text as one paste; a figure field has it
        // already, and Enter is the field's own.
        if (/\n/.test(kitworkPage.current.value) || kitworkPage.current.value.length > 40) {
            program.kitworkPaste(box.value);
            box.value = "";
        } else
            program.kitworkEnter();
    });
    box.addEventListener("blur", () => { backToCanvas = false; kitworkPage.showTarget(); });

    // Taps: Qt reads a touch's place unscaled, so the page hands taps to
    // the program as clicks at the window's own place. A tap on a field
    // brings the box, and with it a phone's keyboard.
    const tapPhases = { pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 2 };
    for (const type of Object.keys(tapPhases)) {
        canvas.addEventListener(type, event => {
            const program = kitworkProgram();
            if (event.pointerType === "mouse" || !program || (type === "pointermove" && !event.buttons))
                return;
            event.preventDefault();
            const rect = canvas.getBoundingClientRect();
            const x = Math.round((event.clientX - rect.left) / kitworkScale);
            const y = Math.round((event.clientY - rect.top) / kitworkScale);
            if (type === "pointerdown")
                canvas.focus({ preventScroll: true });
            program.kitworkTap(tapPhases[type], x, y);
            if (type === "pointerup" && kitworkPage.current.editable) {
                box.focus({ preventScroll: true });
                // A figure is typed anew, as in a field the tap selects.
                box.select();
            }
        }, true);
    }
    for (const type of ["touchstart", "touchmove", "touchend", "touchcancel"])
        canvas.parentElement.addEventListener(type, event => {
            if (event.target !== canvas)
                return;
            event.stopPropagation();
            event.preventDefault();
        }, { capture: true, passive: false });

    // Nothing lost: a reload or a new address asks first while any field
    // holds what the player put there.
    window.addEventListener("beforeunload", event => {
        const program = kitworkProgram();
        if (program && program.kitworkHoldsWork()) {
            event.preventDefault();
            event.returnValue = "Vestaran Kitwork holds your pasted reports and figures.";
        }
    });
}

function kitworkListKeys() {
    const list = document.getElementById("kitwork-keys");
    for (const key of kitworkKeys) {
        const term = document.createElement("dt");
        const keys = document.createElement("kbd");
        keys.textContent = keyName(key.code);
        term.appendChild(keys);
        const says = document.createElement("dd");
        says.textContent = key.says;
        list.append(term, says);
    }
}

// What the site's worker says. Its word that it keeps a build other than this
// page's means a new version is ready: the page that is open goes on as it
// is, and the next visit opens the new one.
function kitworkOffline() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext)
        return () => {};
    const meta = document.querySelector('meta[name="kitwork-build"]');
    const build = meta ? meta.content : "";
    let told = false;
    navigator.serviceWorker.addEventListener("message", event => {
        const said = event.data || {};
        if (said.kitwork !== "ready" || !said.build || said.build === build || told)
            return;
        told = true;
        document.getElementById("kitwork-update").textContent =
            "A new version of Vestaran Kitwork is ready: it opens the next time you open or reload this page.";
    });
    navigator.serviceWorker.startMessages();
    // Registered once the program runs: what the worker then keeps is in the
    // browser's cache already, and fetching it does not slow the start.
    return () => {
        navigator.serviceWorker.register("kitwork-sw.js").catch(error =>
            console.warn("Vestaran Kitwork will not work offline here: " + error));
    };
}

function kitworkStart(program) {
    const status = document.getElementById("status");
    const message = document.getElementById("message");
    const bar = document.querySelector("#bar > div");
    const canvas = document.getElementById("qtcanvas");
    const stages = { "Created": 5, "Loading": 40, "Compiling": 70, "Running": 100 };

    // Qt asks at start for clipboard permissions that some browsers do not
    // know; their refusal is no error of the page's.
    if (navigator.permissions && navigator.permissions.query) {
        const query = navigator.permissions.query.bind(navigator.permissions);
        navigator.permissions.query = descriptor => {
            const asked = query(descriptor);
            asked.catch(() => {});
            return asked;
        };
    }
    kitworkListKeys();
    kitworkScaledCanvas();
    kitworkFit();
    window.addEventListener("resize", kitworkFit);
    kitworkInput();
    const keepOffline = kitworkOffline();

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
            // The page may have settled its scale while the program started.
            kitworkFit();
            // The first frame Qt paints comes with the next animation frames.
            requestAnimationFrame(() => requestAnimationFrame(() => {
                performance.mark("kitwork-first-frame");
                keepOffline();
            }));
        }
    });
    qtLoader.loadEmscriptenModule(program);
    window.kitworkLoader = qtLoader;
}
