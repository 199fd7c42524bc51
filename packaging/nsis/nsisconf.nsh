; SPDX-License-Identifier: GPL-3.0-or-later
; Copyright (C) 2026 The Vestaran Kitwork developers
; Read by makensis before the installer's script (CPack points NSISCONFDIR
; here). A 64-bit installer for a 64-bit program: it sees the 64-bit Program
; Files folder and registry, and needs no 32-bit layer.
Target amd64-unicode
; No file in the installer carries its time: NSIS would store each one's, and
; CPack writes some of them afresh at every run, so no two runs of the same
; source would give the same installer. Installed files get the time they
; are installed at.
SetDateSave off
