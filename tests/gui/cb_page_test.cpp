// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The CB Converter page driven as a user would: paste a province report,
// convert it into forum text, send its army to the calculator.

#include "cb_reports.h"
#include "gui/gui_test_support.h"

#include <QApplication>
#include <QClipboard>

namespace kitwork::test {
namespace {

// Takes a report through the CB Converter page and on to the Calculator. Tests build the report
// with orcReport() or cbReport(), put it into the memo or on the clipboard, and press Button1 to
// convert it, which replaces the report by forum text and keeps the army in the window; Button2
// then sends that army and opens the Calculator. The tests also cover the two clipboard boxes,
// values that cannot be read and what is left after a failure.
QStringList orcReport(const char *soldiers = orcArmy.soldiers, const char *defensive = orcArmy.defensive)
{
    return cbReport({"Orc", soldiers, orcArmy.offensive, defensive, orcArmy.elite});
}

// The qualifier is needed: the variable is already in scope in its own initializer and hides the
// function of the same name.
const QStringList orcForumText = test::orcForumText();

class CBPage : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        openPage(form->CBConverter);
    }

    QStringList memoLines() const { return form->CB->toPlainText().split(u'\n'); }
};

TEST_F(CBPage, PastedReportBecomesForumTextAndItsArmyGoesToTheCalculator)
{
    pasteInto(form->CB, orcReport().join(u'\n'));
    click(form->Button1);
    EXPECT_EQ(memoLines(), orcForumText);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("4600"));

    click(form->Button2);
    EXPECT_EQ(form->PageControl1->currentWidget(), form->Calc);
    EXPECT_EQ(form->OppList->itemIndex(), 6);
    EXPECT_EQ(form->OppSol->text(), QStringLiteral("1000"));
    EXPECT_EQ(form->OppDef->text(), QStringLiteral("400"));
    EXPECT_EQ(form->OppElite->text(), QStringLiteral("300"));
    // Base 2800 with the start-up modifiers: 3219 before protection.
    EXPECT_EQ(form->DefPoints->text(), QStringLiteral("3540"));
    // The defence of 3540 is 3219 with a tenth added, 3540.9, cut to a whole number; one soldier
    // more is needed to beat it.
    EXPECT_EQ(form->NumSol->text(), QStringLiteral("3541"));
    // The race was chosen from code: the captions stay the Avian ones.
    EXPECT_EQ(form->OppDefLabel->caption(), QStringLiteral("Griffins:"));
    EXPECT_EQ(form->OppEliteLabel->caption(), QStringLiteral("Drakes:"));
}

TEST_F(CBPage, AutopasteAndAutocopyGoThroughTheClipboard)
{
    // This text has to be gone afterwards, which shows that the automatic paste replaces the
    // memo's content and does not add to it.
    form->CB->setPlainText(QStringLiteral("text typed before"));
    click(form->PasteCheck);
    click(form->ClipCheck);
    // Windows line ends are used on the way in, while the result is compared line by line after
    // splitting at a plain newline.
    QApplication::clipboard()->setText(orcReport().join(QStringLiteral("\r\n")));
    click(form->Button1);
    EXPECT_EQ(memoLines(), orcForumText);
    EXPECT_EQ(QApplication::clipboard()->text().split(u'\n'), orcForumText);
}

TEST_F(CBPage, AutocopyPutsTheForumTextOnTheClipboardCharacterForCharacter)
{
    // Text copied from a browser often holds non-breaking spaces.
    QStringList report = orcReport();
    report[9] = QStringLiteral("Lord") + QChar(0xa0) + QStringLiteral("Vex");
    pasteInto(form->CB, report.join(u'\n'));
    click(form->ClipCheck);
    click(form->Button1);
    QStringList shown;
    // The lines are read one at a time because toPlainText(), and so memoLines(), turns
    // non-breaking spaces into ordinary ones and would hide the difference this test is about.
    for (int n = 0; n < form->CB->lines().count(); ++n)
        shown.append(form->CB->lines().line(n));
    ASSERT_EQ(shown.size(), 18);
    EXPECT_EQ(shown[2], QStringLiteral("Ruler:Lord") + QChar(0xa0) + QStringLiteral("Vex"));
    EXPECT_EQ(QApplication::clipboard()->text(), shown.join(u'\n'));
}

TEST_F(CBPage, WithBothBoxesClearTheClipboardIsNeitherReadNorWritten)
{
    pasteInto(form->CB, orcReport().join(u'\n'));
    // Set after the paste, so that whatever pasteInto() does with the clipboard cannot affect the
    // check.
    QApplication::clipboard()->setText(QStringLiteral("something else"));
    click(form->Button1);
    EXPECT_EQ(memoLines(), orcForumText);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("something else"));
}

