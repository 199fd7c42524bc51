// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// What a screen reader builds its speech from, beyond names: the text
// attribute runs of a field, what the tree of a page holds, the caption a
// reader takes for a field's name, and the results told where the focus is
// not. tests/a11y/orca_check.py hears the same from the real Orca.

#include "cb_reports.h"
#include "gui/gui_test_support.h"
#include "kingdom_pages.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace kitwork::test {
namespace {

QAccessibleInterface *accessible(QObject *control)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    EXPECT_NE(iface, nullptr);
    return iface;
}

using ScreenReader = WindowTest;

// Qt's own interface gives a one-line field an empty run ("0-0"); a reader
// that builds the line from the runs then drops the last digit.
TEST_F(ScreenReader, OneLineFieldsHaveOneAttributeRunOverTheirWholeText)
{
    openPage(form->Calc);
    typeInto(form->OppSol, QStringLiteral("1000"));
    for (QLineEdit *field : {form->OppSol, form->GuardText, form->NrTP}) {
        QAccessibleTextInterface *text = accessible(field)->textInterface();
        ASSERT_NE(text, nullptr) << field->objectName().toStdString();
        const int count = text->characterCount();
        EXPECT_EQ(text->text(0, count), field->text());
        for (int offset : {0, count - 1}) {
            int start = -2, end = -2;
            text->attributes(offset, &start, &end);
            EXPECT_EQ(start, 0) << field->objectName().toStdString() << " at " << offset;
            EXPECT_EQ(end, count) << field->objectName().toStdString() << " at " << offset;
        }
    }
    EXPECT_EQ(accessible(form->OppSol)->text(QAccessible::Value), QStringLiteral("1000"));
    EXPECT_TRUE(accessible(form->DefPoints)->state().readOnly);
    EXPECT_TRUE(accessible(form->OppSol)->state().editable);
}

TEST_F(ScreenReader, AssistiveEditingOfAFieldIsRefusedWhereTheUserCouldNotType)
{
    openPage(form->Calc);
    QAccessibleEditableTextInterface *soldiers = accessible(form->OppSol)->editableTextInterface();
    ASSERT_NE(soldiers, nullptr);
    soldiers->replaceText(0, 1, QStringLiteral("250"));
    EXPECT_EQ(form->OppSol->text(), QStringLiteral("250"));
    click(form->CalcButton);
    const QString defence = form->DefPoints->text();
    accessible(form->DefPoints)->editableTextInterface()->insertText(0, QStringLiteral("9"));
    EXPECT_EQ(form->DefPoints->text(), defence) << "the read-only figure was edited";
    openPage(form->Kingdom);
    soldiers->replaceText(0, 3, QStringLiteral("7"));
    EXPECT_EQ(form->OppSol->text(), QStringLiteral("250")) << "a field on a page not in front was edited";

    // A field the program filled is held to the limit as the user's typing is.
    openPage(form->Calc);
    form->OppSol->setText(QStringLiteral("1"));
    soldiers->insertText(1, QStringLiteral("234567"));
    EXPECT_EQ(form->OppSol->text(), QStringLiteral("12345"));
}

// A filler is passed over without its name; a panel is read by name.
TEST_F(ScreenReader, PagesArePanelsNamedByTheirTabsInAnUnnamedStackOfPages)
{
    for (QWidget *page : {form->FirstPage, form->Kingdom, form->CBConverter,
                          static_cast<QWidget *>(form->Calc), form->SoMSheet}) {
        QAccessibleInterface *panel = accessible(page);
        EXPECT_EQ(panel->role(), QAccessible::Pane) << page->objectName().toStdString();
        EXPECT_EQ(panel->text(QAccessible::Name),
                  form->PageControl1->tabText(form->PageControl1->indexOf(page)));
        QAccessibleInterface *stack = panel->parent();
        ASSERT_NE(stack, nullptr);
        EXPECT_EQ(stack->role(), QAccessible::Pane) << "the stack of pages is no layered pane";
        // A named stack, or a named frame around it, is said ("Pages panel")
        // whenever the focus comes into a page from outside it.
        EXPECT_EQ(stack->text(QAccessible::Name), QString());
        ASSERT_NE(stack->parent(), nullptr);
        EXPECT_EQ(stack->parent()->object(), form->PageControl1);
        EXPECT_EQ(stack->parent()->text(QAccessible::Name), QString());
        EXPECT_GE(stack->indexOfChild(panel), 0);
    }
}

