// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The SoM page driven as a user would: paste a military report and send the
// opponent's race and army to the calculator.

#include "gui/gui_test_support.h"

namespace kitwork::test {
namespace {

// Builds a nine-line report in which only the defensive and elite lines vary, so a test picks the
// race's units while soldiers stay at 1000. The lines are joined with CRLF, the line ending of
// Windows text.
QString militaryReport(const QString &defensive, const QString &elite)
{
    return QStringList{
        "Military report of Mistvale",
        "",
        "Unit Number Strength",
        "",
        "Soldiers 1000 home",
        "Warriors 500 home",
        defensive,
        elite,
        "Thieves 30 home",
    }
        .join(QStringLiteral("\r\n"));
}

class SoMPage : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        openPage(form->SoMSheet);
    }
};

TEST_F(SoMPage, ReportFillsTheOpponentAndTheCalculatorRelabelsAndCalculates)
{
    pasteInto(form->SoM,
              militaryReport(QStringLiteral("Hammerthrowers 400 home"), QStringLiteral("Ogres 300 home")));
    click(form->SendSoMToCalc);
    EXPECT_EQ(form->PageControl1->currentWidget(), form->Calc);
    EXPECT_EQ(form->OppList->itemIndex(), 6);
    EXPECT_EQ(form->OppSol->text(), QStringLiteral("1000"));
    EXPECT_EQ(form->OppDef->text(), QStringLiteral("400"));
    EXPECT_EQ(form->OppElite->text(), QStringLiteral("300"));
    EXPECT_EQ(form->OppDefLabel->caption(), QStringLiteral("Hammerthrowers:"));
    EXPECT_EQ(form->OppEliteLabel->caption(), QStringLiteral("Ogres:"));
    // Base 2800 with the start-up modifiers: 3219 before protection.
    EXPECT_EQ(form->DefPoints->text(), QStringLiteral("3540"));
}

// "Elf Lords" holds a space itself, so a count taken after the first space would start at "Lords".
// The name and its following space fill ten characters, and 1234567 starts at the eleventh. Seven
// digits also show that the figure arrives uncut.
TEST_F(SoMPage, ElfLordsAreCountedFromTheirEleventhCharacter)
{
    pasteInto(form->SoM,
              militaryReport(QStringLiteral("Archers  400 home"), QStringLiteral("Elf Lords 1234567 home")));
    click(form->SendSoMToCalc);
    EXPECT_EQ(form->OppList->itemIndex(), 2);
    EXPECT_EQ(form->OppDef->text(), QStringLiteral("400"));
    EXPECT_EQ(form->OppElite->text(), QStringLiteral("1234567"));
    EXPECT_EQ(form->OppEliteLabel->caption(), QStringLiteral("Elf Lords:"));
}

// The fields are filled in order, and a fault does not undo earlier ones: race 5 and the 1000
// soldiers stay, while the elite field keeps its 0 although "Knights 77 home" is well formed.
TEST_F(SoMPage, LineWithoutSpaceStopsAfterTheFiguresReadBeforeIt)
{
    pasteInto(form->SoM, militaryReport(QStringLiteral("Pikemen"), QStringLiteral("Knights 77 home")));
    EXPECT_TRUE(raisesErrorBox([&] { click(form->SendSoMToCalc); }, QStringLiteral("Range check error.")));
    EXPECT_EQ(form->OppList->itemIndex(), 5);
    EXPECT_EQ(form->OppSol->text(), QStringLiteral("1000"));
    EXPECT_EQ(form->OppDef->text(), QStringLiteral("0"));
    EXPECT_EQ(form->OppElite->text(), QStringLiteral("0"));
    // Changing the page and relabelling come after the figures, so neither has happened when the
    // error stops the handler.
    EXPECT_EQ(form->PageControl1->currentWidget(), form->SoMSheet);
    EXPECT_EQ(form->OppDefLabel->caption(), QStringLiteral("Griffins:"));
}

// With no lines to read, the error comes before the first field is written, so even the soldiers
// stay at 0.
TEST_F(SoMPage, EmptyMemoChangesNothing)
{
    EXPECT_TRUE(raisesErrorBox([&] { click(form->SendSoMToCalc); }, QStringLiteral("Range check error.")));
    EXPECT_EQ(form->OppList->itemIndex(), 0);
    EXPECT_EQ(form->OppSol->text(), QStringLiteral("0"));
    EXPECT_EQ(form->PageControl1->currentWidget(), form->SoMSheet);
}

} // namespace
} // namespace kitwork::test
