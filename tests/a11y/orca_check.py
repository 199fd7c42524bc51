#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
"""Runs the real Orca screen reader over the real program, keyboard only, as
a blind player works it, and compares what Orca says with what it must say
(tests/a11y/orca_phrases.txt), part by part of two walks, each on the
program started afresh: every phrase heard once and in order, and no
forbidden phrase at all.

What Orca says is read from its debug log ("SPEECH OUTPUT" lines); every
step waits until that log has gone quiet and Orca and the program are idle,
never for a fixed pause. Speech goes through speech-dispatcher and espeak-ng
into libao's null driver, so no sound card is needed.

Run inside its own D-Bus session (scripts/orca_check.sh does that):
    dbus-run-session -- /usr/bin/python3 orca_check.py path/to/kitwork [WALK] [--transcript]
WALK (first or second) runs that walk alone. With --transcript it also
prints everything Orca said, part by part.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
import tty

from reports import CB_REPORT, KINGDOM_PAGE, MILITARY_REPORT
from x_session import XSession, quiet_home

HERE = os.path.dirname(os.path.abspath(__file__))


SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?(?:\{.*\}| \S.*)?$", re.S)
SPEECH_START = "SPEECH OUTPUT: '"
# Orca 48 speaks a text's line with its line break, which breaks the log's
# line: an utterance may go on for a few lines of the log.
SPEECH_LINES = 8

# How long the log must stay still before a step counts as spoken, and the
# longest a step may take. A step that times out fails, it never passes.
QUIET = 0.5
STEP_LIMIT = 12.0


def cpu_ticks(pids):
    """The processor time the processes have used so far, in clock ticks."""
    total = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except (OSError, IndexError, ValueError):
            pass
    return total


class Orca:
    """What Orca has said so far, read from its debug log."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.pending = ""
        self.open_utterance = None
        self.spoken = []
        # Orca and the program: a step is spoken only when neither works
        # any more. On a busy machine either may pause longer than QUIET
        # between two events without being done.
        self.workers = []

    def read(self):
        """New speech since the last read; True when the log grew."""
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                chunk = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return False
        if not chunk:
            return False
        text = self.pending + chunk
        lines = text.split("\n")
        self.pending = lines.pop()
        for line in lines:
            if self.open_utterance is not None:
                self.open_utterance.append(line)
                m = SPEECH.search("\n".join(self.open_utterance))
                if m:
                    self.spoken.append(m.group(1).rstrip())
                if m or len(self.open_utterance) >= SPEECH_LINES:
                    self.open_utterance = None
                continue
            m = SPEECH.search(line)
            if m:
                self.spoken.append(m.group(1))
            elif SPEECH_START in line:
                self.open_utterance = [line]
        return True

    def settle(self, until=None, limit=STEP_LIMIT):
        """Waits until the log has been still for QUIET seconds (and, when
        given, until `until` says the speech so far is enough)."""
        end = time.monotonic() + limit
        still_since = time.monotonic()
        ticks = cpu_ticks(self.workers)
        while time.monotonic() < end:
            now_ticks = cpu_ticks(self.workers)
            if self.read() or now_ticks != ticks:
                still_since = time.monotonic()
                ticks = now_ticks
            elif time.monotonic() - still_since >= QUIET and (until is None or until(self.spoken)):
                return True
            time.sleep(0.05)
        return False


