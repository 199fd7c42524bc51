// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The handlers of the Kingdom page: they move data between its controls and
// the kingdom core, in the order the page has always shown its results.
#include "app/Unit1.h"
#include "kingdom/kingdom_display.h"
#include "kingdom/kingdom_parser.h"
#include "kingdom/kingdom_ranking.h"
#include "kingdom/kingdom_report.h"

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
    combo->setText(QStringLiteral("Provinces"));
}

} // namespace

void TForm1::KDConvertClick(QObject *)
{
    // The table is emptied before anything is read, so a page that fails to convert leaves no
    // figures of the previous kingdom behind.
    kingdomTable.clear();
    {
        // The list's signals are held back while it changes, so no handler runs on a half-changed
        // list; ProvComboChange is called by hand below.
        const QSignalBlocker blocker(ProvCombo);
        ProvCombo->clear();
    }
    showNoProvinceChosen(ProvCombo);
    // With nothing chosen this shows slot 0 of the emptied table. If the reading below throws, the
    // box no longer holds a province of the last page.
    ProvComboChange();

    readKingdomPage(KDCopy->lines(), kingdomTable);
    {
        const QSignalBlocker blocker(ProvCombo);
        for (int r = 1; r <= kingdomTable.NrProv; ++r)
            ProvCombo->addItem(kingdomTable.ProvName[r]);
    }
    // Filling an empty list chooses its first entry; the page starts unchosen.
    showNoProvinceChosen(ProvCombo);
    // This fills the fame in slot 0 that kingdomCaptions reads, so it must run after the reading
    // and before the captions. When every province is dead it throws, and the handler ends here
    // with the list filled but the totals not yet updated.
    averageFame(kingdomTable);

    ProvCombo->show();
    TotalKingdom->show();
    ProvBox->hide();
    const KingdomCaptions captions = kingdomCaptions(kingdomTable);
    // The labels stand in race order because the loop pairs them with raceCounts by index; a new
    // race needs a label here and a higher loop bound.
    Label *const raceLabels[] = {AviansL, DwarfsL, ElfsL, FaerysL, HalflingsL, HumansL, OrcsL};
    for (int race = 0; race < 7; ++race)
        raceLabels[race]->setCaption(captions.raceCounts[race]);
    TNWL->setCaption(captions.totalNW);
    TAcresL->setCaption(captions.totalAcres);
    ANWperAcreL->setCaption(captions.nwPerAcre);
    ANWL->setCaption(captions.averageNW);
    AAcresL->setCaption(captions.averageAcres);
    AFameL->setCaption(captions.averageFame);
    Output->show();
    TP->show();

    // The top list starts at its full length without the dead: 25 provinces with 2 dead give 23 as
    // both maximum and position.
    const int living = kingdomTable.NrProv - kingdomTable.NrDead;
    TPUpDown->setMaximum(living);
    TPUpDown->setPosition(living);
    // The spinner writes only a changed position; a number typed earlier would
    // otherwise outlive a page with as many living provinces as the last.
    NrTP->setText(QString::number(living));

    // Each ranking sorts by its own figure into its own Top array, so whichever list the radio
    // buttons choose later is ready. They need the province count and the networth per acre that
    // readKingdomPage worked out.
    Sortera();
    SorteraNW();
    SorteraAcres();
    kingdomTable.Ranked = true;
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

// Apart from the emptied KDCopy, this only hides controls: kingdomTable and the entries of
// ProvCombo stay until the next KDConvertClick clears them.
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

void TForm1::Sortera()
{
    rankProvinces(kingdomTable.ProvNWperAcre, kingdomTable.NrProv, kingdomTable.TopNWperAcre);
}

void TForm1::SorteraNW()
{
    rankProvinces(kingdomTable.ProvNW, kingdomTable.NrProv, kingdomTable.TopNW);
}

void TForm1::SorteraAcres()
{
    rankProvinces(kingdomTable.ProvAcres, kingdomTable.NrProv, kingdomTable.TopAcres);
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
    // The order of the pairs fixes each figure's index in choices.figures. The texts come from the
    // labels, so the report repeats what the page shows instead of computing it again.
    const std::pair<QCheckBox *, Label *> figures[] = {
        {TNWC, TNWL}, {TAcresC, TAcresL}, {ANWperAcreC, ANWperAcreL},
        {ANWC, ANWL}, {AAcresC, AAcresL}, {AFameC, AFameL}};
    for (int i = 0; i < 6; ++i)
        choices.figures[i] = {figures[i].first->isChecked(), figures[i].second->caption()};
    choices.topList = TPCheck->isChecked();
    // RBNWperAcre is not tested: networth per acre is the choice whenever neither of the other two
    // is checked.
    choices.kind = RBNW->isChecked()      ? TopListKind::NW
                   : RBAcres->isChecked() ? TopListKind::Acres
                                          : TopListKind::NWperAcre;
    choices.topCountText = NrTP->text();
    QStringList names;
    for (int i = 0; i < ProvCombo->count(); ++i)
        names.append(ProvCombo->itemText(i));

    // The whole report is built before KDForum is touched, so an error here leaves the previous
    // forum text in place and visible.
    const KingdomReport report = buildKingdomReport(choices, kingdomTable, names);
    KDForum->hide();
    for (int n = 0; n < report.lines.size(); ++n)
        KDForum->lines().replace(n, report.lines[n]);
    // Without a last number, Temp keeps the text it had.
    if (report.lastNumber)
        Temp->setText(QString::number(*report.lastNumber));
    KDForum->show();
}

} // namespace kitwork