// A reader says a page's loose labels of three words or more with the page
// whenever the focus comes into it from outside (Orca 48 does, after every
// box and page change). A label that belongs to something is tied to it.
TEST_F(ScreenReader, NoLooseLabelOfSeveralWordsOnThePagesInTellMode)
{
    const auto looseLabels = [](QAccessibleInterface *root) {
        QStringList loose;
        std::function<void(QAccessibleInterface *)> visit = [&](QAccessibleInterface *node) {
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface *child = node->child(i);
                if (!child || child->state().invisible)
                    continue;
                const QString text = child->text(QAccessible::Name);
                if ((child->role() == QAccessible::StaticText) && text.split(u' ', Qt::SkipEmptyParts).size() >= 3 &&
                    child->relations().isEmpty())
                    loose << text;
                visit(child);
            }
        };
        visit(root);
        return loose;
    };
    openPage(form->CBConverter);
    form->CB->setPlainText(cbReport(orcArmy).join(u'\n'));
    click(form->Button2);
    ASSERT_EQ(form->PageControl1->currentWidget(), form->Calc);
    ASSERT_FALSE(form->NumElite->caption().isEmpty()) << "the hand-over gave no figures";
    for (QWidget *page : {form->Kingdom, form->CBConverter, static_cast<QWidget *>(form->Calc), form->SoMSheet}) {
        form->PageControl1->setCurrentWidget(page);
        EXPECT_EQ(looseLabels(accessible(page)), QStringList()) << page->objectName().toStdString();
    }
}

TEST_F(ScreenReader, HiddenHelperControlsAreOffTheirPagesTree)
{
    const auto children = [](QWidget *page) {
        QList<QObject *> list;
        QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(page);
        for (int i = 0; i < panel->childCount(); ++i)
            list << panel->child(i)->object();
        return list;
    };
    const QList<QObject *> cb = children(form->CBConverter);
    for (QObject *helper : std::initializer_list<QObject *>{form->Fin, form->Edit1, form->Button4})
        EXPECT_FALSE(cb.contains(helper)) << helper->objectName().toStdString();
    EXPECT_TRUE(cb.contains(form->CB));
    EXPECT_TRUE(cb.contains(form->Button1));
    EXPECT_FALSE(children(form->Kingdom).contains(form->Temp));
    EXPECT_TRUE(children(form->Kingdom).contains(form->KDConvert));
    for (QObject *shown : cb)
        EXPECT_EQ(accessible(form->CBConverter)->indexOfChild(accessible(shown)), cb.indexOf(shown));
}

// A reader takes the caption tied to a field for the field's name, so the
// caption says all of it; the report's boxes come with their figures.
TEST_F(ScreenReader, CaptionsTiedToControlsCarryTheirWholeNames)
{
    openPage(form->Calc);
    chooseItem(form->OppList, 6);
    struct Tie {
        Label *caption;
        QWidget *control;
    };
    for (auto [caption, control] :
         {Tie{form->OppSolLabel, form->OppSol}, Tie{form->OppDefLabel, form->OppDef},
          Tie{form->Elitename, form->YouElite}, Tie{form->Guardstations, form->GuardText},
          Tie{form->Label13, form->TNWC}, Tie{form->Label17, form->ANWC}}) {
        EXPECT_EQ(caption->buddy(), control);
        EXPECT_EQ(accessible(caption)->text(QAccessible::Name), accessible(control)->text(QAccessible::Name))
            << caption->objectName().toStdString();
        EXPECT_TRUE(accessible(caption)->text(QAccessible::Name).contains(caption->caption().remove(u':')))
            << "the caption shown is part of it";
    }
    EXPECT_EQ(accessible(form->OppDefLabel)->text(QAccessible::Name),
              QStringLiteral("Opponent's Hammerthrowers"));

    convertKingdomPage(kingdomPage(threeProvinces));
    EXPECT_EQ(accessible(form->TNWC)->text(QAccessible::Description),
              QStringLiteral("Total Networth: 120500"));
    EXPECT_EQ(accessible(form->AAcresC)->text(QAccessible::Description),
              QStringLiteral("Average Acres: 217"));
}

