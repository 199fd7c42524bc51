// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The CB Converter page: the report in the CB memo becomes forum text, and
// its army goes over to the calculator.

#include "app/Unit1.h"
#include "cb/cb_convert.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

namespace kitwork {

void TForm1::Button1Click(QObject *)
{
    if (PasteCheck->isChecked()) {
        CB->clear();
        CB->pasteFromClipboard();
    }
    // Each total goes through the scratch field on its way into the work area.
    buildForumWork(CB->lines(), Fin->lines(), cbSummary, [this](const QString &text) {
        Edit1->setText(text);
        return Edit1->text();
    });
    clearReportTail(CB->lines());
    Button4Click();
    if (ClipCheck->isChecked())
        CB->copyAllToClipboard();
}

void TForm1::Button4Click(QObject *)
{
    writeForumText(Fin->lines(), CB->lines());
}

// The race is chosen from code, so the opponent's unit captions stay as the
// user last chose them; only the calculation runs.
void TForm1::Button2Click(QObject *)
{
    OppSol->setText(QString::number(cbSummary.CBSol));
    OppDef->setText(QString::number(cbSummary.CBDef));
    OppElite->setText(QString::number(cbSummary.CBElite));
    OppList->setItemIndex(cbSummary.CBRace);
    PageControl1->setCurrentWidget(Calc);
    CalcButtonClick();
}

} // namespace kitwork