TEST_F(CBPage, BadValueShowsTheErrorAndKeepsThePaste)
{
    const QStringList pasted = orcReport("1,000", "12ab");
    pasteInto(form->CB, pasted.join(u'\n'));
    EXPECT_TRUE(raisesErrorBox([&] { click(form->Button1); }, "'12ab' is not a valid integer value."));
    EXPECT_EQ(memoLines(), pasted);
    // The values are read in turn: 1,000 was taken, comma and all, before 12ab stopped the
    // conversion, so the soldiers stay stored while the defensive count is still 0. The memo and
    // Edit1 are untouched by then.
    EXPECT_EQ(form->cbSummary.CBSol, 1000);
    EXPECT_EQ(form->cbSummary.CBDef, 0);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("Edit1"));
}

TEST_F(CBPage, AutopasteOfAClipboardWithoutTextEndsWithAnEmptyMemo)
{
    form->CB->setPlainText(orcReport().join(u'\n'));
    click(form->PasteCheck);
    QApplication::clipboard()->clear();
    EXPECT_TRUE(raisesErrorBox([&] { click(form->Button1); }, "'' is not a valid integer value."));
    // The paste comes before the reading, so the report that stood in the memo is already lost
    // when the empty value raises the error.
    EXPECT_TRUE(form->CB->toPlainText().isEmpty());
}

TEST_F(CBPage, ConvertingTheForumTextAgainFailsAndLeavesIt)
{
    pasteInto(form->CB, orcReport().join(u'\n'));
    click(form->Button1);
    // Forum text is not a report, and the second conversion stops at a value it finds empty,
    // before it has changed the memo.
    EXPECT_TRUE(raisesErrorBox([&] { click(form->Button1); }, "'' is not a valid integer value."));
    EXPECT_EQ(memoLines(), orcForumText);
}

TEST_F(CBPage, LinesBeyondTheReportStayBelowTheForumText)
{
    QStringList pasted = orcReport();
    // This adds 100 lines, numbered 30 to 129. The last 12 of them, from 118 on, remain below the
    // 18 lines of forum text, which makes the 30 lines expected; the other 88 go with the report.
    for (int n = 30; n < 130; ++n)
        pasted.append(QStringLiteral("line %1").arg(n));
    pasteInto(form->CB, pasted.join(u'\n'));
    click(form->Button1);
    const QStringList lines = memoLines();
    ASSERT_EQ(lines.size(), 30);
    EXPECT_EQ(lines.mid(0, 18), orcForumText);
    EXPECT_EQ(lines[18], QStringLiteral("line 118"));
    EXPECT_EQ(lines[29], QStringLiteral("line 129"));
}

TEST_F(CBPage, SendingBeforeAnyConversionSendsAnEmptyAvianArmy)
{
    click(form->Button2);
    EXPECT_EQ(form->PageControl1->currentWidget(), form->Calc);
    EXPECT_EQ(form->OppList->itemIndex(), 0);
    EXPECT_EQ(form->OppSol->text(), QStringLiteral("0"));
    EXPECT_EQ(form->OppDef->text(), QStringLiteral("0"));
    EXPECT_EQ(form->OppElite->text(), QStringLiteral("0"));
    EXPECT_EQ(form->DefPoints->text(), QStringLiteral("0"));
    // Even no defence at all asks for one unit, as a tie is not enough in Tell mode.
    EXPECT_EQ(form->NumElite->text(), QStringLiteral("1"));
}

// Each send carries the army of the last conversion. A report whose race
// letter names no race keeps the race of the one before.
TEST_F(CBPage, EachSendCarriesTheLastConvertedArmy)
{
    // The order of the rows matters: the second expects Orc because the first set it, and the
    // third shows that a valid race replaces the one kept.
    const struct {
        const char *name;
        CBArmy army;
        int race;
        const char *soldiers;
    } sends[] = {
        {"an Orc report", orcArmy, Orc, "1000"},
        {"a race letter that names no race", {"AVIAN", "2,000", "500", "400", "300"}, Orc, "2000"},
        {"a Human report", {"Human", "3,000", "500", "400", "300"}, Human, "3000"},
    };
    for (const auto &send : sends) {
        SCOPED_TRACE(send.name);
        // Sending leaves the Calculator in front, so the converter has to be opened again. The
        // memo is cleared because it still holds the forum text of the previous round, which would
        // mix with the new report.
        openPage(form->CBConverter);
        form->CB->clear();
        pasteInto(form->CB, cbReport(send.army).join(u'\n'));
        click(form->Button1);
        click(form->Button2);
        EXPECT_EQ(form->PageControl1->currentWidget(), form->Calc);
        EXPECT_EQ(form->OppList->itemIndex(), send.race);
        EXPECT_EQ(form->OppSol->text(), QString::fromLatin1(send.soldiers));
        EXPECT_EQ(form->OppElite->text(), QStringLiteral("300"));
    }
}

TEST_F(CBPage, LongCountsArePlacedWhole)
{
    // The comma groups digits in the report and has to be gone in the Calculator's field, with
    // none of the six digits cut off.
    pasteInto(form->CB, orcReport("123,456").join(u'\n'));
    click(form->Button1);
    click(form->Button2);
    EXPECT_EQ(form->OppSol->text(), QStringLiteral("123456"));
}

} // namespace
} // namespace kitwork::test
