// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The handlers of the Kingdom page: they move data between its controls and
// the kingdom core, in the order the page has always shown its results.
#include "app/window/Unit1.h"
#include "calc/race.h"
#include "kingdom/kingdom_display.h"
#include "kingdom/kingdom_parser.h"
#include "kingdom/kingdom_report.h"
#include "kingdom/kingdom_start.h"
#include "platform/run_then_show.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <initializer_list>
#include <utility>

namespace kitwork {

namespace {

void showNoProvinceChosen(ComboBox *combo)
{
    combo->setItemIndex(-1);
    combo->setText(QString::fromLatin1(provincesPrompt));
}

void listProvinces(TForm1 &form)
{
    const QSignalBlocker blocker(form.ProvCombo);
    for (int r = 1; r <= form.kingdomTable.NrProv; ++r)
        form.ProvCombo->addItem(form.kingdomTable.ProvName[r]);
}

void showKingdomFigures(TForm1 &form)
{
    form.ProvCombo->show();
    form.TotalKingdom->show();
    form.ProvBox->hide();
    const KingdomCaptions captions = kingdomCaptions(form.kingdomTable);
    for (int race = 0; race < NumberOfRaces; ++race)
        (form.*raceCountControls[std::size_t(race)].figure)
            ->setCaption(captions.raceCounts[std::size_t(race)]);
    form.TNWL->setCaption(captions.totalNW);
    form.TAcresL->setCaption(captions.totalAcres);
    form.ANWperAcreL->setCaption(captions.nwPerAcre);
    form.ANWL->setCaption(captions.averageNW);
    form.AAcresL->setCaption(captions.averageAcres);
    form.AFameL->setCaption(captions.averageFame);
    form.Output->show();
    form.TP->show();

    const int living = livingProvinces(form.kingdomTable);
    form.TPUpDown->setMaximum(living);
    form.TPUpDown->setPosition(living);
    // The spinner writes only a changed position; a number typed earlier would
    // otherwise outlive a page with as many living provinces as the last.
    form.NrTP->setText(QString::number(living));
}

// What a conversion found, as far as it got: the province list once the page
// was read, the figures once they were complete.
void showConversion(TForm1 &form)
{
    const KingdomTable::Stage stage = form.kingdomTable.stage;
    if (stage == KingdomTable::Stage::Cleared)
        return;
    listProvinces(form);
    // Filling an empty list chooses its first entry; the page starts unchosen.
    showNoProvinceChosen(form.ProvCombo);
    if (stage != KingdomTable::Stage::Read)
        showKingdomFigures(form);
}

} // namespace

void TForm1::KDConvertClick(QObject *)
{
    // The view shows the cleared kingdom entry before anything is read, and
    // keeps showing it when the page fails. The conversion clears the table
    // again itself, as it must for every caller.
    kingdomTable.clear();
    {
        const QSignalBlocker blocker(ProvCombo);
        ProvCombo->clear();
    }
    showNoProvinceChosen(ProvCombo);
    ProvComboChange();
    runThenShow([this] { convertKingdomPage(KDCopy->lines(), kingdomTable); },
                [this] { showConversion(*this); });
}

void TForm1::ProvComboChange(QObject *)
{
    ProvBox->show();
    const int item = ProvCombo->itemIndex();
    const ProvinceView view =
        provinceView(kingdomTable, item, item >= 0 ? ProvCombo->itemText(item) : QString());
    ProvBox->setTitle(view.caption);
    RaceL->setCaption(view.race);
    AcresL->setCaption(view.acres);
    NWL->setCaption(view.networth);
    FameL->setCaption(view.fame);
    NWperAcreL->setCaption(view.nwPerAcre);
}

void TForm1::KDResetClick(QObject *)
{
    KDForum->hide();
    TotalKingdom->hide();
    ProvBox->hide();
    ProvCombo->hide();
    KDCopy->clear();
    Output->hide();
    TP->hide();
}

void TForm1::TPCheckClick(QObject *)
{
    const bool enabled = TPCheck->isChecked();
    for (QWidget *control :
         std::initializer_list<QWidget *>{RBNWperAcre, RBNW, RBAcres, NrTP, TPUpDown, MaxTP})
        control->setEnabled(enabled);
}

void TForm1::MaxTPClick(QObject *)
{
    NrTP->setText(QString::number(kingdomTable.NrProv));
}

void TForm1::OutputClick(QObject *)
{
    ReportChoices choices;
    const std::pair<QCheckBox *, Label *> figures[ReportFigureCount] = {
        {TNWC, TNWL}, {TAcresC, TAcresL}, {ANWperAcreC, ANWperAcreL},
        {ANWC, ANWL}, {AAcresC, AAcresL}, {AFameC, AFameL}};
    for (int i = 0; i < ReportFigureCount; ++i)
        choices.figures[i] = {figures[i].first->isChecked(), figures[i].second->caption()};
    choices.topList = TPCheck->isChecked();
    choices.kind = RBNW->isChecked()      ? TopListKind::NW
                   : RBAcres->isChecked() ? TopListKind::Acres
                                          : TopListKind::NWperAcre;
    choices.topCountText = NrTP->text();
    QStringList names;
    for (int i = 0; i < ProvCombo->count(); ++i)
        names.append(ProvCombo->itemText(i));

    const KingdomReport report = buildKingdomReport(choices, kingdomTable, names);
    KDForum->hide();
    for (int n = 0; n < report.lines.size(); ++n)
        KDForum->lines().replace(n, report.lines[n]);
    if (report.lastNumber)
        Temp->setText(QString::number(*report.lastNumber));
    KDForum->show();
}

} // namespace kitwork