TEST_F(ScreenReader, AComboBoxIsNamedByWhatItChoosesAndValuedByWhatIsChosen)
{
    openPage(form->Calc);
    chooseItem(form->OppRelation, 1);
    QAccessibleInterface *relation = accessible(form->OppRelation);
    EXPECT_EQ(relation->text(QAccessible::Name), QStringLiteral("Their relation to you"));
    EXPECT_EQ(relation->text(QAccessible::Value), form->OppRelation->text());
    EXPECT_FALSE(relation->text(QAccessible::Name).contains(form->OppRelation->text()));
    EXPECT_EQ(accessible(form->ProvCombo)->text(QAccessible::Name), QStringLiteral("Show province"));
}

// The result of each action, told where the focus is not.
TEST_F(ScreenReader, ResultsAwayFromTheFocusAreTold)
{
    const auto told = [this] { return accessible(form->announcer)->text(QAccessible::Name); };

    openPage(form->Kingdom);
    pasteInto(form->KDCopy, kingdomPage(threeProvinces));
    EXPECT_EQ(told(), QStringLiteral("15 lines pasted"));
    form->KDCopy->clear();
    pasteInto(form->KDCopy, QStringLiteral("one line"));
    EXPECT_EQ(told(), QStringLiteral("1 line pasted"));

    form->KDCopy->clear();
    convertKingdomPage(kingdomPage(threeProvinces));
    click(form->TPCheck);
    form->NrTP->setFocus();
    QTest::keyClick(form->NrTP, Qt::Key_Down);
    EXPECT_EQ(told(), QStringLiteral("2 top provinces"));

    chooseItem(form->ProvCombo, 0);
    EXPECT_EQ(told(), QStringLiteral("Aldoria (M). Race: Orc. Acres: 100. Networth: 10000. Fame: 10. "
                                     "Networth / Acre: 100"));

    click(form->Output);
    EXPECT_TRUE(told().startsWith(QStringLiteral("Forum report written, ")));
    EXPECT_FALSE(told().contains(QStringLiteral(" 1 lines")));
    click(form->KDReset);
    EXPECT_EQ(told(), QStringLiteral("Kingdom figures cleared"));

    openPage(form->Calc);
    click(form->SwitchButton);
    EXPECT_EQ(told(), QStringLiteral("Check mode"));
    click(form->SwitchButton);
    EXPECT_EQ(told(), QStringLiteral("Tell mode"));
    QTest::keyClick(form->OppSol, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(told(), QStringLiteral("Calculator reset"));

    form->YouRelation->setFocus();
    QTest::keyClick(form->YouRelation, Qt::Key_Down);
    EXPECT_EQ(told(), QStringLiteral("Your relation to them: ") + form->YouRelation->text());
}

// The messages the announcer told since the test's window was shown.
QStringList announcements(const TForm1 &form)
{
    QStringList said;
    for (const ToldEvent &told : toldEvents())
        if (told.type == QAccessible::ObjectShow && told.object == form.announcer)
            said << told.name;
    return said;
}

struct Refusal {
    const char *field;
    const char *typed;
    const char *kept;
    const char *told;
};

void PrintTo(const Refusal &refusal, std::ostream *os)
{
    *os << refusal.typed << " into " << refusal.field;
}

class RefusedTyping : public WindowTest, public ::testing::WithParamInterface<Refusal> {};

// A key refused at a field's limit changes nothing on screen: without a
// word, the player heard his key and took the next result for his number.
TEST_P(RefusedTyping, IsToldOnceWithItsReasonAndTheFieldKeepsWhatFits)
{
    openPage(form->Calc);
    auto *field = find<QLineEdit>(GetParam().field);
    typeInto(field, QString::fromLatin1(GetParam().typed));
    const QString told = QString::fromLatin1(GetParam().told);
    EXPECT_EQ(field->text(), QString::fromLatin1(GetParam().kept));
    EXPECT_EQ(announcements(*form), QStringList{told});

    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClicks(field, QStringLiteral("9"));
    EXPECT_EQ(field->text(), QString::fromLatin1(GetParam().kept));
    EXPECT_EQ(announcements(*form), (QStringList{told, told})) << "a key refused again after a move";

    forgetTold();
    QApplication::clipboard()->setText(QStringLiteral("98765432"));
    typeInto(field, QString());
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text().size(), QString::fromLatin1(GetParam().kept).size())
        << "a paste is cut to the room";
    EXPECT_EQ(announcements(*form), QStringList{QString::fromLatin1(GetParam().told)});
}

