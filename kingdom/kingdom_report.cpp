// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "kingdom/kingdom_report.h"

#include "kingdom/kingdom_display.h"
#include "platform/numbers.h"

#include <algorithm>

namespace kitwork {

namespace {

// Builds the forum report as a fixed number of text lines. buildKingdomReport converts the top
// count first, then sends each line through one ReportWriter, which limits the length, remembers
// the last number and pads the end. A top list pairs a ranking of slot numbers with the values
// held under those slots.
struct FigureLine {
    const char *before;
    const char *after;
};

// The two networth lines end in "gc" without a space, unlike the top list.
constexpr const char *gold = "gc";
constexpr const char *acres = " acres";
// Indexed in step with choices.figures, so both orders must agree: entry 1 with caption 1200 reads
// "Total amount of Acres: 1200 acres".
constexpr FigureLine figureLines[ReportFigureCount] = {
    {"Total networth: ", gold},   {"Total amount of Acres: ", acres},   {"Avarage Networth / acre: ", ""},
    {"Avarage Networth: ", gold}, {"Avarage amount of acres: ", acres}, {"Avarage fame: ", ""},
};

// Refers to the table's own arrays, so the table must outlive it.
struct TopList {
    const KingdomTable::PerSlot<qint32> &ranking;
    const KingdomTable::PerSlot<float> &values;
    const char *heading;
    const char *ending;
    bool truncated;
};

TopList topListOf(TopListKind kind, const KingdomTable &t)
{
    switch (kind) {
    case TopListKind::NW:
        return {t.TopNW, t.ProvNW, " Provinces in Networth:", " gc", false};
    case TopListKind::Acres:
        return {t.TopAcres, t.ProvAcres, " Provinces in Acres:", " Acres", false};
    case TopListKind::NWperAcre:
        break;
    }
    return {t.TopNWperAcre, t.ProvNWperAcre, " Provinces in Networth per Acre:", "", true};
}

class ReportWriter {
public:
    void write(const QString &line)
    {
        // The fullest report just fits: title, six figures, blank, heading and 25 places make 34.
        if (m_report.lines.size() < KingdomReport::Lines)
            m_report.lines.append(line);
    }
    // Records the number as it formats it, so the last call decides lastNumber.
    QString number(qint32 n)
    {
        m_report.lastNumber = n;
        return QString::number(n);
    }
    KingdomReport finish()
    {
        while (m_report.lines.size() < KingdomReport::Lines)
            m_report.lines.append(QString());
        return m_report;
    }

private:
    KingdomReport m_report;
};

void writeTopList(ReportWriter &out, qint32 count, const TopList &list, const KingdomTable &table,
                  const QStringList &names)
{
    out.write(QString());
    out.write(QStringLiteral("Top ") + out.number(count) + QLatin1String(list.heading));
    // With count 10 and 3 ranked provinces the heading says 10, but lastNumber ends at 3. A count
    // of 0 or less gives the heading alone.
    const int places = table.stage == KingdomTable::Stage::Ranked
                           ? std::min({count, table.NrProv, qint32(KingdomTable::MaxProvinces)})
                           : 0;
    for (int place = 1; place <= places; ++place) {
        const int slot = list.ranking[place];
        // Slots start at 1, names at 0. A skipped place leaves a gap in the numbering and
        // lastNumber untouched.
        if (slot < 1 || slot > names.size())
            continue;
        const float value = list.values[slot];
        const QString figure = list.truncated ? truncatedText(value) : formatGeneral(value);
        out.write(out.number(place) + u' ' + names[slot - 1] + u' ' + figure + QLatin1String(list.ending));
    }
}

} // namespace

KingdomReport buildKingdomReport(const ReportChoices &choices, const KingdomTable &table,
                                 const QStringList &provinceNames)
{
    const qint32 count = strToInt(choices.topCountText);
    ReportWriter out;
    out.write(QStringLiteral("Kingdom stats:"));
    for (int i = 0; i < ReportFigureCount; ++i) {
        const ReportFigure &figure = choices.figures[i];
        if (figure.ticked)
            out.write(QLatin1String(figureLines[i].before) + figure.caption +
                      QLatin1String(figureLines[i].after));
    }
    if (choices.topList)
        writeTopList(out, count, topListOf(choices.kind, table), table, provinceNames);
    return out.finish();
}

} // namespace kitwork