def load_table(path, series):
    """The walks and their phrases: {walk: [(kind, text), ...]} in order.
    A phrase that starts with a series of Orca and a colon ("48: ...") is
    that series' own wording, and held only against it."""
    walks = {}
    current = None
    with open(path, encoding="utf-8") as table:
        for number, raw in enumerate(table, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            m = re.fullmatch(r"\[([\w-]+)\]", line.strip())
            if m:
                current = walks.setdefault(m.group(1), [])
                continue
            m = re.fullmatch(r"(?:(\d+):\s*)?(heard|said|next|never)\s+(.+)", line.strip())
            if not m or current is None:
                raise SystemExit(f"{path}:{number}: cannot read {line!r}")
            if m.group(1) is None or m.group(1) == series:
                current.append((m.group(2), m.group(3)))
    return walks


def phrase_pattern(kind, text):
    """A phrase matches where its words stand in an utterance (or, said and
    next, as the whole utterance); a number matches only whole, so "480" is
    not heard in "4805" nor "100" in "1000"."""
    if kind in ("said", "next"):
        return re.compile(re.escape(text.strip()) + r"\s*\Z")
    pattern = re.escape(text)
    if text[0].isdigit():
        pattern = r"(?<![\d,.])" + pattern
    if text[-1].isdigit():
        pattern += r"(?![\d])(?![,.]\d)"
    return re.compile(pattern)


def heard_all(phrases):
    """Whether every phrase a walk must hear has been said by now."""
    patterns = [phrase_pattern(kind, text) for kind, text in phrases if kind in ("heard", "said")]
    return lambda spoken: all(any(p.search(s) for s in spoken) for p in patterns)


def compare(part, phrases, spoken):
    """Failures of one part of a walk: each heard phrase once and in order,
    after the previous one; a next phrase right after the previous one; no
    never phrase anywhere."""
    failures = []
    position = 0
    for kind, text in phrases:
        pattern = phrase_pattern(kind, text)
        if kind == "next":
            following = spoken[position + 1] if position + 1 < len(spoken) else None
            if following is None or not pattern.fullmatch(following.strip()):
                before = spoken[position] if position < len(spoken) else None
                failures.append(f"{part}: after {before!r} came {following!r}, not {text!r}")
            else:
                position += 1
            continue
        if kind == "said":
            hits = [i for i, said in enumerate(spoken) if pattern.fullmatch(said.strip())]
        else:
            hits = [i for i, said in enumerate(spoken) if pattern.search(said)]
        if kind == "never":
            for i in hits:
                failures.append(f"{part}: heard the forbidden {text!r} in {spoken[i]!r}")
            continue
        if not hits:
            failures.append(f"{part}: never heard {text!r}")
            continue
        if len(hits) > 1:
            failures.append(f"{part}: heard {text!r} {len(hits)} times: {[spoken[i] for i in hits]}")
        later = [i for i in hits if i >= position]
        if not later:
            failures.append(f"{part}: heard {text!r} out of order ({spoken[hits[0]]!r} came too early)")
            continue
        position = later[0]
    return failures


def copy_terminal(master, path):
    with open(path, "ab", buffering=0) as log:
        while True:
            try:
                chunk = os.read(master, 65536)
            except OSError:  # Orca has closed the terminal
                break
            if not chunk:
                break
            log.write(chunk.replace(b"\r\n", b"\n"))
    os.close(master)


class Desktop(XSession):
    """Xvfb, the AT-SPI bus, a window manager, speech, Orca and the program,
    each stopped by its own process id."""

    def __init__(self, program, home):
        super().__init__(home)
        self.program = program
        self.terminal = None

    def up(self):
        self.xvfb()
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], stdout=subprocess.DEVNULL)
        # A window mapped before the window manager runs is never made
        # active, and Orca then hears nothing of it.
        self.window_manager()
        # Our own speech server, so it is ours to stop, speaking into libao's null driver.
        config = os.path.join(self.home, "speech-dispatcher")
        shutil.copytree("/etc/speech-dispatcher", config)
        with open(os.path.join(config, "speechd.conf"), "a") as conf:
            conf.write('AudioOutputMethod "libao"\nDefaultModule espeak-ng\n')
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                    "--log-dir", self.home], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Orca writes its debug file through an 8 KB buffer, so what it said
        # last would reach the file only with the next key. Written to a
        # terminal, Python flushes every line; one is copied to the log here.
        self.log = os.path.join(self.home, "orca-debug.out")
        master, terminal = os.openpty()
        tty.setraw(terminal)
        threading.Thread(target=copy_terminal, args=(master, self.log), daemon=True).start()
        # Orca will not start while another Orca of the same user runs, and
        # asks pgrep; another check's Orca has a display and buses of its
        # own, so neither need know of the other. Run by its interpreter,
        # this one is no process named orca to theirs.
        shims = os.path.join(self.home, "bin")
        os.makedirs(shims)
        with open(os.path.join(shims, "pgrep"), "w") as pgrep:
            pgrep.write("#!/bin/sh\nexit 1\n")
        os.chmod(os.path.join(shims, "pgrep"), 0o755)
        env = dict(os.environ, PATH=shims + os.pathsep + os.environ.get("PATH", ""))
        self.orca = self.start([sys.executable, shutil.which("orca"), "--debug-file", os.ttyname(terminal)],
                               env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Held open here too: a terminal nobody holds reads as closed.
        self.terminal = terminal
        return Orca(self.log)

    def run_program(self):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.app = self.start([self.program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The window is worked with the keyboard, so it must have it.
        try:
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.app.pid),
                            "windowactivate", "--sync"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           timeout=30)
        except subprocess.TimeoutExpired:
            pass  # told as the window Orca never names

    def down(self):
        # Orca acts on SIGTERM only once its main loop runs again; a key wakes it.
        if self.orca.poll() is None:
            self.orca.send_signal(signal.SIGTERM)
            subprocess.run(["xdotool", "key", "shift"], stderr=subprocess.DEVNULL)
        super().down()
        if self.terminal is not None:
            os.close(self.terminal)


MODIFIERS = {"ctrl", "shift", "alt"}


def orca_on(desktop):
    """Brings the desktop up with Orca; Orca, once it says it is on, or
    None (and why, said) when it never does."""
    orca = desktop.up()
    orca.workers = [desktop.orca.pid]
    if not orca.settle(until=lambda s: any("Screen reader on" in x for x in s), limit=60):
        print("FAIL: Orca never said it is on", flush=True)
        return None
    return orca


def keys(*names):
    """Presses each key in turn as a person does: a modifier goes down
    first and comes up last, with time between, so the screen reader sees
    the chord whole (xdotool's "key ctrl+Home" can let go of Ctrl before
    Orca has seen Home, and Orca then takes it for Home)."""
    for name in names:
        *held, key = name.split("+")
        if not held or not MODIFIERS.issuperset(held):
            subprocess.run(["xdotool", "key", name], check=True)
            continue
        subprocess.run(["xdotool", "keydown", *held], check=True)
        time.sleep(0.15)
        subprocess.run(["xdotool", "key", key], check=True)
        time.sleep(0.15)
        subprocess.run(["xdotool", "keyup", *reversed(held)], check=True)
        time.sleep(0.06)


# The walks: what a player does, key by key. Each step is a list of keys or
# a callable; after each step the check waits until Orca's log is still.
# Each walk starts the program afresh and is cut into parts, whose phrases
# are in orca_phrases.txt under the part's name.
def walks(desktop):
    def paste(text):
        return [lambda: desktop.copy(text), ["ctrl+v"]]

    first = {
        "kingdom": [
            ["ctrl+Next"], ["Tab"],            # the Kingdom page; its paste field
            *paste(KINGDOM_PAGE),
            ["Tab"], ["space"],                # KDConvert
            ["Tab"], ["Tab"], ["Tab"],         # Reset all, Output, Top Provinces
            ["space"],
            ["Tab"], ["Tab"],                  # the top list's order; its number
            ["Up"],                            # already the most: nothing moves
            ["Down"],
            ["Tab"], ["Tab"],                  # Max; Show province
            ["Down"],
            ["Tab"], ["space"],                # Put Total Networth in the report
            ["shift+Tab"], ["shift+Tab"], ["shift+Tab"], ["shift+Tab"], ["shift+Tab"], ["shift+Tab"],
            ["space"],                         # Output
            ["shift+Tab"], ["space"],          # Reset all
        ],
        "cb": [
            ["ctrl+Next"],                     # the CB Converter page, in its field
            *paste(CB_REPORT),
            ["Tab"], ["space"],                # Convert to forumtext
            ["Tab"], ["space"],                # Send info to Calculator
        ],
        "calc": [
            ["Up"],                            # the opponent's race
            ["Tab"], ["Tab"], ["Tab"], ["Tab"],  # his army; Guardstations
            ["Tab"], ["Tab"], ["Tab"], ["Tab"], ["Tab"], ["Tab"],  # Strongholds, the check boxes
            ["Tab"], ["Down"], ["Down"],       # their relation to you
            ["Tab"], ["Down"], ["Down"],       # your relation to them
            ["Tab"],                           # your race
            ["Tab"], ["space"],                # Check mode
            ["Tab"], ["space"],                # Calculate
            ["shift+Tab"], ["space"],          # Tell mode
            ["ctrl+t"],                        # the total defensive points
            ["ctrl+r"],                        # Reset all
        ],
        "som": [
            ["ctrl+Next"],                     # the SoM page, in its field
            *paste(MILITARY_REPORT),
            ["Tab"], ["space"],                # Send info to Calculator
        ],
    }
    second = {
        "kingdom-box": [
            ["ctrl+Next"], ["Tab"], ["Tab"],   # the Kingdom page, past its empty field to KDConvert
            ["space"],                         # no page to read: an error box
        ],
        "kingdom-box-closed": [["Return"]],  # OK
        "calc-box": [
            ["ctrl+Next"], ["ctrl+Next"],      # the Calculator page, its opponent's race
            ["Tab"], ["1"], ["x"],             # a typo in his soldiers
            ["Return"],                        # calculate: the conversion error's box
        ],
        "calc-box-closed": [["Return"]],     # OK
        "typing": [
            ["BackSpace"], ["BackSpace"],
            ["1"], ["2"], ["3"], ["4"], ["5"], ["6"],  # one digit past the field's limit
            ["Return"],                        # calculate from the field
        ],
        "races": [
            ["shift+Tab"], ["h"],              # the opponent's race by its first letter
            ["Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab"],
            ["Tab"], ["e"],                    # your race by its first letter
        ],
        "modes": [
            ["Tab"], ["space"], ["space"],     # Check mode, then Tell mode again
        ],
        "reset": [
            ["ctrl+r"],                        # Reset all, from the mode button
            ["Tab"],                           # the focus stayed: Calculate comes next
        ],
        "som-box": [
            ["ctrl+Next"], ["Tab"],            # the SoM page, past its empty field
            ["space"],                         # no report to read: an error box
        ],
        "som-box-closed": [["Return"]],      # OK
        "som-handover": [
            ["shift+Tab"],                     # the report field
            *paste(MILITARY_REPORT),
            ["Tab"], ["space"],                # Send info to Calculator
        ],
        "forum": [
            ["ctrl+Prior"],                    # the CB Converter page, in its field
            *paste(CB_REPORT + "\n"),          # as copied from a browser: a final line break
            ["Tab"], ["space"],                # Convert to forumtext
            ["shift+Tab"],                     # the forum text
        ],
        "forum-lines": [
            ["ctrl+Home"], ["Down"], ["ctrl+End"], ["Up"],
        ],
    }
    return {"first": first, "second": second}


def elapsed_too_long(started):
    return time.monotonic() - started > 180


def walk_through(orca, desktop, parts, table, transcript):
    """Works one walk's parts in order; its failures."""
    failures = []
    for part, steps in parts.items():
        start = len(orca.spoken)
        for step in steps:
            if transcript:
                orca.spoken.append(f"--- {step if not callable(step) else 'copy to the clipboard'}")
            if callable(step):
                step()
            else:
                keys(*step)
            if not orca.settle():
                failures.append(f"{part}: Orca never fell silent after {step}")
                print("FAIL:", failures[-1], flush=True)
        # A result told as the focus moves may come after a pause.
        orca.settle(until=lambda spoken: heard_all(table.get(part, []))(spoken[start:]))
        said = orca.spoken[start:]
        if transcript:
            print(f"== {part}", flush=True)
            for line in said:
                print(f"  SPEECH OUTPUT: {line!r}" if not line.startswith("---") else line, flush=True)
        said = [line for line in said if not line.startswith("---")]
        everywhere = [phrase for phrase in table.get("all", []) if phrase[0] == "never"]
        part_failures = compare(part, table.get(part, []) + everywhere, said)
        failures += part_failures
        print(f"{part}: {len(said)} utterances, {len(part_failures)} failures", flush=True)
        for line in part_failures:
            print("FAIL:", line, flush=True)
        if part_failures and not transcript:
            print(f"What Orca said on the part {part}:", flush=True)
            for line in said:
                print(f"  SPEECH OUTPUT: {line!r}", flush=True)
    return failures


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    transcript = "--transcript" in sys.argv
    program = os.path.abspath(args[0])
    only = args[1] if len(args) > 1 else None
    version = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "orca"], capture_output=True, text=True)
    # The phrases are what Debian 12's Orca 43 and Debian 13's Orca 48 say.
    if version.returncode != 0 or not version.stdout.startswith(("43.", "48.")):
        print(f"FAIL: this check needs Debian's Orca 43 or 48 series; found {version.stdout or 'no orca package'}."
              " Install it with scripts/setup.sh.", flush=True)
        return 1

    table = load_table(os.path.join(HERE, "orca_phrases.txt"), version.stdout.split(".")[0])
    started = time.monotonic()
    home = quiet_home("kitwork-orca-")
    desktop = Desktop(program, home)
    failures = []
    try:
        orca = orca_on(desktop)
        if orca is None:
            return 1
        for walk, parts in walks(desktop).items():
            if only and walk != only:
                continue
            heard_before = len(orca.spoken)
            desktop.run_program()
            orca.workers = [desktop.orca.pid, desktop.app.pid]
            if not orca.settle(until=lambda s: any("Vestaran Kitwork" in x for x in s[heard_before:]), limit=30):
                failures.append(f"{walk}: Orca never named the program's window")
                print("FAIL:", failures[-1], flush=True)
            else:
                failures += walk_through(orca, desktop, parts, table, transcript)
            desktop.stop(desktop.app)
        if elapsed_too_long(started):
            failures.append(f"the check took {time.monotonic() - started:.0f} s, over its 3 minutes")
    finally:
        desktop.down()
        if os.environ.get("KITWORK_ORCA_LOG"):
            shutil.copy(desktop.log, os.environ["KITWORK_ORCA_LOG"])
        shutil.rmtree(home, ignore_errors=True)
    print(f"Orca check took {time.monotonic() - started:.1f} s, {len(failures)} failures", flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
