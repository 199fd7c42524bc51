// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The Calculator page's handlers: read the controls, run the calculator's
// core, write the results back.
#include "app/Unit1.h"
#include "app/error_display.h"
#include "app/page_results.h"
#include "calc/calculation.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <initializer_list>
#include <optional>

namespace kitwork {

namespace {

void setVisibleInOrder(std::initializer_list<QWidget *> controls, bool visible)
{
    for (QWidget *control : controls)
        control->setVisible(visible);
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

DefenceInput readDefenceInput(const TForm1 &form)
{
    DefenceInput in;
    in.oppRace = form.OppList->itemIndex();
    in.soldiers = form.OppSol->text();
    in.defensive = form.OppDef->text();
    in.elite = form.OppElite->text();
    in.guardPercent = form.GuardText->text();
    in.strongholdPercent = form.StrongHoldText->text();
    in.switches.random = form.Random->isChecked();
    in.switches.protect = form.ProtectCheck->isChecked();
    in.switches.raze = form.RazeCheck->isChecked();
    in.switches.oppRegent = form.OppReg->isChecked();
    in.switches.youRegent = form.YouReg->isChecked();
    in.switches.oppRelation = form.OppRelation->itemIndex();
    in.switches.youRelation = form.YouRelation->itemIndex();
    return in;
}

// A defence left unknown by a field that was not a number leaves the
// figures empty rather than computed from values never read.
void showTellFigures(TForm1 &form, const std::optional<qint32> &defence)
{
    QString elite;
    QString offensive;
    QString soldiers;
    if (defence) {
        const TellFigures figures = tellFigures(*defence, form.YouList->itemIndex());
        elite = QString::number(figures.elite);
        offensive = QString::number(figures.offensive);
        soldiers = QString::number(figures.soldiers);
    }
    form.NumElite->setCaption(elite);
    form.NumOff->setCaption(offensive);
    form.NumSol->setCaption(soldiers);
    setVisibleInOrder({form.Need1, form.Need2, form.Need3, form.Elitename, form.Offname, form.Solname,
                       form.Or1, form.Or2, form.NumElite, form.NumOff, form.NumSol},
                      true);
}

// Without both figures there is nothing to judge, so no verdict is shown.
void showVerdict(TForm1 &form, const std::optional<qint32> &defence)
{
    const OwnArmy army{form.YouElite->text(), form.YouOff->text(), form.YouSol->text()};
    const std::optional<qint32> own = ownPoints(army, form.YouList->itemIndex());
    if (!own)
        showConvertionError(&form);
    const bool judged = own && defence;
    const bool able = judged && ableToGetThrough(*own, *defence);
    form.AbilityTextYes->setVisible(judged && able);
    form.AbilityTextNo1->setVisible(judged && !able);
    form.AbilityTextNo2->setVisible(judged && !able);
}

// What a calculation found. An arithmetic fault stops it unfinished; a
// field that is no number leaves it finished without a defence.
struct Calculation {
    bool finished = false;
    std::optional<qint32> defence;
};

void showCalculation(TForm1 &form, const Calculation &found)
{
    if (!found.finished) {
        // A defence beyond the range of the figures: what the page showed
        // belongs to earlier inputs, so it goes before the error is shown.
        form.DefPoints->clear();
        for (Label *figure : {form.NumElite, form.NumOff, form.NumSol})
            figure->setCaption(QString());
        setVisibleInOrder({form.AbilityTextYes, form.AbilityTextNo1, form.AbilityTextNo2}, false);
        return;
    }
    if (!found.defence)
        showConvertionError(&form);
    form.DefPoints->setText(found.defence ? QString::number(*found.defence) : QString());
    if (form.calcMode == CalcMode::Tell)
        showTellFigures(form, found.defence);
    else
        showVerdict(form, found.defence);
}

} // namespace

void TForm1::OppListClick(QObject *)
{
    const int race = OppList->itemIndex();
    if (isRace(race)) {
        const UnitRow &row = unitRow(race);
        OppDefLabel->setCaption(QString::fromLatin1(row.oppDefCaption));
        OppEliteLabel->setCaption(QString::fromLatin1(row.oppEliteCaption));
    }
    CalcButtonClick();
}

void TForm1::YouListClick(QObject *)
{
    const int race = YouList->itemIndex();
    if (isRace(race)) {
        const UnitRow &row = unitRow(race);
        Offname->setCaption(QString::fromLatin1(row.offName));
        Elitename->setCaption(QString::fromLatin1(row.eliteName));
    }
    CalcButtonClick();
}

void TForm1::CalcButtonClick(QObject *)
{
    zeroIfEmpty(OppSol);
    zeroIfEmpty(OppDef);
    zeroIfEmpty(OppElite);
    Calculation found;
    runThenShow(
        [&] {
            found.defence = calculateDefence(readDefenceInput(*this));
            found.finished = true;
        },
        [&] { showCalculation(*this, found); });
}

void TForm1::SwitchButtonClick(QObject *)
{
    if (calcMode == CalcMode::Check) {
        calcMode = CalcMode::Tell;
        SwitchButton->setText(QStringLiteral("Check mode"));
        setVisibleInOrder({AbilityTextYes, AbilityTextNo1, AbilityTextNo2, YouElite, YouOff, YouSol, And1,
                           And2, Have1, Have2, Have3},
                          false);
        setVisibleInOrder({NumElite, NumOff, NumSol, Or1, Or2, Need1, Need2, Need3}, true);
    } else if (calcMode == CalcMode::Tell) {
        calcMode = CalcMode::Check;
        SwitchButton->setText(QStringLiteral("Tell mode"));
        setVisibleInOrder({AbilityTextYes, AbilityTextNo1, AbilityTextNo2}, false);
        setVisibleInOrder({YouElite, YouOff, YouSol, And1, And2, Have1, Have2, Have3}, true);
        setVisibleInOrder({NumElite, NumOff, NumSol, Or1, Or2, Need1, Need2, Need3}, false);
    }
}

void TForm1::ResetButtonClick(QObject *)
{
    const QString zero = QStringLiteral("0");
    OppSol->setText(zero);
    OppDef->setText(zero);
    OppElite->setText(zero);
    DefPoints->clear();
    GuardText->setText(QStringLiteral("10"));
    StrongHoldText->setText(QStringLiteral("10"));
    // The prompt alone would leave an earlier choice in force.
    OppRelation->setItemIndex(-1);
    OppRelation->setText(QStringLiteral("Choose thier relation to you"));
    YouRelation->setItemIndex(-1);
    YouRelation->setText(QStringLiteral("Choose your relation to them"));
    ProtectCheck->setChecked(true);
    Random->setChecked(true);
    OppList->setItemIndex(Avian);
    YouList->setItemIndex(Avian);
    NumElite->setCaption(QString());
    NumOff->setCaption(QString());
    NumSol->setCaption(QString());
    YouElite->setText(zero);
    YouOff->setText(zero);
    YouSol->setText(zero);
    setVisibleInOrder({AbilityTextYes, AbilityTextNo1, AbilityTextNo2}, false);
    const UnitRow &avian = unitRow(Avian);
    OppDefLabel->setCaption(QString::fromLatin1(avian.oppDefCaption));
    OppEliteLabel->setCaption(QString::fromLatin1(avian.oppEliteCaption));
    Elitename->setCaption(QString::fromLatin1(avian.eliteName));
    Offname->setCaption(QString::fromLatin1(avian.offName));
    OppReg->setChecked(false);
    YouReg->setChecked(false);
    // Setting Check and then switching lands in Tell from either mode, and
    // the switch redoes every show and hide of Tell mode on the way; setting
    // Tell directly would leave a Check-mode page half shown.
    calcMode = CalcMode::Check;
    SwitchButtonClick();
}

} // namespace kitwork
