// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// Any pasted text through the whole Kingdom page: the conversion with its
// rankings, the captions, every province view and a report. Each must end in a result or
// one of the program's errors.
#include "kingdom/kingdom_display.h"
#include "kingdom/kingdom_parser.h"
#include "kingdom/kingdom_report.h"
#include "platform/errors.h"
#include "platform/text_lines.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace kitwork;

namespace {

void checkInvariants(const KingdomTable &t)
{
    if (t.stage != KingdomTable::Stage::Ranked)
        std::abort();
    if (t.NrProv < 1 || t.NrProv > KingdomTable::MaxProvinces || t.NrDead < 0 || t.NrDead >= t.NrProv)
        std::abort();
    for (int s = t.NrProv + 1; s <= KingdomTable::MaxProvinces; ++s) {
        if (!t.ProvName[s].isEmpty() || t.ProvNW[s] != 0.0f || t.ProvAcres[s] != 0.0f)
            std::abort();
    }
    bool seen[KingdomTable::Slots] = {};
    for (int place = 1; place <= t.NrProv; ++place) {
        const int slot = t.TopNW[place];
        if (slot < 1 || slot > t.NrProv || seen[slot])
            std::abort();
        seen[slot] = true;
    }
}

void showEverything(const KingdomTable &table)
{
    checkInvariants(table);
    kingdomCaptions(table);
    QStringList names;
    for (int item = -1; item < table.NrProv; ++item) {
        const QString name = item >= 0 ? table.ProvName[item + 1] : QString();
        provinceView(table, item, name);
        if (item >= 0)
            names.append(name);
    }
    ReportChoices choices;
    for (ReportFigure &figure : choices.figures)
        figure.ticked = true;
    choices.topList = true;
    choices.kind = TopListKind::NW;
    choices.topCountText = QString::number(table.NrProv + 3);
    if (buildKingdomReport(choices, table, names).lines.size() != KingdomReport::Lines)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    StringLines page(text);
    KingdomTable table;
    try {
        convertKingdomPage(page, table);
        showEverything(table);
    } catch (const KitError &) {
    }
    return 0;
}
