// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "calc/race.h"

#include "platform/text_lines.h"

namespace kitwork {

QString raceName(int race)
{
    return isRace(race) ? QString::fromLatin1(raceNames[std::size_t(race)]) : QString();
}

QStringList raceListItems()
{
    QStringList items;
    // Takes the list spellings, so the fourth item reads "Feary" and does not equal
    // raceName(Faery).
    for (const char *name : raceListNames)
        items.append(QString::fromLatin1(name));
    return items;
}

std::optional<Race> raceFromSecondLetter(QStringView line, int position)
{
    switch (charAt(line, position).unicode()) {
    case u'v':
        return Avian;
    case u'w':
        return Dwarf;
    case u'l':
        return Elf;
    case u'a':
        // In "Race Faery" with position 7, the "a" sends the test on to the "e" at 8. Any other
        // letter there gives Halfling, as the "l" of "Race Halfling" does.
        return charAt(line, position + 1) == u'e' ? Faery : Halfling;
    case u'u':
        return Human;
    case u'r':
        return Orc;
    default:
        return std::nullopt;
    }
}

} // namespace kitwork
