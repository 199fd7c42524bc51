// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The kingdom page: its parse on a full page, and on the same page with a
// long paste after it, which the parse must not read.
#include "app/window/Unit1.h"
#include "kingdom/kingdom_parser.h"
#include "platform/text_lines.h"
#include "tests/kingdom_pages.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kitwork;

QString fullPage()
{
    return test::kingdomPage(test::generatedKingdom(KingdomTable::MaxProvinces));
}

// The page followed by about `bytes` of further lines.
QString pageWithTrailer(qsizetype bytes)
{
    QString text = fullPage();
    const QString filler = QStringLiteral("\nSome other text copied along with the page (12:3) ");
    text.reserve(text.size() + bytes + filler.size());
    while (text.size() < bytes)
        text += filler;
    return text;
}

void BM_ParseFullPage(benchmark::State &state)
{
    const StringLines page(fullPage());
    KingdomTable table;
    for (auto _ : state) {
        convertKingdomPage(page, table);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_ParseFullPage)->Unit(benchmark::kMicrosecond);

void BM_ParseFullPageWithTrailingMegabyte(benchmark::State &state)
{
    const StringLines page(pageWithTrailer(1 << 20));
    KingdomTable table;
    for (auto _ : state) {
        convertKingdomPage(page, table);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_ParseFullPageWithTrailingMegabyte)->Unit(benchmark::kMicrosecond);

// Reading the pasted megabyte into lines once: the yardstick for the next.
void BM_SplitPastedMegabyte(benchmark::State &state)
{
    const QString text = pageWithTrailer(1 << 20);
    for (auto _ : state) {
        StringLines page(text);
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_SplitPastedMegabyte)->Unit(benchmark::kMicrosecond);

void BM_SplitAndParsePastedMegabyte(benchmark::State &state)
{
    const QString text = pageWithTrailer(1 << 20);
    KingdomTable table;
    for (auto _ : state) {
        StringLines page(text);
        convertKingdomPage(page, table);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_SplitAndParsePastedMegabyte)->Unit(benchmark::kMicrosecond);

// The button on the real window: the page pasted once, then converted.
void BM_KDConvertClick(benchmark::State &state)
{
    TForm1 form;
    form.KDCopy->setPlainText(pageWithTrailer(state.range(0)));
    for (auto _ : state)
        form.KDConvertClick();
    state.counters["lines"] = form.KDCopy->blockCount();
}
BENCHMARK(BM_KDConvertClick)->Arg(0)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);

} // namespace