INSTANTIATE_TEST_SUITE_P(ScreenReader, RefusedTyping,
                         ::testing::Values(Refusal{"OppSol", "123456", "12345", "at most 5 digits"},
                                           Refusal{"OppElite", "1234567", "12345", "at most 5 digits"},
                                           Refusal{"GuardText", "2.55", "2.5", "at most 3 characters"}),
                         [](const auto &info) { return std::string(info.param.field); });

TEST_F(ScreenReader, TypingWithinALimitRefusesNothingAndTellsNothing)
{
    openPage(form->Calc);
    typeInto(form->OppSol, QStringLiteral("12345"));
    form->OppSol->setText(QStringLiteral("1234567"));
    form->OppSol->setFocus();
    QTest::keyClick(form->OppSol, Qt::Key_Backspace);
    EXPECT_EQ(form->OppSol->text(), QStringLiteral("123456")) << "a longer number from a hand-over";
    EXPECT_TRUE(announcements(*form).isEmpty()) << announcements(*form).join(u'|').toStdString();
}

// A step past the end of the spinner's range changes nothing; rewriting
// the same number dropped the field's selection and Orca said "Text
// unselected" instead of why nothing moved.
TEST_F(ScreenReader, TheSpinnerAtAnEndOfItsRangeTellsTheEndAndLeavesTheFieldAlone)
{
    convertKingdomPage(kingdomPage(threeProvinces));
    EXPECT_FALSE(announcements(*form).join(u'|').contains(QStringLiteral("top provinces")))
        << "the conversion's own result tells what it set";
    click(form->TPCheck);
    form->NrTP->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(form->NrTP->selectedText(), QStringLiteral("3"));
    forgetTold();

    QTest::keyClick(form->NrTP, Qt::Key_Up);
    QTest::keyClick(form->NrTP, Qt::Key_Up);
    EXPECT_EQ(form->NrTP->selectedText(), QStringLiteral("3"));
    EXPECT_TRUE(std::none_of(toldEvents().begin(), toldEvents().end(), [](const ToldEvent &told) {
        return told.type == QAccessible::TextSelectionChanged;
    }));
    EXPECT_EQ(announcements(*form), QStringList{QStringLiteral("at most 3 top provinces")}) << "told once";

    forgetTold();
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(form->NrTP, Qt::Key_Down);
    EXPECT_EQ(form->NrTP->text(), QStringLiteral("1"));
    EXPECT_EQ(announcements(*form),
              (QStringList{QStringLiteral("2 top provinces"), QStringLiteral("1 top province"),
                           QStringLiteral("at least 1 top province")}));

    // A typed number is echoed by the reader itself; one past the end is put
    // back within the range by the next step.
    forgetTold();
    typeInto(form->NrTP, QStringLiteral("7"));
    EXPECT_TRUE(announcements(*form).isEmpty()) << announcements(*form).join(u'|').toStdString();
    click(form->TPUpDown->upButton());
    EXPECT_EQ(form->NrTP->text(), QStringLiteral("3"));
    EXPECT_EQ(announcements(*form), QStringList{QStringLiteral("3 top provinces")});

    typeInto(form->NrTP, QStringLiteral("1"));
    forgetTold();
    click(form->MaxTP);
    EXPECT_EQ(announcements(*form), QStringList{QStringLiteral("3 top provinces")})
        << "M a x tells what it wrote";
}

