#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
"""Works the real program through the desktop's accessibility bus (AT-SPI),
as a screen reader does: walks every page, reads names, values and
relations, presses and toggles through assistive actions, and listens for
what a screen reader would speak after each result.

Run inside its own D-Bus session (scripts/a11y_check.sh does that):
    dbus-run-session -- /usr/bin/python3 atspi_check.py path/to/kitwork
"""

import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402
from reports import CB_REPORT, MILITARY_REPORT  # noqa: E402

KINGDOM_PAGE = (
    "Aldoria (12:7) \nBrightwater (12:7) \nColdharbour (12:7) \nDunmere (12:7) \nEastmarch (12:7)\n"
    "Orc\n*Elf\nHuman\nFaery\nDwarf\n"
    "1204\n980\nDEAD\n1512\n760\n"
    "96,300gc\n81,220gc\nDEAD\n130,900gc\n60,050gc\n"
    "412\n380\nDEAD\n505\n290"
)
LIVING_PROVINCES = 4

# The captions the screen shows on captioned controls, page by page.
CAPTIONS = {
    "Main": [],
    "Kingdom": ["KDConvert", "Reset all", "Output", "Top Provinces", "Networth per Acre", "Networth",
                "Acres", "M a x"],
    "CB Converter": ["Convert to forumtext", "Send info to Calculator", "Autopaste from clipboard",
                     "Autocopy to clipboard"],
    "Calculator": ["Check mode", "Tell mode", "Calculate", "Reset all"],
    "SoM": ["Send info to Calculator"],
}
CAPTIONED_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
                   pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_TOGGLE_BUTTON}
NO_ROLE = {pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_FILLER, pyatspi.ROLE_REDUNDANT_OBJECT}

failures = []
heard = []
value_changes = []
text_changes = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


def check(condition, message):
    if not condition:
        fail(message)
    return condition


