// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "kingdom/kingdom_display.h"

#include "calc/race.h"
#include "platform/checked_math.h"
#include "platform/errors.h"
#include "platform/numbers.h"

namespace kitwork {

QString truncatedText(const Extended &value)
{
    // NaN and infinity have no integer digits, so they are answered in words before the
    // truncation.
    if (value.isNan())
        return QStringLiteral("nan");
    if (value.isInf())
        return value.isNegative() ? QStringLiteral("-inf") : QStringLiteral("inf");
    const Extended whole = value.trunc();
    // Fractions such as 0.7 and -0.7 both cut to zero and leave here as a plain 0, without a sign.
    if (whole.isZero())
        return QStringLiteral("0");
    return QString::fromStdString(whole.wholeText());
}

KingdomCaptions kingdomCaptions(const KingdomTable &table)
{
    KingdomCaptions c;
    for (int race = 0; race < RaceCount; ++race)
        c.raceCounts[race] = QString::number(table.RaceCount[race]);
    // The totals in slot 0 leave out dead provinces, so the divisor must too: 300 and 500 acres
    // plus one dead province give 800 / 2 = 400.
    const Extended living = livingProvinces(table);
    c.totalNW = formatGeneral(table.ProvNW[0]);
    c.totalAcres = formatGeneral(table.ProvAcres[0]);
    // This is total networth over total acres, not the mean of the provinces' ratios: 1000/10 and
    // 3000/100 give 4000/110, shown as 36, not 65.
    c.nwPerAcre = truncatedText(table.ProvNWperAcre[0]);
    c.averageNW = truncatedText(checkedDivide(table.ProvNW[0], living));
    c.averageAcres = truncatedText(checkedDivide(table.ProvAcres[0], living));
    c.averageFame = QString::number(table.ProvFame[0]);
    return c;
}

ProvinceView provinceView(const KingdomTable &table, int item, const QString &itemText)
{
    // List positions start at 0 and provinces at slot 1, so -1 lands on slot 0, the kingdom's
    // totals.
    const int slot = item + 1;
    if (slot < 0 || slot > KingdomTable::MaxProvinces)
        throw RangeError();
    ProvinceView view;
    view.caption = item >= 0 ? itemText : QString();
    view.race = raceName(table.ProvRace[slot]);
    // The parser stores exactly 1 as the networth of a dead province, so this one figure decides
    // all four texts.
    if (table.ProvNW[slot] != 1.0f) {
        view.acres = formatGeneral(table.ProvAcres[slot]);
        view.networth = formatGeneral(table.ProvNW[slot]);
        view.fame = QString::number(table.ProvFame[slot]);
        view.nwPerAcre = truncatedText(table.ProvNWperAcre[slot]);
    } else {
        const QString dead = QStringLiteral("DEAD");
        view.acres = view.networth = view.fame = view.nwPerAcre = dead;
    }
    if (view.caption.isEmpty()) {
        view.caption = QStringLiteral("Avarage");
        view.race = QStringLiteral("N/A");
    }
    return view;
}

} // namespace kitwork
