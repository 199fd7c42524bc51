// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// Keyboard routes beside Tab: page keys, the Calculator page's keys for the
// controls Tab skips, the spinner's keys, reading the forum report, and no
// typing into a field that cannot be seen.

#include "gui/gui_test_support.h"
#include "kingdom_pages.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>

namespace kitwork::test {
namespace {

using Keyboard = WindowTest;

// These tests send single keys to a chosen or currently focused control and check where focus,
// page, caret or text ends up. Most first bring a page forward or convert a kingdom, since the
// helpers refuse hidden controls and the keys act on what is shown. Several checks build on the
// state the previous key left, so their order matters. Where a key should do nothing, the field
// first gets a value that the unwanted effect would change.
TEST_F(Keyboard, CtrlPageDownAndUpTurnThePagesFromAnyControl)
{
    // Focus goes to the given control first, so the key starts there; the result is the page in
    // front afterwards.
    const auto pageAfter = [&](QWidget *focus, Qt::Key key) {
        focus->setFocus();
        QTest::keyClick(focus, key, Qt::ControlModifier);
        return form->PageControl1->currentWidget();
    };
    openPage(form->Kingdom);
    // Each call starts on the page the previous one reached: the Kingdom page, then CBConverter,
    // Calc, SoMSheet and round to FirstPage, then back the other way.
    EXPECT_EQ(pageAfter(form->KDCopy, Qt::Key_PageDown), form->CBConverter) << "from a paste field";
    EXPECT_EQ(pageAfter(form->CB, Qt::Key_PageDown), form->Calc);
    EXPECT_EQ(pageAfter(form->OppList, Qt::Key_PageDown), form->SoMSheet) << "from a race list";
    EXPECT_EQ(pageAfter(form->SoM, Qt::Key_PageDown), form->FirstPage) << "the last page wraps to the first";
    // From the first page, Page Up wraps backwards to the last.
    EXPECT_EQ(pageAfter(form->PageControl1->tabBar(), Qt::Key_PageUp), form->SoMSheet);
    EXPECT_EQ(pageAfter(form->SoM, Qt::Key_PageUp), form->Calc);
    EXPECT_EQ(pageAfter(form->OppSol, Qt::Key_PageUp), form->CBConverter) << "from a number field";
}

TEST_F(Keyboard, CtrlROnTheCalculatorPageResetsItAsItsButtonDoes)
{
    openPage(form->Calc);
    typeInto(form->OppSol, QStringLiteral("1234"));
    // The reset shows as 1234 turning into 0 without a click on the button.
    QTest::keyClick(form->OppSol, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(form->OppSol->text(), QStringLiteral("0"));

    // Elsewhere the key does nothing to the Calculator page.
    typeInto(form->OppSol, QStringLiteral("77"));
    // The field now holds 77, not the 0 a reset would write, so a reset from this page could not
    // go unnoticed.
    openPage(form->SoMSheet);
    form->SoM->setFocus();
    QTest::keyClick(form->SoM, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(form->OppSol->text(), QStringLiteral("77"));

    // No mnemonic: the caption keeps no underline.
    EXPECT_EQ(form->ResetButton->text(), QStringLiteral("Reset all"));
    EXPECT_TRUE(form->ResetButton->accessibleDescription().contains(QStringLiteral("Ctrl+R")));
}

TEST_F(Keyboard, TabStillSkipsResetAndTheDefenceFigure)
{
    openPage(form->Calc);
    form->OppList->setFocus();
    QSet<QWidget *> reached;
    // Each Tab goes to whichever widget has focus at that moment, so the walk follows the real tab
    // order. The set ignores repeats when it comes round again.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    // This shows that the walk did move through the page; without it the two absences below would
    // prove little.
    EXPECT_TRUE(reached.contains(form->CalcButton));
    EXPECT_FALSE(reached.contains(form->ResetButton));
    EXPECT_FALSE(reached.contains(form->DefPoints));
}

TEST_F(Keyboard, CtrlTEntersTheDefenceFigureForReadingWithoutSelectingIt)
{
    openPage(form->Calc);
    typeInto(form->OppSol, QStringLiteral("1000"));
    click(form->CalcButton);
    // The figure must not be empty, or the selection checks below would compare nothing with
    // nothing.
    ASSERT_FALSE(form->DefPoints->text().isEmpty());
    QTest::keyClick(form->OppSol, Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(form->DefPoints->hasFocus());
    // A line edit entered by Tab selects all its text; entered by this key it must not.
    EXPECT_FALSE(form->DefPoints->hasSelectedText());
    // Read-only: the keys select and copy, never change it.
    const QString figure = form->DefPoints->text();
    QTest::keyClick(form->DefPoints, Qt::Key_Home);
    // Home followed by Shift+End spans the whole field, so the selection must equal the full
    // figure.
    QTest::keyClick(form->DefPoints, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(form->DefPoints->selectedText(), figure);
    QTest::keyClicks(form->DefPoints, QStringLiteral("9"));
    EXPECT_EQ(form->DefPoints->text(), figure);
}

TEST_F(Keyboard, UpAndDownInTheNumberOfTopProvincesStepTheSpinnerWithinItsRange)
{
    convertKingdomPage(kingdomPage(threeProvinces));
    // The tick enables the count field, which does not take keys while disabled.
    click(form->TPCheck);
    ASSERT_EQ(form->NrTP->text(), QStringLiteral("3"));
    form->NrTP->setFocus();
    // The field already stands at its upper limit of 3, so Up must leave it there.
    QTest::keyClick(form->NrTP, Qt::Key_Up);
    EXPECT_EQ(form->NrTP->text(), QStringLiteral("3")) << "stepped past the living provinces";
    QTest::keyClick(form->NrTP, Qt::Key_Down);
    QTest::keyClick(form->NrTP, Qt::Key_Down);
    EXPECT_EQ(form->NrTP->text(), QStringLiteral("1"));
    // The spinner's own value must agree with the text after 3, 2, 1.
    EXPECT_EQ(form->TPUpDown->value(), 1);
    QTest::keyClick(form->NrTP, Qt::Key_Down);
    EXPECT_EQ(form->NrTP->text(), QStringLiteral("1")) << "stepped below 1";
    // As the arrows do, a step starts from the number the field shows.
    typeInto(form->NrTP, QStringLiteral("2"));
    // A step from the earlier 1 would give 2; the 3 shows that the typed 2 was the start.
    QTest::keyClick(form->NrTP, Qt::Key_Up);
    EXPECT_EQ(form->NrTP->text(), QStringLiteral("3"));
}

TEST_F(Keyboard, ThePasteFieldTakesNoFocusWhileTheReportCoversIt)
{
    convertKingdomPage(kingdomPage(threeProvinces));
    // Focus is put on the paste field first, so that covering it has something to take away.
    form->KDCopy->setFocus();
    click(form->Output);
    ASSERT_TRUE(form->KDForum->isVisible());
    EXPECT_FALSE(form->KDCopy->hasFocus());
    form->KDForum->setFocus();
    // Both directions are walked, because the covered field could be entered from either
    // neighbour.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), form->KDCopy) << "Tab reached the covered paste field";
    }
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_NE(QApplication::focusWidget(), form->KDCopy) << "Shift+Tab reached the covered paste field";
    }
    // Focus given another way (an assistive tool's grab) goes on to the report.
    const QString pasted = form->KDCopy->toPlainText();
    form->KDCopy->setFocus();
    EXPECT_TRUE(form->KDForum->hasFocus());
    // The keys go to whatever holds focus, so text reaching the hidden field would show in the
    // comparison below.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("typed unseen"));
    EXPECT_EQ(form->KDCopy->toPlainText(), pasted);

    // The reset takes the report away, so the same setFocus that was passed on before must now
    // stay.
    click(form->KDReset);
    form->KDCopy->setFocus();
    EXPECT_TRUE(form->KDCopy->hasFocus()) << "uncovered, the paste field takes focus again";
}

TEST_F(Keyboard, TheArrowKeysMoveACaretThroughTheForumReport)
{
    convertKingdomPage(kingdomPage(threeProvinces));
    // With a figure ticked, the report has text on its second line too.
    form->TNWC->setChecked(true);
    click(form->Output);
    form->KDForum->setFocus();
    // The caret starts at the very top, so one Down must land in block 1, counted from 0.
    form->KDForum->moveCursor(QTextCursor::Start);
    QTest::keyClick(form->KDForum, Qt::Key_Down);
    EXPECT_EQ(form->KDForum->textCursor().blockNumber(), 1);
    QTest::keyClick(form->KDForum, Qt::Key_Up);
    QTest::keyClick(form->KDForum, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(form->KDForum->textCursor().selectedText(), form->KDForum->lines().line(0));
    // Two empty strings would pass the comparison above.
    EXPECT_FALSE(form->KDForum->textCursor().selectedText().isEmpty());
    QTest::keyClicks(form->KDForum, QStringLiteral("x"));
    EXPECT_FALSE(form->KDForum->lines().line(0).contains(u'x')) << "the report is read-only";
}

} // namespace
} // namespace kitwork::test
