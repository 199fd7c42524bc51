// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// CB reports for the tests, as the game prints them: lines 0 to 29, the army
// on lines 23 to 26.

#include <QString>
#include <QStringList>

namespace kitwork::test {

// Builds a 30-line report around an army given as text, and holds the forum text expected for one
// such army. The figures are strings so that a test can pass commas or faulty text through
// unchanged, and plain C strings let an army be a constexpr constant. The report and the expected
// text must be changed together.
struct CBArmy {
    const char *race;
    const char *soldiers;
    const char *offensive;
    const char *defensive;
    const char *elite;
};

inline QStringList cbReport(const CBArmy &army)
{
    return {
        QStringLiteral("The Province of Mistvale (4:12)"),
        QStringLiteral("Race %1").arg(QString::fromUtf8(army.race)),
        QStringLiteral("Ruler:"),
        QStringLiteral("Land:"),
        QStringLiteral("Peasants:"),
        QStringLiteral("Gold:"),
        QStringLiteral("Food:"),
        QStringLiteral("Runes:"),
        QStringLiteral("Networth:"),
        QStringLiteral("Lord Vex"),
        QStringLiteral("1,250 acres"),
        QStringLiteral("24,800"),
        QStringLiteral("310,400"),
        QStringLiteral("88,120"),
        QStringLiteral("12,000"),
        QStringLiteral("402,311"),
        QStringLiteral("Military at home"),
        QStringLiteral("Offensive units:"),
        QStringLiteral("Defensive units:"),
        QStringLiteral("Elite units:"),
        QStringLiteral("Thieves:"),
        QStringLiteral("Wizards:"),
        QStringLiteral("Horses:"),
        QString::fromUtf8(army.soldiers),
        QString::fromUtf8(army.offensive),
        QString::fromUtf8(army.defensive),
        QString::fromUtf8(army.elite),
        QStringLiteral("1,100"),
        QStringLiteral("640"),
        QStringLiteral("2,000"),
    };
}

inline constexpr CBArmy orcArmy{"Orc", "1,000", "500", "400", "300"};

// The forum text of cbReport(orcArmy).
inline QStringList orcForumText()
{
    // Spacing is part of the expectation: "Ruler:" and "Soldiers" run straight into their values,
    // the other pairs have a space. The two totals carry no commas, unlike the copied figures.
    return {
        "Mistvale (4:12)",
        "Race Orc",
        "Ruler:Lord Vex",
        "Land: 1,250 acres",
        "Peasants: 24,800",
        "Gold: 310,400",
        "Food: 88,120",
        "Runes: 12,000",
        "Networth: 402,311",
        "Soldiers1,000",
        "Offensive units: 500",
        "Defensive units: 400",
        "Elite units: 300",
        "Thieves: 1,100",
        "Wizards: 640",
        "Horses: 2,000",
        "Total defence points 2800",
        "Total offence points 4600",
    };
}

} // namespace kitwork::test
