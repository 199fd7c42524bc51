# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
"""An X session of a check's own: Xvfb, a window manager, the X clipboard,
and every process it starts, each stopped by its own process id (never by
name: other checks may run beside it)."""

import os
import subprocess
import tempfile
import time


def quiet_home(prefix):
    """A HOME of its own for a session: settings kept in memory, configuration
    and caches inside it, and sound sent nowhere."""
    home = tempfile.mkdtemp(prefix=prefix)
    os.environ.update(HOME=home, GSETTINGS_BACKEND="memory", XDG_CONFIG_HOME=os.path.join(home, ".config"),
                      XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_CACHE_HOME=os.path.join(home, ".cache"))
    with open(os.path.join(home, ".libao"), "w") as ao:
        ao.write("default_driver=null\n")
    return home


class XSession:
    def __init__(self, home):
        self.home = home
        self.processes = []
        self.clipboard = None

    def start(self, argv, **kwargs):
        process = subprocess.Popen(argv, **kwargs)
        self.processes.append(process)
        return process

    def xvfb(self):
        display = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                             stdout=subprocess.PIPE)
        os.environ["DISPLAY"] = ":" + display.stdout.readline().decode().strip()

    def window_manager(self):
        """Openbox, started again should it not come up."""
        manager_log = open(os.path.join(self.home, "openbox.log"), "w")
        for _ in range(3):
            manager = self.start(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=manager_log)
            for _ in range(100):
                if subprocess.run(["xdotool", "get_desktop"], capture_output=True).returncode == 0:
                    return
                time.sleep(0.05)
            self.stop(manager)
        with open(os.path.join(self.home, "openbox.log")) as log:
            raise SystemExit("the window manager never ran:\n" + log.read())

    def copy(self, text):
        """Puts text on the X clipboard, as copying it elsewhere would."""
        if self.clipboard is not None:
            self.stop(self.clipboard)
        self.clipboard = self.start(["xclip", "-quiet", "-selection", "clipboard"], stdin=subprocess.PIPE,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.clipboard.stdin.write(text.encode())
        self.clipboard.stdin.close()
        for _ in range(100):
            out = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True)
            if out.stdout.decode() == text:
                return
            time.sleep(0.05)
        raise SystemExit("the clipboard never took the text")

    def stop(self, process):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if process in self.processes:
            self.processes.remove(process)

    def down(self):
        for process in reversed(list(self.processes)):
            self.stop(process)
