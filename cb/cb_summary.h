// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include <QtGlobal>

namespace kitwork {

// The army and race of the last converted CB report, kept for the hand-over
// to the calculator. Zero (an Avian with no army) until a conversion.
struct CBSummary {
    qint32 CBSol = 0;
    qint32 CBDef = 0;
    qint32 CBElite = 0;
    qint32 CBRace = 0;
};

} // namespace kitwork
