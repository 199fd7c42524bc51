# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
"""The pasted reports the screen-reader checks walk the program with: a CB
of an Orc province and a military report of the same army, so the figures
heard on the Calculator page are the same from either hand-over, and a
kingdom page of three provinces."""

CB_REPORT = (
    "The Province of Mistvale (4:12)\nRace Orc\nRuler:\nLand:\nPeasants:\nGold:\nFood:\n"
    "Runes:\nNetworth:\nLord Vex\n1,250 acres\n24,800\n310,400\n88,120\n12,000\n402,311\n"
    "Military at home\nOffensive units:\nDefensive units:\nElite units:\nThieves:\nWizards:\n"
    "Horses:\n1,000\n500\n400\n300\n1,100\n640\n2,000"
)
MILITARY_REPORT = (
    "Military report of Mistvale\n\nUnit Number Strength\n\nSoldiers 1000 home\n"
    "Warriors 500 home\nHammerthrowers 400 home\nOgres 300 home\nThieves 30 home"
)
KINGDOM_PAGE = (
    "Aldoria (12:7) \nBrightwater (12:7) \nDunmere (12:7)\n"
    "Orc\n*Elf\nHuman\n"
    "100\n251\n300\n"
    "10,000gc\n20,000gc\n90,500gc\n"
    "10\n20\n33"
)
