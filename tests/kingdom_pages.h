// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// Kingdom pages for the tests, benchmarks and fuzz seeds, built the way the
// game's page reads when copied: five blocks, one line per province each.

#include "calc/race.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kitwork::test {

struct ProvinceRow {
    QString name; // the whole name line: ") " ends all but the last
    QString race;
    QString acres;
    QString networth;
    QString fame;
};

// A small living kingdom, one of them a "*" race line.
inline const std::vector<ProvinceRow> threeProvinces = {
    {"Aldoria (M) ", "Orc", "100", "10,000gc", "10"},
    {"Brightwater (F) ", "*Elf", "251", "20,000gc", "20"},
    {"Dunmere (F)", "Human", "300", "90,500gc", "33"},
};

inline QStringList kingdomPageLines(const std::vector<ProvinceRow> &rows)
{
    QStringList lines;
    for (auto field : {&ProvinceRow::name, &ProvinceRow::race, &ProvinceRow::acres, &ProvinceRow::networth,
                       &ProvinceRow::fame}) {
        for (const ProvinceRow &row : rows)
            lines.append(row.*field);
    }
    return lines;
}

inline QString kingdomPage(const std::vector<ProvinceRow> &rows)
{
    return kingdomPageLines(rows).join(u'\n');
}

// A living province of a generated kingdom, numbered from 1.
inline ProvinceRow generatedProvince(int number, int count)
{
    const QString name = QStringLiteral("Province %1 (%2:7)").arg(number).arg(number + 10);
    return {number < count ? name + u' ' : name,
            QString::fromLatin1(raceNames[std::size_t(number % NumberOfRaces)]),
            QString::number(1000 + 37 * number), QStringLiteral("%1,%2gc").arg(80 + number).arg(100 + number),
            QString::number(500 + number)};
}

inline std::vector<ProvinceRow> generatedKingdom(int count)
{
    std::vector<ProvinceRow> rows;
    for (int n = 1; n <= count; ++n)
        rows.push_back(generatedProvince(n, count));
    return rows;
}

} // namespace kitwork::test
