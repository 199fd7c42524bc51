// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "app/window/Unit1.h"
#include "calc/calculator.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace kitwork;

namespace {

CalculatorInput typicalPage(CalcMode mode, int youRace)
{
    CalculatorInput in;
    in.mode = mode;
    in.youRace = youRace;
    DefenceInput &defence = in.defence;
    defence.oppRace = Orc;
    defence.soldiers = QStringLiteral("1000");
    defence.defensive = QStringLiteral("500");
    defence.elite = QStringLiteral("200");
    defence.guardPercent = QStringLiteral("10");
    defence.strongholdPercent = QStringLiteral("10");
    defence.switches.oppRelation = Unfriendly;
    defence.switches.youRegent = true;
    in.army = {QStringLiteral("400"), QStringLiteral("300"), QStringLiteral("2000")};
    return in;
}

// One Tell-mode run of the core: read the fields, compute the defence and
// the units needed.
void BM_CoreTell(benchmark::State &state)
{
    const CalculatorInput in = typicalPage(CalcMode::Tell, Elf);
    Calculation found;
    for (auto _ : state) {
        calculate(in, found);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_CoreTell);

// One Check-mode run of the core: the defence, then the player's army.
void BM_CoreCheck(benchmark::State &state)
{
    const CalculatorInput in = typicalPage(CalcMode::Check, Human);
    Calculation found;
    for (auto _ : state) {
        calculate(in, found);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_CoreCheck);

// The real window on the Calculator page with an Orc army typed in.
class CalcWindow {
public:
    CalcWindow()
    {
        form.show();
        form.PageControl1->setCurrentWidget(form.Calc);
        form.OppList->setItemIndex(Orc);
        form.OppDef->setText(QStringLiteral("500"));
        form.OppElite->setText(QStringLiteral("200"));
    }

    // Alternates the soldiers so that every run writes new figures, as
    // the user's runs do.
    void calculate(int run)
    {
        form.OppSol->setText(run % 2 ? QStringLiteral("1000") : QStringLiteral("1001"));
        form.CalcButtonClick();
    }

    TForm1 form;
};

void BM_CalcButtonClickTell(benchmark::State &state)
{
    CalcWindow window;
    int run = 0;
    for (auto _ : state)
        window.calculate(++run);
    benchmark::DoNotOptimize(window.form.NumSol->caption());
}
BENCHMARK(BM_CalcButtonClickTell)->Unit(benchmark::kMicrosecond);

void BM_CalcButtonClickCheck(benchmark::State &state)
{
    CalcWindow window;
    window.form.SwitchButtonClick();
    window.form.YouElite->setText(QStringLiteral("600"));
    int run = 0;
    for (auto _ : state)
        window.calculate(++run);
    benchmark::DoNotOptimize(window.form.AbilityTextYes->isHidden());
}
BENCHMARK(BM_CalcButtonClickCheck)->Unit(benchmark::kMicrosecond);

} // namespace
