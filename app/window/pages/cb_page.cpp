// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The CB Converter page: the report in the CB memo becomes forum text, and
// its army goes over to the calculator.

#include "app/window/Unit1.h"
#include "cb/cb_convert.h"
#include "platform/run_then_show.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

namespace kitwork {

namespace {

// The work area as far as the conversion got. Each total passes through the
// scratch field on its way into its line, the defence first, so the field
// ends up holding the offence total.
void showWork(TForm1 &form, const CBForumWork &work)
{
    const int totalsLine = CBForumLines - 2;
    if (work.lines.size() > totalsLine)
        form.Edit1->setText(work.defenceTotal);
    if (work.lines.size() > totalsLine + 1)
        form.Edit1->setText(work.offenceTotal);
    placeInWorkArea(work, form.Fin->lines());
}

} // namespace

void TForm1::Button1Click(QObject *)
{
    if (PasteCheck->isChecked()) {
        CB->clear();
        CB->pasteFromClipboard();
    }
    CBForumWork work;
    runThenShow([&] { convertCBReport(CB->lines(), cbSummary, work); }, [&] { showWork(*this, work); });
    Button4Click();
    if (ClipCheck->isChecked())
        CB->copyAllToClipboard();
}

void TForm1::Button4Click(QObject *)
{
    writeForumText(Fin->lines(), CB->lines());
}

// The race is chosen from code, so the opponent's unit captions stay as the
// user last chose them, unlike the SoM hand-over, which calls OppListClick:
// a player who picked the race by hand before keeps his labels. Only the
// calculation runs.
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
