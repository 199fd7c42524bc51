// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "kingdom/kingdom_parser.h"

#include "calc/race.h"
#include "kingdom/kingdom_ranking.h"
#include "platform/checked_math.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/text_lines.h"

#include <optional>

namespace kitwork {

namespace {

bool startsWithDeadMarker(QStringView line)
{
    return charAt(line, 1) == u'D';
}

// Acres and fame figures stand within the first six characters of their line;
// anything after them belongs to the next column of the page.
qint64 leadingFigure(QStringView line)
{
    return readLeadingNumber(line.left(6));
}

void recordRace(KingdomTable &table, int slot, std::optional<Race> race)
{
    if (!race)
        return;
    table.ProvRace[slot] = *race;
    ++table.RaceCount[*race];
}

// The networth column reads like "1,234,567gc": every character up to the
// "g", commas dropped. The first character is taken even if it is a "g".
QString networthDigits(QStringView line)
{
    QString digits;
    const QChar first = charAt(line, 1);
    if (first != u',')
        digits += first;
    for (int n = 2;; ++n) {
        const QChar c = charAt(line, n);
        if (c == u'g')
            return digits;
        if (c != u',')
            digits += c;
    }
}

} // namespace

QString tooManyProvincesMessage()
{
    return QStringLiteral("The page lists more than %1 provinces").arg(KingdomTable::MaxProvinces);
}

int findProvinceCount(const TextLines &page)
{
    for (int k = 0;; ++k) {
        const QString line = page.line(k);
        // The game copies every name line but the last with a space after
        // the province's "(island:number)", so the character before the end
        // tells whether more names follow. Testing the last character
        // instead would read the last name as one more province.
        const bool more = charAt(line, int(line.size()) - 1) == u')';
        if (!more)
            return k + 1;
        // Stop at the first line the table cannot hold, so that a long paste
        // of such lines is not scanned to its end.
        if (k + 1 >= KingdomTable::MaxProvinces)
            throw KitError(tooManyProvincesMessage());
    }
}

void readNames(const TextLines &page, KingdomTable &table)
{
    for (int r = 1; r <= table.NrProv; ++r)
        table.ProvName[r] = page.line(r - 1);
}

void readRaces(const TextLines &page, KingdomTable &table)
{
    const int n = table.NrProv;
    for (int r = 1; r <= n; ++r) {
        const QString line = page.line(n + r - 1);
        recordRace(table, r, raceFromSecondLetter(line, 2));
        // A marked line ("*Elf") carries the name one position further on.
        if (charAt(line, 1) == u'*')
            recordRace(table, r, raceFromSecondLetter(line, 3));
    }
}

void readAcres(const TextLines &page, KingdomTable &table)
{
    const int n = table.NrProv;
    for (int r = 1; r <= n; ++r) {
        const QString line = page.line(2 * n + r - 1);
        table.ProvAcres[r] = startsWithDeadMarker(line) ? 1.0f : float(leadingFigure(line));
    }
}

void readNetworth(const TextLines &page, KingdomTable &table)
{
    const int n = table.NrProv;
    for (int r = 1; r <= n; ++r) {
        const QString line = page.line(3 * n + r - 1);
        if (startsWithDeadMarker(line)) {
            table.ProvNW[r] = 1.0f;
            ++table.NrDead;
        } else {
            table.ProvNW[r] = float(readLeadingNumber(networthDigits(line)));
        }
    }
}

void readFame(const TextLines &page, KingdomTable &table)
{
    const int n = table.NrProv;
    for (int r = 1; r <= n; ++r) {
        const QString line = page.line(4 * n + r - 1);
        table.ProvFame[r] = startsWithDeadMarker(line) ? 1 : qint32(leadingFigure(line));
    }
}

float livingTotal(const KingdomTable::PerSlot<float> &values, int nrProv)
{
    // A float sum on purpose: past 2^24 the kingdom's totals are the float-rounded ones.
    float total = 0.0f;
    for (int r = 1; r <= nrProv; ++r) {
        if (values[r] != 1.0f)
            total = total + values[r];
    }
    return total;
}

void computeNWperAcre(KingdomTable &table)
{
    for (int s = 0; s <= table.NrProv; ++s)
        table.ProvNWperAcre[s] = toSingle(checkedDivide(table.ProvNW[s], table.ProvAcres[s]));
}

void readKingdomPage(const TextLines &page, KingdomTable &table)
{
    table.NrProv = findProvinceCount(page);
    readNames(page, table);
    readRaces(page, table);
    readAcres(page, table);
    table.ProvAcres[0] = livingTotal(table.ProvAcres, table.NrProv);
    readNetworth(page, table);
    table.ProvNW[0] = livingTotal(table.ProvNW, table.NrProv);
    readFame(page, table);
    computeNWperAcre(table);
}

void averageFame(KingdomTable &table)
{
    qint32 sum = 0;
    for (int r = 1; r <= table.NrProv; ++r) {
        if (table.ProvFame[r] != 1)
            sum = checkedAdd(sum, table.ProvFame[r]);
    }
    // The sum goes into the slot first and the average over it: when every
    // province is dead the division fails, and the slot keeps the sum.
    table.ProvFame[0] = sum;
    table.ProvFame[0] = intDivide(sum, livingProvinces(table));
}

void convertKingdomPage(const TextLines &page, KingdomTable &table)
{
    table.clear();
    readKingdomPage(page, table);
    table.stage = KingdomTable::Stage::Read;
    averageFame(table);
    table.stage = KingdomTable::Stage::Averaged;
    Sortera(table);
    SorteraNW(table);
    SorteraAcres(table);
    table.stage = KingdomTable::Stage::Ranked;
}

} // namespace kitwork
