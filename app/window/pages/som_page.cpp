// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The SoM page: a pasted military report fills the calculator's opponent.

#include "app/window/Unit1.h"
#include "platform/run_then_show.h"
#include "som/military_report.h"

#include <QLineEdit>
#include <QTabWidget>

namespace kitwork {

namespace {

void showCount(QLineEdit *field, const std::optional<qint32> &count)
{
    if (count)
        field->setText(QString::number(*count));
}

// The opponent's fields, each figure the import got to; a race is chosen
// from code, so the list's own handler does not run here.
void showOpponent(TForm1 &form, const MilitaryReport &found)
{
    if (found.race)
        form.OppList->setItemIndex(*found.race);
    showCount(form.OppSol, found.soldiers);
    showCount(form.OppDef, found.defensiveUnits);
    showCount(form.OppElite, found.eliteUnits);
}

} // namespace

void TForm1::SendSoMToCalcClick(QObject *)
{
    MilitaryReport found;
    runThenShow([&] { importMilitaryReport(SoM->lines(), Race(OppList->itemIndex()), found); },
                [&] { showOpponent(*this, found); });
    PageControl1->setCurrentWidget(Calc);
    // As if the user had picked the race: relabel the units and calculate.
    // The CB hand-over (Button2Click) deliberately does not relabel.
    OppListClick();
}

} // namespace kitwork
