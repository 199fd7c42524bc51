// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The SoM page: a pasted military report fills the calculator's opponent.

#include "app/Unit1.h"
#include "som/military_report.h"

#include <QLineEdit>
#include <QTabWidget>

namespace kitwork {

namespace {

// The calculator's opponent fields, written as the import reads each figure.
class OpponentFields final : public MilitaryReportTarget {
public:
    explicit OpponentFields(TForm1 &form) : m_form(form) {}

    Race selectedRace() const override { return Race(m_form.OppList->itemIndex()); }
    void selectRace(Race race) override { m_form.OppList->setItemIndex(race); }
    void setSoldiers(qint32 count) override { m_form.OppSol->setText(QString::number(count)); }
    void setDefensiveUnits(qint32 count) override { m_form.OppDef->setText(QString::number(count)); }
    void setEliteUnits(qint32 count) override { m_form.OppElite->setText(QString::number(count)); }

private:
    TForm1 &m_form;
};

} // namespace

void TForm1::SendSoMToCalcClick(QObject *)
{
    OpponentFields fields(*this);
    importMilitaryReport(SoM->lines(), fields);
    PageControl1->setCurrentWidget(Calc);
    // As if the user had picked the race: relabel the units and calculate.
    OppListClick();
}

} // namespace kitwork
