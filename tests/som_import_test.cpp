// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// A pasted military report read into the opponent's race and army.

#include "platform/errors.h"
#include "platform/run_then_show.h"
#include "som/military_report.h"

#include "expect_error.h"

#include <gtest/gtest.h>

#include <optional>

using namespace kitwork;

namespace {

// The opponent's fields as the page shows them after an import: the race
// list starts on the given race, and each figure the import found is
// written, also when it stops at an error. Which fields get written is the
// import's to decide; the order they are written in is this show's own, so
// the tests compare the set.
struct Fields {
    explicit Fields(Race selected = Avian) : race(selected) {}

    Race race;
    std::optional<qint32> soldiers, defensive, elite;
    QStringList writes;

    QStringList written() const
    {
        QStringList fields = writes;
        fields.sort();
        return fields;
    }
};

QStringList sorted(QStringList fields)
{
    fields.sort();
    return fields;
}

void show(const MilitaryReport &found, Fields &fields)
{
    const auto write = [&](auto &field, const auto &value, const char *name) {
        if (!value)
            return;
        field = *value;
        fields.writes.append(QString::fromLatin1(name));
    };
    write(fields.race, found.race, "race");
    write(fields.soldiers, found.soldiers, "soldiers");
    write(fields.defensive, found.defensiveUnits, "defensive");
    write(fields.elite, found.eliteUnits, "elite");
}

void importInto(const TextLines &report, Fields &fields)
{
    MilitaryReport found;
    runThenShow([&] { importMilitaryReport(report, fields.race, found); }, [&] { show(found, fields); });
}

StringLines militaryReport(const QString &soldiers, const QString &defensive, const QString &elite)
{
    return StringLines(QStringList{
        QStringLiteral("Military report of Mistvale"),
        QString(),
        QStringLiteral("Unit Number Strength"),
        QString(),
        soldiers,
        QStringLiteral("Warriors 50 home"),
        defensive,
        elite,
        QStringLiteral("Thieves 30 home"),
    });
}

StringLines withElite(const QString &elite)
{
    return militaryReport(QStringLiteral("Soldiers 1000 home"), QStringLiteral("Pikemen 400 home"), elite);
}

TEST(SoMImport, RaceAndEliteUnitsFromLineSeven)
{
    struct Case {
        const char *line7;
        Race race;
        qint32 elite;
    };
    const Case cases[] = {
        {"Drakes 300 home", Avian, 300},
        {"Beastmasters 420 and more", Faery, 420},
        {"Berserkers 420 and more", Dwarf, 420},
        {"Elf Lords 300 ", Elf, 300},
        {"Half-Giants 12 home", Halfling, 12},
        {"Knights 77 home", Human, 77},
        {"Ogres 5 home", Orc, 5},
        {"Bx 9 ", Dwarf, 9},
    };
    for (const Case &c : cases) {
        Fields fields(Human);
        importInto(withElite(QString::fromUtf8(c.line7)), fields);
        EXPECT_EQ(fields.race, c.race) << c.line7;
        EXPECT_EQ(fields.elite, c.elite) << c.line7;
        EXPECT_EQ(fields.soldiers, 1000) << c.line7;
        EXPECT_EQ(fields.defensive, 400) << c.line7;
        EXPECT_EQ(fields.written(), sorted(QStringList({"race", "soldiers", "defensive", "elite"})))
            << c.line7;
    }
}

TEST(SoMImport, UnknownEliteUnitKeepsTheSelectedRace)
{
    Fields fields(Orc);
    importInto(withElite(QStringLiteral("drakes 300 home")), fields);
    EXPECT_EQ(fields.race, Orc);
    EXPECT_EQ(fields.elite, 300);
    EXPECT_EQ(fields.written(), sorted(QStringList({"soldiers", "defensive", "elite"})));
}

// With Elf still selected, an unrecognised line 7 is read from character 11
// as if it named Elf Lords; otherwise from after its first space.
TEST(SoMImport, ElfRuleFollowsTheSelectionAfterTheRaceStep)
{
    Fields elfSelected(Elf);
    importInto(withElite(QStringLiteral("Unknown 9 64 more")), elfSelected);
    EXPECT_EQ(elfSelected.elite, 64);
    // Character 10 is a digit here: only a start at 11 reads 64.
    Fields elfFromEleven(Elf);
    importInto(withElite(QStringLiteral("Unknown 99 64 x")), elfFromEleven);
    EXPECT_EQ(elfFromEleven.elite, 64);

    Fields avianSelected(Avian);
    importInto(withElite(QStringLiteral("Unknown 9 64 more")), avianSelected);
    EXPECT_EQ(avianSelected.elite, 9);
}

TEST(SoMImport, NumberTokens)
{
    struct Case {
        const char *name;
        const char *line;
        qint32 expected;
    };
    const Case cases[] = {
        {"one space", "Soldiers 1234 home", 1234},
        {"two spaces: the token starts with the space", "Soldiers  1234 home", 1234},
        {"three spaces: the token is one space", "Soldiers   1234 home", 0},
        {"thousands comma ends the number", "Soldiers 12,345 home", 12},
        {"six digits in full", "Soldiers 123456 home", 123456},
        {"seven digits in full", "Soldiers 1234567 home", 1234567},
        {"eight digits read whole", "Soldiers 12345678 home", 12345678},
        {"largest 32-bit figure", "Soldiers 2147483647 home", 2147483647},
        {"negative", "Soldiers -40 home", -40},
        {"no digits", "Soldiers many home", 0},
        {"number glued to a word", "Soldiers 99men home", 99},
    };
    for (const Case &c : cases)
        EXPECT_EQ(readTokenAfterFirstSpace(QString::fromUtf8(c.line)), c.expected) << c.name;
}

TEST(SoMImport, FigureBeyond32BitsIsAnErrorNotAWrappedValue)
{
    EXPECT_TRUE(test::raises<ConvertError>(
        [] { readTokenAfterFirstSpace(QStringLiteral("Soldiers 4294967297 home")); },
        "'4294967297' is not a valid integer value"));
}

TEST(SoMImport, MissingCharacterIsARangeError)
{
    const char *lines[] = {
        "",                   // empty line
        "Soldiers",           // no space
        "Soldiers ",          // nothing after the space
        "Soldiers 1234",      // no space after the number
        "Soldiers  ",         // the token's space is the last character
        "Soldiers 12,345,678" // the comma does not end the token
    };
    for (const char *line : lines)
        EXPECT_THROW(readTokenAfterFirstSpace(QString::fromUtf8(line)), RangeError) << "'" << line << "'";
}

// Each case fails at one step; the fields written before it keep their new
// figures and the later ones are never written.
TEST(SoMImport, ErrorKeepsWhatWasWrittenBeforeIt)
{
    struct Case {
        const char *name;
        StringLines report;
        QStringList writes;
    };
    const Case cases[] = {
        {"empty memo", StringLines(), {}},
        {"empty line 7", withElite(QString()), {}},
        {"B with fewer than three characters", withElite(QStringLiteral("Be")), {}},
        {"line 6 without a space",
         militaryReport(QStringLiteral("Soldiers 1000 home"), QStringLiteral("Pikemen"),
                        QStringLiteral("Ogres 5 home")),
         {"race", "soldiers"}},
        {"elves' line 7 shorter than 11",
         withElite(QStringLiteral("Elf Lords")),
         {"race", "soldiers", "defensive"}},
        {"elite number at the end of its line",
         withElite(QStringLiteral("Ogres 5")),
         {"race", "soldiers", "defensive"}},
        {"empty line 4",
         militaryReport(QString(), QStringLiteral("Pikemen 400 home"), QStringLiteral("Ogres 5 home")),
         {"race"}},
    };
    for (const Case &c : cases) {
        Fields fields(Human);
        EXPECT_THROW(importInto(c.report, fields), RangeError) << c.name;
        EXPECT_EQ(fields.written(), sorted(c.writes)) << c.name;
    }
}

TEST(SoMImport, LinesOtherThanFourSixAndSevenAreNotRead)
{
    StringLines report = withElite(QStringLiteral("Knights 77 home"));
    for (int n : {0, 1, 2, 3, 5, 8})
        report.replace(n, QString());
    Fields fields;
    importInto(report, fields);
    EXPECT_EQ(fields.race, Human);
    EXPECT_EQ(fields.elite, 77);
}

} // namespace
