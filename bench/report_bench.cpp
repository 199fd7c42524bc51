// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The CB conversion and the military report import, in the core and on the
// real window, on a typical paste and on ones followed by megabytes of
// further lines. Neither reads past line 29, so beyond taking the paste in
// once, the extra lines must cost nothing.

#include "app/window/Unit1.h"
#include "cb/cb_convert.h"
#include "som/military_report.h"

#include <QTextBlock>
#include <QTextCursor>

#include <benchmark/benchmark.h>

namespace {

using namespace kitwork;

QString cbReport()
{
    return QStringLiteral("The Province of Mistvale (4:12)\nRace Orc\nRuler:\nLand:\nPeasants:\nGold:\n"
                          "Food:\nRunes:\nNetworth:\nLord Vex\n1,250 acres\n24,800\n310,400\n88,120\n"
                          "12,000\n402,311\nMilitary at home\nOffensive units:\nDefensive units:\n"
                          "Elite units:\nThieves:\nWizards:\nHorses:\n1,000\n500\n400\n300\n1,100\n"
                          "640\n2,000");
}

QString militaryReport()
{
    return QStringLiteral("Military report of Mistvale\n\nUnit Number Strength\n\nSoldiers 1000 home\n"
                          "Warriors 50 home\nPikemen 400 home\nOgres 300 home\nThieves 30 home");
}

// About `bytes` of further lines, as a paste of a whole forum page would add.
QString trailingLines(qsizetype bytes)
{
    const QString line = QStringLiteral("\nfurther text that no step of the import reads, 64 characters..");
    QString text;
    text.reserve(bytes + line.size());
    while (text.size() < bytes)
        text += line;
    return text;
}

QString withTrailing(const QString &report, benchmark::State &state)
{
    return report + trailingLines(state.range(0));
}

void cbConversion(benchmark::State &state)
{
    const QString pasted = withTrailing(cbReport(), state);
    CBSummary summary;
    for (auto _ : state) {
        StringLines memo(pasted);
        CBForumWork work;
        convertCBReport(memo, summary, work);
        writeForumText(StringLines(work.lines), memo);
        benchmark::DoNotOptimize(memo);
    }
    state.SetBytesProcessed(state.iterations() * pasted.size() * qsizetype(sizeof(QChar)));
}

// The baseline of the conversion above: taking the paste in as lines.
void pasteIntoLines(benchmark::State &state)
{
    const QString pasted = withTrailing(cbReport(), state);
    for (auto _ : state) {
        StringLines memo(pasted);
        benchmark::DoNotOptimize(memo);
    }
}

// The import only reads, so one paste serves every run: its time is the
// import's alone.
void militaryImport(benchmark::State &state)
{
    const StringLines report(withTrailing(militaryReport(), state));
    for (auto _ : state) {
        MilitaryReport found;
        importMilitaryReport(report, Avian, found);
        benchmark::DoNotOptimize(found);
    }
}

// Puts the report back over the forum text: the conversion changed the
// memo's first 18 lines only, so the trailing lines need not be pasted again.
void restoreReport(Memo *memo, const QString &head)
{
    QTextCursor cursor(memo->document());
    const QTextBlock last = memo->document()->findBlockByNumber(17);
    cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    cursor.insertText(head);
    memo->document()->clearUndoRedoStacks();
}

// The conversion handler on the real window; putting the report back is
// not timed.
void convertButton(benchmark::State &state)
{
    TForm1 form;
    form.show();
    const QString pasted = withTrailing(cbReport(), state);
    form.CB->setPlainText(pasted);
    const QString head = splitLines(pasted).mid(0, 118).join(u'\n');
    for (auto _ : state) {
        form.Button1Click();
        state.PauseTiming();
        if (form.CB->lines().line(16) != QStringLiteral("Total defence points 2800"))
            state.SkipWithError("the conversion failed");
        restoreReport(form.CB, head);
        state.ResumeTiming();
    }
}

// The baseline of the handler above: pasting the report into the memo.
void pasteIntoMemo(benchmark::State &state)
{
    TForm1 form;
    form.show();
    const QString pasted = withTrailing(cbReport(), state);
    for (auto _ : state) {
        form.CB->setPlainText(pasted);
        benchmark::DoNotOptimize(form.CB->document()->blockCount());
    }
}

void sendMilitaryReport(benchmark::State &state)
{
    TForm1 form;
    form.show();
    form.SoM->setPlainText(withTrailing(militaryReport(), state));
    for (auto _ : state)
        form.SendSoMToCalcClick();
    if (form.OppElite->text() != QStringLiteral("300"))
        state.SkipWithError("the import failed");
}

constexpr int64_t megabyte = 1 << 20;

} // namespace

BENCHMARK(cbConversion)->Arg(0)->Arg(megabyte)->Unit(benchmark::kMicrosecond);
BENCHMARK(pasteIntoLines)->Arg(0)->Arg(megabyte)->Unit(benchmark::kMicrosecond);
BENCHMARK(militaryImport)->Arg(0)->Arg(megabyte)->Unit(benchmark::kMicrosecond);

BENCHMARK(convertButton)->Arg(0)->Arg(megabyte)->Arg(10 * megabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(pasteIntoMemo)->Arg(0)->Arg(megabyte)->Arg(10 * megabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(sendMilitaryReport)->Arg(0)->Arg(megabyte)->Arg(10 * megabyte)->Unit(benchmark::kMillisecond);
