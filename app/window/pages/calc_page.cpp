// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The Calculator page's handlers: read the controls, run the calculator's
// core, write the results back.
#include "app/window/Unit1.h"
#include "app/window/error_display.h"
#include "calc/calc_start.h"
#include "calc/calculator.h"
#include "calc/unit_table.h"
#include "platform/numbers.h"
#include "platform/run_then_show.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <optional>
#include <vector>

namespace kitwork {

namespace {

using Controls = std::vector<QWidget *>;

void setVisibleInOrder(const Controls &controls, bool visible)
{
    for (QWidget *control : controls)
        control->setVisible(visible);
}

// The control sets of the two modes, each in the order the mode switch
// shows and hides them.
Controls tellControls(const TForm1 &form)
{
    return {form.NumElite, form.NumOff, form.NumSol, form.Or1, form.Or2, form.Need1, form.Need2, form.Need3};
}
Controls checkControls(const TForm1 &form)
{
    return {form.YouElite, form.YouOff, form.YouSol, form.And1,
            form.And2,     form.Have1,  form.Have2,  form.Have3};
}
Controls verdictLabels(const TForm1 &form)
{
    return {form.AbilityTextYes, form.AbilityTextNo1, form.AbilityTextNo2};
}

void setFigures(TForm1 &form, const QString &elite, const QString &offensive, const QString &soldiers)
{
    form.NumElite->setCaption(elite);
    form.NumOff->setCaption(offensive);
    form.NumSol->setCaption(soldiers);
}

void showOpponentUnits(TForm1 &form, const UnitRow &row)
{
    form.OppDefLabel->setCaption(QString::fromLatin1(row.oppDefCaption));
    form.OppEliteLabel->setCaption(QString::fromLatin1(row.oppEliteCaption));
}

// A race choice names the offensive unit first; Reset has always named the
// elite unit first.
enum class OwnUnitsOrder { OffensiveFirst, EliteFirst };
void showOwnUnits(TForm1 &form, const UnitRow &row, OwnUnitsOrder order)
{
    const QString offensive = QString::fromLatin1(row.offName);
    const QString elite = QString::fromLatin1(row.eliteName);
    if (order == OwnUnitsOrder::OffensiveFirst) {
        form.Offname->setCaption(offensive);
        form.Elitename->setCaption(elite);
    } else {
        form.Elitename->setCaption(elite);
        form.Offname->setCaption(offensive);
    }
}

void zeroIfEmpty(QLineEdit *field)
{
    const QString text = countOrZero(field->text());
    if (text != field->text())
        field->setText(text);
}

void showConvertionError(QWidget *parent)
{
    showErrorBox(parent, QString::fromLatin1(convertionErrorTitle), convertionErrorText());
}

CalculatorInput readCalculatorInput(const TForm1 &form)
{
    CalculatorInput in;
    DefenceInput &defence = in.defence;
    defence.oppRace = form.OppList->itemIndex();
    defence.soldiers = form.OppSol->text();
    defence.defensive = form.OppDef->text();
    defence.elite = form.OppElite->text();
    defence.guardPercent = form.GuardText->text();
    defence.strongholdPercent = form.StrongHoldText->text();
    defence.switches.random = form.Random->isChecked();
    defence.switches.protect = form.ProtectCheck->isChecked();
    defence.switches.raze = form.RazeCheck->isChecked();
    defence.switches.oppRegent = form.OppReg->isChecked();
    defence.switches.youRegent = form.YouReg->isChecked();
    defence.switches.oppRelation = form.OppRelation->itemIndex();
    defence.switches.youRelation = form.YouRelation->itemIndex();
    in.decimalSeparator = localeDecimalSeparator();
    in.mode = form.calcMode;
    in.youRace = form.YouList->itemIndex();
    in.army = {form.YouElite->text(), form.YouOff->text(), form.YouSol->text()};
    return in;
}

QString figureText(const std::optional<qint32> &figure)
{
    return figure ? QString::number(*figure) : QString();
}

// Writes what the run found, in the page's order: the first box, the
// defence, then the Tell figures, or the second box and the verdict.
void showCalculation(TForm1 &form, const Calculation &found)
{
    if (!found.finished) {
        // A figure beyond the range: what the page showed belongs to
        // earlier inputs, so it goes before the error is shown.
        form.DefPoints->clear();
        setFigures(form, QString(), QString(), QString());
        setVisibleInOrder(verdictLabels(form), false);
        return;
    }
    if (!found.defence)
        showConvertionError(&form);
    form.DefPoints->setText(figureText(found.defence));
    if (found.mode == CalcMode::Tell) {
        // No figure computed from fields never read.
        if (found.figures)
            setFigures(form, QString::number(found.figures->elite), QString::number(found.figures->offensive),
                       QString::number(found.figures->soldiers));
        else
            setFigures(form, QString(), QString(), QString());
        setVisibleInOrder({form.Need1, form.Need2, form.Need3, form.Elitename, form.Offname, form.Solname,
                           form.Or1, form.Or2, form.NumElite, form.NumOff, form.NumSol},
                          true);
        return;
    }
    if (!found.own)
        showConvertionError(&form);
    // Without both figures there is nothing to judge, so no verdict is shown.
    const bool judged = found.able.has_value();
    const bool able = found.able.value_or(false);
    form.AbilityTextYes->setVisible(judged && able);
    form.AbilityTextNo1->setVisible(judged && !able);
    form.AbilityTextNo2->setVisible(judged && !able);
}

} // namespace

void TForm1::OppListClick(QObject *)
{
    const int race = OppList->itemIndex();
    if (isRace(race))
        showOpponentUnits(*this, unitRow(race));
    CalcButtonClick();
}

void TForm1::YouListClick(QObject *)
{
    const int race = YouList->itemIndex();
    if (isRace(race))
        showOwnUnits(*this, unitRow(race), OwnUnitsOrder::OffensiveFirst);
    CalcButtonClick();
}

void TForm1::CalcButtonClick(QObject *)
{
    zeroIfEmpty(OppSol);
    zeroIfEmpty(OppDef);
    zeroIfEmpty(OppElite);
    Calculation found;
    runThenShow([&] { calculate(readCalculatorInput(*this), found); },
                [&] { showCalculation(*this, found); });
}

void TForm1::SwitchButtonClick(QObject *)
{
    if (calcMode == CalcMode::Check) {
        calcMode = CalcMode::Tell;
        SwitchButton->setText(QString::fromLatin1(toCheckModeCaption));
        setVisibleInOrder(verdictLabels(*this), false);
        setVisibleInOrder(checkControls(*this), false);
        setVisibleInOrder(tellControls(*this), true);
    } else if (calcMode == CalcMode::Tell) {
        calcMode = CalcMode::Check;
        SwitchButton->setText(QString::fromLatin1(toTellModeCaption));
        setVisibleInOrder(verdictLabels(*this), false);
        setVisibleInOrder(checkControls(*this), true);
        setVisibleInOrder(tellControls(*this), false);
    }
}

void TForm1::ResetButtonClick(QObject *)
{
    const CalcPageStart &start = calcPageStart;
    const QString count = QString::fromLatin1(start.count);
    const QString percent = QString::fromLatin1(start.percent);
    OppSol->setText(count);
    OppDef->setText(count);
    OppElite->setText(count);
    DefPoints->clear();
    GuardText->setText(percent);
    StrongHoldText->setText(percent);
    // The prompt alone would leave an earlier choice in force.
    OppRelation->setItemIndex(start.switches.oppRelation);
    OppRelation->setText(QString::fromLatin1(start.oppRelationPrompt));
    YouRelation->setItemIndex(start.switches.youRelation);
    YouRelation->setText(QString::fromLatin1(start.youRelationPrompt));
    ProtectCheck->setChecked(start.switches.protect);
    Random->setChecked(start.switches.random);
    OppList->setItemIndex(start.race);
    YouList->setItemIndex(start.race);
    setFigures(*this, QString(), QString(), QString());
    YouElite->setText(count);
    YouOff->setText(count);
    YouSol->setText(count);
    setVisibleInOrder(verdictLabels(*this), false);
    showOpponentUnits(*this, unitRow(start.race));
    showOwnUnits(*this, unitRow(start.race), OwnUnitsOrder::EliteFirst);
    OppReg->setChecked(start.switches.oppRegent);
    YouReg->setChecked(start.switches.youRegent);
    // Setting Check and then switching lands in Tell from either mode, and
    // the switch redoes every show and hide of Tell mode on the way; setting
    // Tell directly would leave a Check-mode page half shown.
    calcMode = CalcMode::Check;
    SwitchButtonClick();
}

} // namespace kitwork
