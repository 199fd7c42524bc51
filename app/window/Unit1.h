// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include "app/access/accessibility.h"
#include "app/access/announcer.h"
#include "app/controls/widgets.h"
#include "calc/calc_mode.h"
#include "cb/cb_summary.h"
#include "kingdom/kingdom_table.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>

#include <array>
#include <functional>

namespace kitwork {

// The one window of the program. It owns every control (each control's
// objectName is its member name) and the program-wide records, and every
// user action is one of its handlers. The handlers of each page have a
// file of their own in app/window/pages/: kingdom_page.cpp, cb_page.cpp,
// calc_page.cpp, som_page.cpp.
//
// The controls keep the names they had in the program's first, form-designer
// days: tests, assistive tools and players' habits know them. What the
// names that say little stand for:
//
//   name                    what it is
//   ----------------------  ---------------------------------------------------
//   PageControl1            the tabs of the five pages
//   FirstPage               the title page ("Main")
//   LogoVestara, LogoKitwork, LogoText
//                           the title page's words "Vestaran", "Kitwork" and
//                           its slogan, drawn
//   Panel1, Logobild        the castle emblem's frame and picture
//   MainText                the title page's line for bug reports
//   KDCopy                  the pasted kingdom page (Kingdom)
//   KDForum                 the forum report written from it
//   Temp                    a hidden scratch field of the kingdom conversion
//   Label1..Label5          captions of the chosen province's figures: race,
//                           acres, networth, fame, networth per acre
//   Label6..Label12         captions of the race counts, Avian to Orc
//   Label20, Label16        the "Totals" and "Avarages" headings
//   Label13, Label14        captions of the totals: networth, acres
//   Label15, Label17..19    captions of the averages: networth per acre,
//                           networth, acres, fame
//   TNWC .. AFameC          "put this figure in the report" check boxes, one
//                           beside each total and average
//   TP                      the top provinces box; NrTP its number,
//                           TPUpDown its spinner, MaxTP its "Max" button
//   CB                      the pasted province report (CB Converter)
//   Label22                 its caption, "Paste your CB here"
//   Button1                 "Convert to forumtext"
//   Button2                 "Send info to Calculator"
//   Fin, Edit1, Button4     the conversion's hidden work area, scratch
//                           field and spare button
//   OppList, YouList        the opponent's and your race (Calculator)
//   Label21                 caption of DefPoints, "Total defensive points:"
//   DefPoints               the opponent's total defence points
//   ExtraPanel              the modifiers: guard stations, strongholds,
//                           protection, random, raze, regents, relations
//   Need1..Need3            "You can use" before each needed figure (Tell mode)
//   Have1..Have3            "You have" before each field of yours (Check mode)
//   NumElite, NumOff, NumSol
//                           the elite, offensive and soldier units needed
//   YouElite, YouOff, YouSol
//                           your elite, offensive and soldier units (Check)
//   Elitename, Offname, Solname
//                           the units' names after each row
//   Or1, Or2 / And1, And2   the words between the rows in Tell / Check mode
//   AbilityTextYes          "You ARE able to get trough" (Check mode)
//   AbilityTextNo1, AbilityTextNo2
//                           "You are ... able to get through" and the "NOT"
//                           drawn into its gap
//   SoM                     the pasted military report (SoM)
//   SendSoMToCalc           its "Send info to Calculator"
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // Handlers. Sender is the control that raised the event, or null when one
    // handler calls another; no handler looks at it.
    void KDConvertClick(QObject *Sender = nullptr);
    void ProvComboChange(QObject *Sender = nullptr);
    void KDResetClick(QObject *Sender = nullptr);
    void TPCheckClick(QObject *Sender = nullptr);
    void MaxTPClick(QObject *Sender = nullptr);
    void OutputClick(QObject *Sender = nullptr);
    void Button1Click(QObject *Sender = nullptr);
    void Button2Click(QObject *Sender = nullptr);
    void Button4Click(QObject *Sender = nullptr);
    void OppListClick(QObject *Sender = nullptr);
    void YouListClick(QObject *Sender = nullptr);
    void CalcButtonClick(QObject *Sender = nullptr);
    void SwitchButtonClick(QObject *Sender = nullptr);
    void ResetButtonClick(QObject *Sender = nullptr);
    void SendSoMToCalcClick(QObject *Sender = nullptr);

    // Program-wide records, living as long as the window.
    KingdomTable kingdomTable;
    CBSummary cbSummary;
    CalcMode calcMode = CalcMode::Tell;

    // Controls.
    QTabWidget *PageControl1;
    QWidget *FirstPage;
    QWidget *Kingdom;
    QWidget *CBConverter;
    DefaultButtonPage *Calc;
    QWidget *SoMSheet;

    // Main
    QWidget *LogoVestara;
    QFrame *Panel1;
    QWidget *Logobild;
    QWidget *LogoKitwork;
    QWidget *LogoText;
    Label *MainText;

