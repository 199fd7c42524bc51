// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The form of the Calculator page.

#include "app/window/Unit1.h"
#include "app/window/form_support.h"
#include "calc/calc_start.h"
#include "calc/race.h"
#include "calc/unit_table.h"

#include <QFrame>

namespace kitwork {

using namespace form;

namespace {

// The page's lists and start captions are made with the page, not before
// main: an error there would end the program before the error box could
// show it.
const UnitRow &startUnits()
{
    // Both sides open with the same race: this row gives the opponent's two captions in
    // createCalcPage and the player's elite and offensive unit names in createResultRows.
    return unitRow(calcPageStart.race);
}

// Both relation boxes are filled from this one list, so a given row stands for the same relation
// in each. The text a box opens with is not an entry here; it comes from calcPageStart.
QStringList relationItems()
{
    return {QStringLiteral("No relation"), QStringLiteral("Peace"), QStringLiteral("Unfriendly"),
            QStringLiteral("At war")};
}

// The hints the opponent's figures and the player's own share.
const QString eliteHint = QStringLiteral("Elite units");
// A QStringLiteral keeps its text in the program's own data, so these two constants allocate
// nothing when they are set up before main.
const QString soldiersHint = QStringLiteral("Common soldiers");

// Every label of this page is in large bold type but the "NOT" of the verdict.
Label *bold(Label *l)
{
    l->setFont(arialBold(16));
    return l;
}

// Captions of different lengths end at one line beside their fields. On the page the captions pass
// 254 and the fields start at 258; on the modifiers' panel it is 150 and 154, so the gap is 4
// pixels in both places.
Label *boldRight(QWidget *parent, const char *name, const QString &caption, int rightEdge, int top)
{
    return bold(rightLabel(parent, name, caption, rightEdge, top));
}

QLineEdit *countField(QWidget *parent, const char *name, const QRect &geometry, int limit,
                      const QString &accessibleName)
{
    QLineEdit *e = edit(parent, name, QString::fromLatin1(calcPageStart.count), geometry, accessibleName);
    // addKeyboardRoutes takes the validator of these fields as a TypingLimit and uses it with no
    // null check, so a count field listed there needs its limit set here first.
    limitTyping(e, limit);
    return e;
}

// Both race lists are made from raceListItems(), so the same row means the same race for the
// opponent and for the player.
ListBox *raceList(QWidget *parent, const char *name, const QRect &geometry, const QString &accessibleName)
{
    auto *list = named(new ListBox(raceListItems(), parent), name, accessibleName);
    list->setGeometry(geometry);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

} // namespace

// Calc must exist before this runs. By default Qt's Tab chain follows the order in which controls
// are created, so moving a statement here can change how the keyboard walks the page, even though
// each position is fixed by its coordinates.
void TForm1::createCalcPage()
{
    QWidget *p = Calc;
    OppRace = bold(label(p, "OppRace", QStringLiteral("Opponents race"), QPoint(8, 6)));
    OppList = raceList(p, "OppList", QRect(8, 30, 89, 109), OppRace->caption());
    setHint(OppList, QStringLiteral("Select your opponents race"));

    OppSolLabel = boldRight(p, "OppSolLabel", QStringLiteral("Soldiers:"), 254, 32);
    setHint(OppSolLabel, soldiersHint);
    // This accessible name holds only until nameCalcControls runs. That builds the name from the
    // caption beside the field, without its colon: "Soldiers:" gives "Opponent's Soldiers". The
    // two fields below are renamed in the same way, and follow their captions when those change.
    OppSol = countField(p, "OppSol", QRect(258, 32, 57, 21), 5, tr("Opponent's soldiers"));
    setHint(OppSol, QStringLiteral("Number of soldier your opponent have"));
    OppDefLabel = boldRight(p, "OppDefLabel", QString::fromLatin1(startUnits().oppDefCaption), 254, 60);
    setHint(OppDefLabel, QStringLiteral("Defensive units"));
    OppDef = countField(p, "OppDef", QRect(258, 60, 57, 21), 5, tr("Opponent's defensive units"));
    setHint(OppDef, QStringLiteral("Number of defence units your opponent have"));
    OppEliteLabel = boldRight(p, "OppEliteLabel", QString::fromLatin1(startUnits().oppEliteCaption), 254, 88);
    setHint(OppEliteLabel, eliteHint);
    OppElite = countField(p, "OppElite", QRect(258, 88, 57, 21), 5, tr("Opponent's elite units"));
    setHint(OppElite, QStringLiteral("Number of elite units your opponent have"));

    Label21 = bold(label(p, "Label21", QStringLiteral("Total defensive points:"), QPoint(8, 146)));
    DefPoints =
        edit(p, "DefPoints", QString(), QRect(208, 146, 107, 21), QStringLiteral("Total defensive points"));
    DefPoints->setReadOnly(true);
    // Tab passes over this field because it takes no typing. A click still gives it the focus, and
    // so does the shortcut in addKeyboardRoutes, so that its text can be read and copied.
    DefPoints->setFocusPolicy(Qt::ClickFocus);
    setHint(DefPoints,
            QStringLiteral(
                "Total defence points including guardstations, protection spell and random if selected"));

    // Called at this point so that the modifiers come after the opponent's figures and before the
    // player's race in the Tab chain.
    createModifiers();

    YourRace = bold(label(p, "YourRace", QStringLiteral("Your race"), QPoint(8, 176)));
    YouList = raceList(p, "YouList", QRect(8, 200, 89, 109), YourRace->caption());
    setHint(YouList, QStringLiteral("Select your race"));

    createResultRows();

    // The caption names the mode the button leads to. It has to agree with calcMode, which starts
    // as Tell, and with the controls createResultRows leaves visible.
    SwitchButton =
        button(p, "SwitchButton", QString::fromLatin1(toCheckModeCaption), QRect(416, 248, 97, 25));
    CalcButton = button(p, "CalcButton", QStringLiteral("Calculate"), QRect(416, 280, 97, 25));
    setHint(CalcButton, CalcButton->text());
    ResetButton = button(p, "ResetButton", QString::fromLatin1(resetAllCaption), QRect(416, 312, 97, 25));
    // Tab skips this button, so the keyboard reaches it by the shortcut in addKeyboardRoutes,
    // which clicks it.
    ResetButton->setFocusPolicy(Qt::ClickFocus);
    setHint(ResetButton, QStringLiteral("Reset all calculations"));
    CalcButton->setDefault(true);
    // Qt acts on a button's default flag only inside a QDialog. This window is a plain QWidget, so
    // the page has to be given the button separately.
    Calc->setDefaultButton(CalcButton);
}

// Two kinds of parent are mixed here. Most controls are children of ExtraPanel and use its
// coordinates, while GuardText, ProtectCheck and the two relation boxes are children of the page
// and use page coordinates. Moving or hiding the panel would therefore not take those four along.
void TForm1::createModifiers()
{
    QWidget *p = Calc;
    ExtraPanel = named(new QFrame(p), "ExtraPanel", tr("Modifiers"));
    ExtraPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ExtraPanel->setGeometry(320, 0, 201, 225);
    QWidget *panel = ExtraPanel;
    constexpr int labelRight = 150;
    // The panel's left edge is at 320, so 474 on the page is the same column as 154 inside the
    // panel. The panel's top is 0, so row() serves both without a correction. Moving the panel
    // means changing this value too.
    constexpr int fieldLeft = 320 + 154; // in page coordinates
    const auto row = [](int index) { return 6 + index * 24; };
    const QString percentSign = QStringLiteral("%");
    const QString moreDefence = QStringLiteral("+ 10% defence");
    const QString moreOffence = QStringLiteral("+ 10% offence");

    Guardstations = boldRight(panel, "Guardstations", QStringLiteral("Guardstations:"), labelRight, row(0));
    const QString percent = QString::fromLatin1(calcPageStart.percent);
    GuardText = edit(p, "GuardText", percent, QRect(fieldLeft, row(0), 29, 21), tr("Guardstations"));
    // Three characters are enough for "100". As with the count fields, addKeyboardRoutes relies on
    // this limit being set, here and on StrongHoldText.
    limitTyping(GuardText, 3);
    // A pixel left of the drawn place keeps our "%" off the panel's border.
    Percent = bold(label(panel, "Percent", percentSign, QPoint(185, row(0))));
    // The casts are needed because a braced list of different pointer types has no common type for
    // the loop to deduce.
    for (QWidget *w : {static_cast<QWidget *>(Guardstations), static_cast<QWidget *>(GuardText),
                       static_cast<QWidget *>(Percent)})
        setHint(w, QStringLiteral("+ procentage * 3 in defence"));

    Strongholds = boldRight(panel, "Strongholds", QStringLiteral("Strongholds:"), labelRight, row(1));
    StrongHoldText = edit(panel, "StrongHoldText", percent, QRect(154, row(1), 29, 21), tr("Strongholds"));
    limitTyping(StrongHoldText, 3);
    Percent2 = bold(label(panel, "Percent2", percentSign, QPoint(185, row(1))));
    for (QWidget *w : {static_cast<QWidget *>(Strongholds), static_cast<QWidget *>(StrongHoldText),
                       static_cast<QWidget *>(Percent2)})
        setHint(w, QStringLiteral("+ percentage * 3 in offence"));

    const auto flag = [](QWidget *parent, const char *name, int left, int top,
                         const QString &accessibleName) {
        // The box has no text of its own, as the bold label to its left is the caption; the
        // accessible name makes up for that. The 2 pixels centre a 17 pixel box in a row as high
        // as the 21 pixel fields: row(2) is 54, so the box starts at 56.
        return checkBox(parent, name, QString(), QRect(left, top + 2, 17, 17), accessibleName);
    };
    Protection = boldRight(panel, "Protection", QStringLiteral("Protection spell:"), labelRight, row(2));
    ProtectCheck = flag(p, "ProtectCheck", fieldLeft, row(2), QStringLiteral("Protection spell"));
    // The start state of each check box comes from calcPageStart.switches, so what the page opens
    // with is changed there.
    ProtectCheck->setChecked(calcPageStart.switches.protect);
    setHint(Protection, moreDefence);
    setHint(ProtectCheck, moreDefence);

    RandomLabel = boldRight(panel, "RandomLabel", QStringLiteral("Random:"), labelRight, row(3));
    Random = flag(panel, "Random", 154, row(3), QStringLiteral("Random"));
    Random->setChecked(calcPageStart.switches.random);
    setHint(RandomLabel, moreDefence);
    setHint(Random, moreDefence);

    RazeLabel = boldRight(panel, "RazeLabel", QStringLiteral("Raze attack:"), labelRight, row(4));
    RazeCheck = flag(panel, "RazeCheck", 154, row(4), QStringLiteral("Raze attack"));
    RazeCheck->setChecked(calcPageStart.switches.raze);

    OppRegentText = boldRight(panel, "OppRegentText", QStringLiteral("Opponent Regent:"), labelRight, row(5));
    OppReg = flag(panel, "OppReg", 154, row(5), QStringLiteral("Opponent Regent"));
    OppReg->setChecked(calcPageStart.switches.oppRegent);
    setHint(OppRegentText, QStringLiteral("+ 10% Defence"));
    setHint(OppReg, moreDefence);

    YouRegentText = boldRight(panel, "YouRegentText", QStringLiteral("You Regent:"), labelRight, row(6));
    YouReg = flag(panel, "YouReg", 154, row(6), QStringLiteral("You Regent"));
    YouReg->setChecked(calcPageStart.switches.youRegent);
    setHint(YouRegentText, moreOffence);
    setHint(YouReg, moreOffence);

    const QStringList relations = relationItems();
    OppRelation = named(new ComboBox(QString::fromLatin1(calcPageStart.oppRelationPrompt), relations, p),
                        "OppRelation", tr("Their relation to you"));
    // The top, 174, is where row(7) would fall (6 + 7 * 24). The second box starts 25 lower and
    // ends at 220, just inside the panel's height of 225.
    OppRelation->setGeometry(328, 174, 185, 21);
    setHint(OppRelation, QStringLiteral("Your opponents relation to you"));
    YouRelation = named(new ComboBox(QString::fromLatin1(calcPageStart.youRelationPrompt), relations, p),
                        "YouRelation", tr("Your relation to them"));
    YouRelation->setGeometry(328, 199, 185, 21);
    setHint(YouRelation, QStringLiteral("Your relation to your opponent"));

    // The page's own controls stand over the panel, in its rows.
    for (QWidget *w : {static_cast<QWidget *>(GuardText), static_cast<QWidget *>(ProtectCheck),
                       static_cast<QWidget *>(OppRelation), static_cast<QWidget *>(YouRelation)})
        w->raise();
}

// The controls of Tell and Check mode are laid over each other in the same rows, and visibility
// alone decides which set is seen. What is hidden here must match the start value of calcMode,
// Tell, so a control added for Check mode has to be hidden here as well.
void TForm1::createResultRows()
{
    QWidget *p = Calc;
    const QString canUse = QStringLiteral("You can use");
    const QString have = QStringLiteral("You have");
    // The last five parameters are references to the window's member pointers, so calling this is
    // what sets them. All three rows must be made before nameCalcControls or a handler uses those
    // members.
    const auto resultRow = [&](int top, const char *needName, const char *haveName, const char *numberName,
                               const char *fieldName, const char *unitName, const QString &unit, Label *&need,
                               Label *&haveLabel, Label *&number, QLineEdit *&field, Label *&unitLabel) {
        need = bold(label(p, needName, canUse, QPoint(144, top)));
        haveLabel = bold(label(p, haveName, have, QPoint(176, top)));
        haveLabel->hide();
        // An empty caption means there is no figure: calcResult then leaves the row out of what it
        // tells, and the accessible name is the unit's alone, with no number after it.
        number = named(new Label(QString(), p, QRect(240, top, 65, 17), Qt::AlignHCenter), numberName);
        number->setAccessibleDescription(unit);
        bold(number);
        // The field is 21 pixels high and the labels of the row 17, so starting 2 pixels higher
        // centres it on them: a row at 224 has its field from 222 to 243.
        field = countField(p, fieldName, QRect(256, top - 2, 41, 21), 5, tr("Your %1").arg(unit));
        field->hide();
        // The unit's name serves both modes, so it is not hidden; nameCalcControls builds the
        // names of both the figure and the field from it.
        unitLabel = bold(label(p, unitName, unit, QPoint(304, top)));
    };
    resultRow(224, "Need1", "Have1", "NumElite", "YouElite", "Elitename",
              QString::fromLatin1(startUnits().eliteName), Need1, Have1, NumElite, YouElite, Elitename);
    resultRow(272, "Need2", "Have2", "NumOff", "YouOff", "Offname", QString::fromLatin1(startUnits().offName),
              Need2, Have2, NumOff, YouOff, Offname);
    // The soldiers' name is a constant of its own, while the two rows above take theirs from the
    // start race's unit row.
    resultRow(312, "Need3", "Have3", "NumSol", "YouSol", "Solname", QString::fromLatin1(soldiersName), Need3,
              Have3, NumSol, YouSol, Solname);
    setHint(NumElite, QStringLiteral("Number of elite units needed to attack"));
    setHint(NumOff, QStringLiteral("Number of offensive units needed to attack"));
    setHint(NumSol, QStringLiteral("Number of soldiers needed to attack (Not recomended)"));
    setHint(Elitename, eliteHint);
    setHint(Offname, QStringLiteral("Offence units"));
    setHint(Solname, soldiersHint);

    const QString orWord = QStringLiteral("Or");
    const QString andWord = QStringLiteral("And");
    // Or1 and And1 share one place, as do Or2 and And2 below, so only one of each pair should show
    // at a time.
    Or1 = bold(label(p, "Or1", orWord, QPoint(256, 248)));
    And1 = bold(label(p, "And1", andWord, QPoint(256, 248)));
    // 4 pixels above the drawn place: our Arial's "And" would reach into the
    // soldiers field below.
    Or2 = bold(label(p, "Or2", orWord, QPoint(256, 292)));
    And2 = bold(label(p, "And2", andWord, QPoint(256, 292)));
    And1->hide();
    And2->hide();

    // The verdict's visibility is also what a screen reader's text is built from: in Check mode
    // calcResult tells whichever of AbilityTextYes and AbilityTextNo1 is visible on the page.
    AbilityTextYes =
        bold(label(p, "AbilityTextYes", QStringLiteral("You ARE able to get trough"), QPoint(144, 337)));
    // The run of spaces is the gap that AbilityTextNo2 is drawn into, so the two labels belong
    // together. The gap's place depends on this font, this text and the left edge of 128; a change
    // to one of them means placing "NOT", now at 192, again.
    AbilityTextNo1 = bold(label(p, "AbilityTextNo1",
                                QStringLiteral("You are             able to get through"), QPoint(128, 337)));
    AbilityTextNo2 = label(p, "AbilityTextNo2", QStringLiteral("NOT"), QPoint(192, 334));
    QFont underlined = arialBold(19);
    underlined.setUnderline(true);
    AbilityTextNo2->setFont(underlined);
    // No verdict stands until there is something to judge. Without these calls the three labels
    // would appear with the page, the two answers on top of each other.
    AbilityTextYes->hide();
    AbilityTextNo1->hide();
    AbilityTextNo2->hide();
}

} // namespace kitwork