// Text copied from a browser ends with a line break, which opens no line
// the user sees.
TEST_F(ScreenReader, PastedLinesAreCountedAsTheUserSeesThem)
{
    struct Paste {
        const char *text;
        const char *told;
    };
    openPage(form->SoMSheet);
    for (const Paste &paste :
         {Paste{"Soldiers 1000 home", "1 line pasted"}, Paste{"a\nb\nc", "3 lines pasted"},
          Paste{"a\nb\nc\n", "3 lines pasted"}, Paste{"a\r\nb\r\n", "2 lines pasted"},
          Paste{"a\n\n", "2 lines pasted"}, Paste{"\n", "1 line pasted"}, Paste{"", "Nothing pasted"}}) {
        SCOPED_TRACE(QString::fromLatin1(paste.text).toStdString());
        form->SoM->clear();
        forgetTold();
        pasteInto(form->SoM, QString::fromLatin1(paste.text));
        EXPECT_EQ(announcements(*form), QStringList{QString::fromLatin1(paste.told)});
    }
}

// The CB hand-over lands on the race list, which says the race; the SoM
// hand-over may land anywhere on the page. Both tell the race they chose.
TEST_F(ScreenReader, HandOversTellTheRaceTheyChoseWithTheResult)
{
    const QString told =
        QStringLiteral("Opponents race: Orc. Total defensive points: 3540. Drakes needed: 591, "
                       "or Harpies needed: 1181, or Soldiers needed: 3541");
    openPage(form->SoMSheet);
    pasteInto(form->SoM, QStringLiteral("Military report of Mistvale\n\nUnit Number Strength\n\n"
                                        "Soldiers 1000 home\nWarriors 500 home\nHammerthrowers 400 home\n"
                                        "Ogres 300 home\nThieves 30 home"));
    forgetTold();
    click(form->SendSoMToCalc);
    EXPECT_EQ(announcements(*form), QStringList{told});

    openPage(form->CBConverter);
    form->CB->setPlainText(cbReport(orcArmy).join(u'\n'));
    click(form->Button1);
    form->OppList->setItemIndex(Elf);
    forgetTold();
    click(form->Button2);
    EXPECT_EQ(announcements(*form), QStringList{told});
}

// Every count is told with the word's right number: no translator is
// loaded, so Qt's own plural forms would say "1 provinces".
TEST_F(ScreenReader, CountsAreToldWithTheWordsRightNumber)
{
    const auto told = [this] { return accessible(form->announcer)->text(QAccessible::Name); };
    struct Kingdom {
        std::vector<ProvinceRow> rows;
        const char *provinces;
        const char *topProvinces;
    };
    for (const Kingdom &kingdom : {Kingdom{generatedKingdom(1), "1 province. ", "1 top province"},
                                   Kingdom{generatedKingdom(2), "2 provinces. ", "2 top provinces"},
                                   Kingdom{threeProvinces, "3 provinces. ", "3 top provinces"}}) {
        SCOPED_TRACE(kingdom.provinces);
        openPage(form->Kingdom);
        click(form->KDReset);
        form->KDCopy->clear();
        convertKingdomPage(kingdomPage(kingdom.rows));
        EXPECT_TRUE(told().startsWith(QLatin1String(kingdom.provinces))) << told().toStdString();
        if (!form->TPCheck->isChecked())
            click(form->TPCheck);
        click(form->MaxTP);
        EXPECT_EQ(told(), QLatin1String(kingdom.topProvinces));
        click(form->Output);
        EXPECT_FALSE(told().contains(QStringLiteral(" 1 lines"))) << told().toStdString();
    }
}

// A calculation stopped by its box leaves nothing to tell, and a reader
// speaks an empty notification as "notification".
TEST_F(ScreenReader, NothingIsToldWithoutWords)
{
    openPage(form->Calc);
    typeInto(form->OppSol, QStringLiteral("1x"));
    forgetTold();
    EXPECT_EQ(expectBoxes([&] { pressEnter(form->OppSol); }).size(), 1U);
    EXPECT_TRUE(announcements(*form).isEmpty()) << announcements(*form).join(u'|').toStdString();
}

} // namespace
} // namespace kitwork::test