def pump(seconds):
    """Lets events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def on_value(event):
    value_changes.append(event.source)


def on_text_change(event):
    try:
        text_changes.append((event.source.name, showing(event.source)))
    except Exception:  # an object may be gone by the time we ask
        pass


def on_event(event):
    if event.detail1 != 1:
        return
    try:
        if event.source.getRole() in (pyatspi.ROLE_NOTIFICATION, pyatspi.ROLE_ALERT):
            heard.append(event.source.name)
    except Exception:  # an object may be gone by the time we ask
        pass


def states(obj):
    return obj.getState()


def showing(obj):
    return states(obj).contains(pyatspi.STATE_SHOWING)


def walk(obj, inside_combo=False):
    """Every object under obj, and whether it is part of a combo box."""
    yield obj, inside_combo
    combo = inside_combo or obj.getRole() == pyatspi.ROLE_COMBO_BOX
    for child in obj:
        if child is not None:
            yield from walk(child, combo)


def find(root, role, name=None, predicate=None):
    for obj, _ in walk(root):
        if obj.getRole() == role and (name is None or obj.name == name) and (predicate is None or predicate(obj)):
            return obj
    raise LookupError(f"no {role} named {name!r}")


def normal(text):
    return re.sub(r"\s+", "", text.rstrip(":")).lower()


def text_of(obj):
    t = obj.queryText()
    return t.getText(0, t.characterCount)


def do(obj, action_name):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == action_name.lower():
            action.doAction(i)
            pump(0.3)
            return True
    fail(f"{obj.name!r} offers no {action_name} action (has {[action.getName(i) for i in range(action.nActions)]})")
    return False


def set_text(obj, text):
    obj.queryEditableText().setTextContents(text)
    pump(0.1)


def open_page(frame, caption):
    tab = find(frame, pyatspi.ROLE_PAGE_TAB, caption)
    do(tab, "Press")
    return page_of(frame, caption)


def page_of(frame, caption):
    """A page is a panel named by its tab, in the unnamed panel of pages."""
    return find(frame, pyatspi.ROLE_PANEL, caption,
                lambda o: o.parent.getRole() == pyatspi.ROLE_PANEL and o.parent.name == "")


def extents(obj):
    return obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def label_beside(page, obj):
    """The showing label nearest to the left of the control on its row."""
    box = extents(obj)
    best = None
    for other, _ in walk(page):
        if other.getRole() != pyatspi.ROLE_LABEL or not showing(other) or not other.name:
            continue
        e = extents(other)
        centre = e.y + e.height / 2
        if box.y <= centre <= box.y + box.height and e.x + e.width <= box.x + 6:
            if best is None or e.x > extents(best).x:
                best = other
    return best


def screen_texts(page_caption, page, obj):
    """What the screen shows for a control: its caption, or the label tied
    to it, or the label beside it."""
    role = obj.getRole()
    if role in CAPTIONED_ROLES:
        shown = [c for c in CAPTIONS.get(page_caption, []) + [page_caption] if normal(c) in normal(obj.name)]
        if shown or role == pyatspi.ROLE_PUSH_BUTTON:
            return shown or [None]
    if role == pyatspi.ROLE_COMBO_BOX:
        # Named by what it chooses; what is chosen is its value, not its name.
        for child in obj:
            if child.getRole() == pyatspi.ROLE_TEXT:
                check(normal(text_of(child)) not in normal(obj.name),
                      f"{page_caption}: combo box {obj.name!r} says its choice {text_of(child)!r} in its name")
        return []
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            # A group box labels what it holds too; the caption beside it counts.
            labels = [relation.getTarget(i) for i in range(relation.getNTargets())]
            labels = [t.name for t in labels if t.getRole() == pyatspi.ROLE_LABEL]
            if labels:
                return labels
    beside = label_beside(page, obj)
    return [beside.name] if beside is not None else []


def walk_page(frame, caption):
    page = open_page(frame, caption)
    reachable = []
    for obj, inside_combo in walk(page):
        st = states(obj)
        if inside_combo or not (st.contains(pyatspi.STATE_FOCUSABLE) and st.contains(pyatspi.STATE_SHOWING)):
            continue
        if obj.getRole() == pyatspi.ROLE_LIST_ITEM:
            continue  # items are read with their list
        reachable.append(obj)
    names = {}
    for obj in reachable:
        where = f"{caption}: {obj.getRoleName()} {obj.name!r}"
        check(obj.getRole() not in NO_ROLE, f"{where} has no role a screen reader knows")
        check(obj.name.strip() != "", f"{where} has no name")
        check(not re.search(r"(?:\b\w\b ){2,}\b\w\b", obj.name), f"{where} is read letter by letter")
        for shown in screen_texts(caption, page, obj):
            check(shown is not None and normal(shown) in normal(obj.name),
                  f"{where}: its name lacks what the screen shows ({shown!r})")
        names.setdefault(obj.name, []).append(obj)
    for name, objs in names.items():
        check(len(objs) == 1, f"{caption}: {len(objs)} controls share the name {name!r}")
    # The title page's art is either hidden or one described image.
    for obj, _ in walk(page):
        if obj is not page and showing(obj) and obj.getRole() == pyatspi.ROLE_FILLER and obj.name:
            fail(f"{caption}: a {obj.getRoleName()} {obj.name!r} is exposed with no role a reader knows")
    print(f"  {caption}: {len(reachable)} reachable controls", flush=True)
    return page


def expect_heard(what, pattern):
    pump(0.5)
    said = [h for h in heard if re.search(pattern, h)]
    check(said, f"after {what} a screen reader hears nothing matching {pattern!r} (heard {heard})")
    if said:
        print(f"  after {what} a screen reader hears: {said[-1]!r}", flush=True)
    heard.clear()
    return said[-1] if said else ""


def kingdom_checks(frame):
    page = open_page(frame, "Kingdom")
    do(find(page, pyatspi.ROLE_PUSH_BUTTON, "Output"), "Press")
    check(not showing(find(page, pyatspi.ROLE_TEXT, "Forum report")),
          "an assistive press on the hidden Output showed the forum report")
    set_text(find(page, pyatspi.ROLE_TEXT, "Kingdom page"), KINGDOM_PAGE)
    do(find(page, pyatspi.ROLE_PUSH_BUTTON, predicate=lambda o: o.name.startswith("KDConvert")), "Press")
    expect_heard("KDConvert", r"provinces.*Total Networth: 368470")

    spinner = find(page, pyatspi.ROLE_SPIN_BUTTON)
    value = spinner.queryValue()
    shown = text_of(find(page, pyatspi.ROLE_TEXT, "Number of top provinces"))
    check((value.currentValue, value.minimumValue, value.maximumValue) == (int(shown), 1, LIVING_PROVINCES),
          f"the spinner reads {value.currentValue} in {value.minimumValue}..{value.maximumValue}, NrTP shows {shown}")

    options = [find(page, pyatspi.ROLE_RADIO_BUTTON, n) for n in ("Networth per Acre", "Networth", "Acres")]
    options += [find(page, pyatspi.ROLE_TEXT, "Number of top provinces"), spinner,
                find(page, pyatspi.ROLE_PUSH_BUTTON, "Max")]
    enabled = lambda: [states(o).contains(pyatspi.STATE_ENABLED) for o in options]  # noqa: E731
    check(not any(enabled()), "the top-province options are enabled before Top Provinces is ticked")
    do(find(page, pyatspi.ROLE_CHECK_BOX, "Top Provinces"), "Toggle")
    check(all(enabled()), f"toggling Top Provinces left options disabled: {enabled()}")
    value_changes.clear()
    do(find(spinner, pyatspi.ROLE_PUSH_BUTTON, "Decrease the number of top provinces"), "Press")
    check(spinner.queryValue().currentValue == LIVING_PROVINCES - 1, "the spinner's Decrease did not step it")
    check(any(s.getRole() == pyatspi.ROLE_SPIN_BUTTON for s in value_changes), "a step sent no value-change event")

    do(find(page, pyatspi.ROLE_PUSH_BUTTON, "Output"), "Press")
    expect_heard("Output", r"Forum report written")
    # (Focus itself is the GUI tests' business: without a window manager the
    # window here is never active.)
    check(not states(find(page, pyatspi.ROLE_TEXT, "Kingdom page")).contains(pyatspi.STATE_FOCUSABLE),
          "the paste field can take focus under the forum report")
    walk_page(frame, "Kingdom")


def cb_checks(frame):
    page = open_page(frame, "CB Converter")
    memo = find(page, pyatspi.ROLE_TEXT, "Paste your CB here")
    # The conversion's hidden helpers are no part of what a screen reader sees.
    helpers = [o.name for o, _ in walk(frame) if o.name in ("Button4", "Work area", "Scratch field")]
    check(not helpers, f"hidden helper controls are on the accessibility tree: {helpers}")
    set_text(memo, CB_REPORT)
    pump(0.3)
    text_changes.clear()
    do(find(page, pyatspi.ROLE_PUSH_BUTTON, "Convert to forumtext"), "Press")
    expect_heard("Convert to forumtext", r"Forum text written")
    # One change of the field (its delete and its insert), not one per line:
    # a screen reader drops a flood of events, the result's with them.
    shown = [name for name, visible in text_changes if visible]
    check(shown == ["Paste your CB here"] * 2,
          f"the conversion sent {len(shown)} text events from shown controls: {shown}")
    do(find(page, pyatspi.ROLE_PUSH_BUTTON, "Send info to Calculator"), "Press")
    expect_heard("Send info to Calculator on the CB page", r"Total defensive points: \d+")


def som_checks(frame):
    page = open_page(frame, "SoM")
    set_text(find(page, pyatspi.ROLE_TEXT, "Military report"), MILITARY_REPORT)
    do(find(page, pyatspi.ROLE_PUSH_BUTTON, "Send info to Calculator"), "Press")
    expect_heard("Send info to Calculator on the SoM page", r"Total defensive points: \d+")


def calc_checks(frame):
    page = open_page(frame, "Calculator")
    soldiers = find(page, pyatspi.ROLE_TEXT, "Opponent's Soldiers")
    set_text(soldiers, "1000")
    # Screen readers build a line from its attribute runs: one run must cover
    # the whole figure, or its last digit is lost ("100").
    for offset in (0, 3):
        _, start, end = soldiers.queryText().getAttributeRun(offset, False)
        check((start, end) == (0, 4), f"the field's attribute run at {offset} is {start}-{end}, not 0-4")
    do(find(page, pyatspi.ROLE_PUSH_BUTTON, "Calculate"), "Press")
    said = expect_heard("Calculate", r"Total defensive points: \d+")
    defence = text_of(find(page, pyatspi.ROLE_TEXT, "Total defensive points"))
    check(f"Total defensive points: {defence}" in said, f"the result told ({said!r}) is not the one shown ({defence})")

    human = find(find(page, pyatspi.ROLE_LIST, "Opponents race"), pyatspi.ROLE_LIST_ITEM, "Human")
    do(human, "Toggle")
    expect_heard("choosing the opponent's race", r"Total defensive points: \d+")
    do(human, "Toggle")
    check(states(human).contains(pyatspi.STATE_SELECTED), "a second toggle left the race list without a choice")
    defensive = find(page, pyatspi.ROLE_TEXT, predicate=lambda o: o.name.startswith("Opponent's")
                     and extents(o).y == extents(find(page, pyatspi.ROLE_TEXT, "Opponent's Soldiers")).y + 28)
    beside = label_beside(page, defensive)
    check(beside is not None and normal(beside.name) in normal(defensive.name),
          f"the opponent's defensive field is named {defensive.name!r} beside {beside and beside.name!r}")

    for combo in [o for o, _ in walk(page) if o.getRole() == pyatspi.ROLE_COMBO_BOX]:
        for child in combo:
            if child.getRole() == pyatspi.ROLE_TEXT:
                set_text(child, "Peace")
    walk_page(frame, "Calculator")

    do(find(page, pyatspi.ROLE_PUSH_BUTTON, "Check mode"), "Press")
    do(find(page, pyatspi.ROLE_PUSH_BUTTON, "Calculate"), "Press")
    expect_heard("Calculate in Check mode", r"You are NOT able to get through")
    labels = [o.name for o, _ in walk(page) if o.getRole() == pyatspi.ROLE_LABEL and showing(o)]
    check("You are NOT able to get through" in labels, f"the verdict is not read as one sentence: {labels}")
    check("NOT" not in labels, "the verdict's NOT is read on its own")
    walk_page(frame, "Calculator")


def hostile_checks(frame, app):
    """Another process on the bus may ask anything: a character before the
    text, a span that runs backwards. The program lives on and the field
    keeps its text."""
    page = open_page(frame, "Calculator")
    soldiers = find(page, pyatspi.ROLE_TEXT, "Opponent's Soldiers")
    set_text(soldiers, "250")
    text = soldiers.queryText()
    try:
        text.getCharacterExtents(-1, pyatspi.DESKTOP_COORDS)
        soldiers.queryEditableText().deleteText(0, -500)
        text.getText(-7, -1)
        text.setCaretOffset(-3)
    except Exception as error:  # a dead program answers with a D-Bus error
        fail(f"asking the field for out-of-range offsets failed: {error}")
    pump(0.5)
    check(app.poll() is None, f"the program ended ({app.returncode}) when asked for out-of-range offsets")
    if app.poll() is None:
        check(text_of(soldiers) == "250", f"out-of-range requests changed the field to {text_of(soldiers)!r}")
        print(f"  after getCharacterExtents(-1) and deleteText(0, -500) the program runs and the field "
              f"reads {text_of(soldiers)!r}", flush=True)

def main():
    program = os.path.abspath(sys.argv[1])
    started = time.monotonic()
    display = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                               stdout=subprocess.PIPE)
    os.environ["DISPLAY"] = ":" + display.stdout.readline().decode().strip()
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], stdout=subprocess.DEVNULL)
    time.sleep(0.5)
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(on_value, "object:property-change:accessible-value")
    pyatspi.Registry.registerEventListener(on_text_change, "object:text-changed")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    app = subprocess.Popen([program], env=env)
    try:
        frame = None
        for _ in range(100):
            desktop = pyatspi.Registry.getDesktop(0)
            apps = [a for a in desktop if a is not None and a.name == "Vestaran Kitwork"]
            if apps and apps[0].childCount:
                frame = apps[0][0]
                break
            pump(0.1)
        if frame is None:
            fail("the program never appeared on the accessibility bus")
            return 1
        print(f"program on the bus after {time.monotonic() - started:.1f} s", flush=True)
        check(frame.getRole() == pyatspi.ROLE_FRAME and frame.name == "Vestaran Kitwork",
              f"the window is a {frame.getRoleName()} named {frame.name!r}")
        tabs = [t for t in find(frame, pyatspi.ROLE_PAGE_TAB_LIST) if t.getRole() == pyatspi.ROLE_PAGE_TAB]
        check([t.name for t in tabs] == ["Main", "Kingdom", "CB Converter", "Calculator", "SoM"],
              f"the page tabs read {[t.name for t in tabs]}")
        for caption in ("Main", "Kingdom", "CB Converter", "Calculator", "SoM"):
            walk_page(frame, caption)
        kingdom_checks(frame)
        cb_checks(frame)
        som_checks(frame)
        calc_checks(frame)
        hostile_checks(frame, app)
    finally:
        for process in (app, bus, display):
            process.terminate()
            process.wait()
    print(f"accessibility check took {time.monotonic() - started:.1f} s, {len(failures)} failures", flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