    // Kingdom
    Memo *KDCopy;
    Memo *KDForum;
    QPushButton *KDConvert;
    QPushButton *KDReset;
    QPushButton *Output;
    ComboBox *ProvCombo;
    QLineEdit *Temp;
    QGroupBox *ProvBox;
    Label *Label1, *Label2, *Label3, *Label4, *Label5;
    Label *RaceL, *AcresL, *NWL, *FameL, *NWperAcreL;
    QGroupBox *TotalKingdom;
    Label *Label6, *Label7, *Label8, *Label9, *Label10, *Label11, *Label12;
    Label *AviansL, *DwarfsL, *ElfsL, *FaerysL, *HalflingsL, *HumansL, *OrcsL;
    Label *Label20, *Label16;
    Label *Label13, *Label14, *Label15, *Label17, *Label18, *Label19;
    Label *TNWL, *TAcresL, *ANWperAcreL, *ANWL, *AAcresL, *AFameL;
    QCheckBox *TNWC, *TAcresC, *ANWperAcreC, *ANWC, *AAcresC, *AFameC;
    QGroupBox *TP;
    QCheckBox *TPCheck;
    QLineEdit *NrTP;
    UpDown *TPUpDown;
    QPushButton *MaxTP;
    QRadioButton *RBNWperAcre, *RBNW, *RBAcres;

    // CB Converter
    Label *Label22;
    Memo *CB;
    Memo *Fin;
    QLineEdit *Edit1;
    QPushButton *Button1, *Button2, *Button4;
    QCheckBox *PasteCheck, *ClipCheck;

    // Calculator
    Label *OppRace;
    ListBox *OppList;
    Label *OppSolLabel, *OppDefLabel, *OppEliteLabel;
    QLineEdit *OppSol, *OppDef, *OppElite;
    Label *Label21;
    QLineEdit *DefPoints;
    QFrame *ExtraPanel;
    Label *Guardstations, *Percent, *Strongholds, *Percent2;
    QLineEdit *GuardText, *StrongHoldText;
    Label *Protection, *RandomLabel, *RazeLabel, *OppRegentText, *YouRegentText;
    QCheckBox *ProtectCheck, *Random, *RazeCheck, *OppReg, *YouReg;
    ComboBox *OppRelation, *YouRelation;
    Label *YourRace;
    ListBox *YouList;
    Label *Need1, *Need2, *Need3, *Have1, *Have2, *Have3;
    Label *NumElite, *NumOff, *NumSol;
    QLineEdit *YouElite, *YouOff, *YouSol;
    Label *Elitename, *Offname, *Solname;
    Label *Or1, *Or2, *And1, *And2;
    Label *AbilityTextYes, *AbilityTextNo1, *AbilityTextNo2;
    QPushButton *SwitchButton, *CalcButton, *ResetButton;

    // SoM
    Memo *SoM;
    QPushButton *SendSoMToCalc;

    // Tells a screen reader the result of an action as it appears.
    Announcer *announcer;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createMainPage();
    void createKingdomPage();
    void createTotalKingdomBox();
    void createCBPage();
    void createCalcPage();
    void createModifiers();
    void createResultRows();
    void createSoMPage();
    void bindEvents();
    // Runs the handler on each of the control's signals, under the guard that
    // shows errors, and then tells a screen reader what it made (told, when
    // given: an empty text tells nothing).
    template <typename Control, typename Signal>
    void bind(Control *control, Signal signal, void (TForm1::*handler)(QObject *),
              const std::function<QString()> &told = {});
    // Assistive names, descriptions and keys beyond what the screen shows.
    void nameKingdomControls();
    void nameCalcControls();
    void nameOtherControls();
    void addKeyboardRoutes();
    // What a screen reader is told once an action has run.
    QString kingdomResult() const;
    QString provinceResult() const;
    QString forumReportResult() const;
    QString forumTextResult() const;
    QString modeResult() const;
    QString calcResult() const;
    QString handOverResult() const;
    QString topProvincesResult(int count) const;
};

// The Kingdom page's count of each race, in race order: the caption's and
// the figure's control. The form, the names for assistive tools and the
// page's handler all walk this one list.
struct RaceCountControls {
    const char *captionName;
    const char *figureName;
    Label *TForm1::*caption;
    Label *TForm1::*figure;
};
inline constexpr std::array<RaceCountControls, NumberOfRaces> raceCountControls{{
    {"Label6", "AviansL", &TForm1::Label6, &TForm1::AviansL},
    {"Label7", "DwarfsL", &TForm1::Label7, &TForm1::DwarfsL},
    {"Label8", "ElfsL", &TForm1::Label8, &TForm1::ElfsL},
    {"Label9", "FaerysL", &TForm1::Label9, &TForm1::FaerysL},
    {"Label10", "HalflingsL", &TForm1::Label10, &TForm1::HalflingsL},
    {"Label11", "HumansL", &TForm1::Label11, &TForm1::HumansL},
    {"Label12", "OrcsL", &TForm1::Label12, &TForm1::OrcsL},
}};

} // namespace kitwork
