// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The window at start and the behaviours every page relies on.

#include "app/window/handler_guard.h"
#include "gui/gui_test_support.h"
#include "platform/errors.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <utility>

namespace kitwork::test {
namespace {

using Window = WindowTest;

// Equal minimum and maximum sizes are what fix the window at 531 by 396; the missing maximize
// button goes with that.
TEST_F(Window, OpensOnTheMainPageWithItsTitleSizeAndPlace)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Vestaran Kitwork"));
    EXPECT_EQ(form->PageControl1->currentWidget(), form->FirstPage);
    EXPECT_EQ(form->size(), QSize(531, 396));
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "the window must not be resizable";
    EXPECT_EQ(form->pos(), QPoint(192, 108));
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form->windowIcon().isNull());
}

TEST_F(Window, HasTheFivePagesInOrder)
{
    const QStringList names{"FirstPage", "Kingdom", "CBConverter", "Calc", "SoMSheet"};
    const QStringList captions{"Main", "Kingdom", "CB Converter", "Calculator", "SoM"};
    // An assertion rather than an expectation, because the loop below dereferences widget(i),
    // which is null for an index past the last page.
    ASSERT_EQ(form->PageControl1->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(form->PageControl1->widget(i)->objectName(), names[i]);
        EXPECT_EQ(form->PageControl1->tabText(i), captions[i]);
    }
}

// Whole sets are compared, so the test fails both when a listed control shows at start and when an
// unlisted one is hidden. A control that is meant to start hidden has to be added here, unless it
// lies inside another hidden one.
TEST_F(Window, HidesExactlyTheControlsThatWaitForAResult)
{
    const QSet<QString> expectedHidden{
        "KDForum", "Output",   "ProvCombo", "Temp",   "ProvBox",        "TotalKingdom",   "TP",
        "Fin",     "Edit1",    "Button4",   "Have1",  "Have2",          "Have3",          "And1",
        "And2",    "YouElite", "YouOff",    "YouSol", "AbilityTextYes", "AbilityTextNo1", "AbilityTextNo2"};
    QSet<QString> hidden;
    // The cast gives the braced list a single element type, which the loop needs to deduce it.
    for (QWidget *page : {form->FirstPage, form->Kingdom, form->CBConverter,
                          static_cast<QWidget *>(form->Calc), form->SoMSheet}) {
        // Only the outermost hidden control counts: what lies inside a hidden
        // box is hidden with it.
        for (QWidget *w : page->findChildren<QWidget *>()) {
            // isHidden() tells whether the widget itself was hidden. isVisible() would not do: it
            // is false for everything on a page that is not the current one.
            if (w->objectName().isEmpty() || !w->isHidden())
                continue;
            bool insideHidden = false;
            // The walk stops below the page, since a tab widget hides the pages that are not
            // current. Counting the page itself would mark the controls of those pages as inside
            // something hidden, and they would drop out of the result.
            for (QWidget *up = w->parentWidget(); up && up != page; up = up->parentWidget())
                insideHidden = insideHidden || up->isHidden();
            if (!insideHidden)
                hidden.insert(w->objectName());
        }
    }
    // Qt gives these names to the scroll bar containers inside its scroll areas and hides them
    // while no bar is needed. The set holds each name once, so one removal covers the containers
    // of all memos and lists.
    hidden.remove(QStringLiteral("qt_scrollarea_hcontainer"));
    hidden.remove(QStringLiteral("qt_scrollarea_vcontainer"));
    EXPECT_EQ(hidden, expectedHidden);
}

// Texts are compared letter for letter, spelling and runs of spaces included, so a changed caption
// has to be changed here too. The form is read as the fixture leaves it, before any page is opened
// or control used.
TEST_F(Window, StartsWithTheInitialTextsAndStates)
{
    EXPECT_EQ(form->OppList->currentItem()->text(), QStringLiteral("Avian"));
    EXPECT_EQ(form->YouList->currentItem()->text(), QStringLiteral("Avian"));
    EXPECT_EQ(form->OppList->count(), 7);
    EXPECT_EQ(form->OppList->item(3)->text(), QStringLiteral("Feary"));
    EXPECT_EQ(form->KDForum->blockCount(), 34);
    EXPECT_EQ(form->Fin->blockCount(), 30);
    EXPECT_TRUE(form->KDForum->isReadOnly());
    EXPECT_EQ(form->ProvCombo->text(), QStringLiteral("Provinces"));
    // Index -1 beside a text means that the text is a prompt and not one of the items. The
    // relation boxes below start the same way.
    EXPECT_EQ(form->ProvCombo->itemIndex(), -1);
    EXPECT_EQ(form->OppRelation->text(), QStringLiteral("Choose thier relation to you"));
    EXPECT_EQ(form->OppRelation->itemIndex(), -1);
    EXPECT_EQ(form->YouRelation->text(), QStringLiteral("Choose your relation to them"));
    EXPECT_EQ(form->YouRelation->count(), 4);
    EXPECT_EQ(form->NrTP->text(), QStringLiteral("25"));
    // The edit field and its up-down control each hold the number, so both are checked for the
    // same 25.
    EXPECT_EQ(form->TPUpDown->position(), 25);
    EXPECT_FALSE(form->NrTP->isEnabled());
    EXPECT_FALSE(form->MaxTP->isEnabled());
    EXPECT_TRUE(form->RBNWperAcre->isChecked());
    EXPECT_FALSE(form->TPCheck->isChecked());
    EXPECT_TRUE(form->ProtectCheck->isChecked());
    EXPECT_TRUE(form->Random->isChecked());
    EXPECT_FALSE(form->RazeCheck->isChecked());
    EXPECT_EQ(form->GuardText->text(), QStringLiteral("10"));
    EXPECT_EQ(form->OppSol->text(), QStringLiteral("0"));
    EXPECT_EQ(form->DefPoints->text(), QString());
    EXPECT_TRUE(form->DefPoints->isReadOnly());
    EXPECT_EQ(form->SwitchButton->text(), QStringLiteral("Check mode"));
    // These unit names belong to the race in row 0, Avian, which both lists have selected at
    // start.
    EXPECT_EQ(form->OppDefLabel->caption(), QStringLiteral("Griffins:"));
    EXPECT_EQ(form->Offname->caption(), QStringLiteral("Harpies"));
    EXPECT_EQ(form->AbilityTextNo1->caption(), QStringLiteral("You are             able to get through"));
    EXPECT_EQ(form->TotalKingdom->title(), QStringLiteral("Entire Kingdom"));
    EXPECT_EQ(form->MaxTP->text(), QStringLiteral("M a x"));
    EXPECT_EQ(form->Button1->text(), QStringLiteral("Convert to forumtext"));
    EXPECT_EQ(form->calcMode, CalcMode::Tell);
}

// Tests look controls up by object name, as TypingLimits does with its field names, so renaming a
// control in the form breaks them at run time and not at compile time.
TEST_F(Window, EveryControlIsReachableByItsName)
{
    for (const char *name :
         {"KDCopy",      "KDConvert", "AviansL",       "AFameC",         "TPCheck",     "RBAcres",  "CB",
          "PasteCheck",  "OppSol",    "ExtraPanel",    "StrongHoldText", "YouRelation", "NumElite", "Solname",
          "ResetButton", "SoM",       "SendSoMToCalc", "LogoVestara",    "Logobild",    "MainText"})
        EXPECT_NE(form->findChild<QWidget *>(QLatin1String(name)), nullptr) << name;
}

// The hint text lives in a dynamic property called "hint", which Qt does not display. Setting it
// as the tool tip instead would make the loop below fail.
TEST_F(Window, HintsAreKeptButNeverShownAsToolTips)
{
    EXPECT_EQ(form->OppSol->property("hint").toString(),
              QStringLiteral("Number of soldier your opponent have"));
    for (QWidget *w : form->findChildren<QWidget *>())
        EXPECT_TRUE(w->toolTip().isEmpty()) << w->objectName().toStdString();
}

struct Limit {
    const char *field;
    int maxChars;
};

// GoogleTest finds this overload through the parameter's namespace, so it has to stay in the same
// one as Limit. Without it a failure would print the struct's raw bytes.
void PrintTo(const Limit &limit, std::ostream *os)
{
    *os << limit.field << " limited to " << limit.maxChars;
}

class TypingLimits : public WindowTest, public ::testing::WithParamInterface<Limit> {};

// Typing ten digits leaves "12345" where the limit is 5 and "123" where it is 3, yet setText()
// keeps all seven of its digits. QLineEdit's own maxLength cannot give this, as it cuts text set
// by the program too.
TEST_P(TypingLimits, StopTheUserAtTheLimitButNotTheProgram)
{
    openPage(form->Calc);
    auto *field = find<QLineEdit>(GetParam().field);
    typeInto(field, QStringLiteral("1234567890"));
    EXPECT_EQ(field->text(), QStringLiteral("1234567890").left(GetParam().maxChars));
    field->setText(QStringLiteral("1234567"));
    EXPECT_EQ(field->text(), QStringLiteral("1234567"));
}

// The field name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Window, TypingLimits,
                         ::testing::Values(Limit{"OppSol", 5}, Limit{"OppDef", 5}, Limit{"OppElite", 5},
                                           Limit{"GuardText", 3}, Limit{"StrongHoldText", 3}),
                         [](const auto &info) { return std::string(info.param.field); });

// Six characters stand in a field limited to 5. Typing adds nothing, Backspace brings it to
// "12345", and the field is then exactly full, so the next digit is refused as well.
TEST_F(Window, ALongNumberPlacedByTheProgramCanBeShortenedButNotLengthened)
{
    openPage(form->Calc);
    form->OppSol->setText(QStringLiteral("123456"));
    form->OppSol->setFocus();
    // Passing false moves the cursor without selecting; typed digits would replace a selection
    // instead of being added to the text.
    form->OppSol->end(false);
    QTest::keyClicks(form->OppSol, QStringLiteral("789"));
    EXPECT_EQ(form->OppSol->text(), QStringLiteral("123456"));
    QTest::keyClick(form->OppSol, Qt::Key_Backspace);
    EXPECT_EQ(form->OppSol->text(), QStringLiteral("12345"));
    QTest::keyClicks(form->OppSol, QStringLiteral("6"));
    EXPECT_EQ(form->OppSol->text(), QStringLiteral("12345"));
}

// "12" leaves room for three of five characters, so "345" is taken from the clipboard and the rest
// dropped. The emptied guard field has a limit of 3 and takes the same three.
TEST_F(Window, APasteIntoALimitedFieldIsCutToTheRoomLeft)
{
    openPage(form->Calc);
    typeInto(form->OppDef, QStringLiteral("12"));
    QApplication::clipboard()->setText(QStringLiteral("3456789"));
    QTest::keyClick(form->OppDef, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->OppDef->text(), QStringLiteral("12345"));
    typeInto(form->GuardText, QString());
    QTest::keyClick(form->GuardText, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->GuardText->text(), QStringLiteral("345"));
}

// A line count of 2 shows that 2000 characters are neither wrapped nor split into further lines.
TEST_F(Window, APastedLongLineStaysOneLineInEveryPasteField)
{
    const QString longLine = QStringLiteral("x").repeated(2000);
    for (auto [page, memo] : {std::pair{form->Kingdom, form->KDCopy}, std::pair{form->CBConverter, form->CB},
                              std::pair{form->SoMSheet, form->SoM}}) {
        openPage(page);
        pasteInto(memo, longLine + QStringLiteral("\nsecond"));
        EXPECT_EQ(memo->lines().count(), 2) << memo->objectName().toStdString();
        EXPECT_EQ(memo->lines().line(0), longLine);
        EXPECT_EQ(memo->lines().line(1), QStringLiteral("second"));
        EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    }
}

// The value is set before the throw and still holds afterwards: runGuarded() reports the error but
// rolls nothing back. A handler that fails halfway therefore leaves its earlier changes in place.
TEST_F(Window, AnErrorInAHandlerIsShownAndTheProgramGoesOn)
{
    QString changedBeforeTheError;
    EXPECT_TRUE(raisesErrorBox(
        [&] {
            runGuarded(form.get(), [&] {
                changedBeforeTheError = QStringLiteral("kept");
                throw RangeError();
            });
        },
        QStringLiteral("Range check error.")));
    EXPECT_EQ(changedBeforeTheError, QStringLiteral("kept"));
    EXPECT_TRUE(form->isVisible());
    openPage(form->SoMSheet);
}

// An exception type from outside the program gets the same box, with its what() text as the
// message and a full stop added.
TEST_F(Window, ForeignExceptionsAreShownTooNeverReachingQt)
{
    EXPECT_TRUE(
        raisesErrorBox([&] { runGuarded(form.get(), [] { throw std::runtime_error("disk on fire"); }); },
                       QStringLiteral("disk on fire.")));
}

TEST_F(Window, RightAlignedLabelsKeepTheirRightEdgeWhenShownAndRelabelled)
{
    // QRect::right() is the last column inside the rectangle, one less than x plus width. That
    // suits both uses here: comparing edges with each other, and requiring a neighbour's x to be
    // greater.
    const auto rightEdge = [](const Label *label) { return label->geometry().right(); };
    openPage(form->Calc);
    const int column = rightEdge(form->OppSolLabel);
    EXPECT_EQ(rightEdge(form->OppDefLabel), column);
    EXPECT_EQ(rightEdge(form->OppEliteLabel), column);
    // The longer caption must grow to the left: the right edge stays on the column while x moves
    // below that of the soldiers' label.
    form->OppDefLabel->setCaption(QStringLiteral("Hammerthrowers:"));
    EXPECT_EQ(rightEdge(form->OppDefLabel), column);
    EXPECT_LT(form->OppDefLabel->x(), form->OppSolLabel->x());

    openPage(form->Kingdom);
    // The totals box is hidden at start, so these captions are set before their labels have been
    // shown. Alignment has to survive that order, with texts from one to seven digits long.
    form->AviansL->setCaption(QStringLiteral("3"));
    form->DwarfsL->setCaption(QStringLiteral("12"));
    form->TNWL->setCaption(QStringLiteral("1234567"));
    form->TAcresL->setCaption(QStringLiteral("9"));
    form->TotalKingdom->show();
    EXPECT_EQ(rightEdge(form->AviansL), rightEdge(form->DwarfsL));
    EXPECT_EQ(rightEdge(form->TNWL), rightEdge(form->TAcresL));
    EXPECT_GT(form->AviansL->x(), form->Label6->geometry().right()) << "the count overlaps its caption";
    EXPECT_GT(form->TNWL->x(), form->Label13->geometry().right()) << "the networth overlaps its caption";
}

// A QPlainTextEdit by default inserts a tab character and keeps the focus. The empty text and the
// lost focus together show that the key moved on instead.
TEST_F(Window, TabLeavesAPasteField)
{
    openPage(form->Kingdom);
    form->KDCopy->setFocus();
    QTest::keyClick(form->KDCopy, Qt::Key_Tab);
    EXPECT_TRUE(form->KDCopy->toPlainText().isEmpty());
    EXPECT_FALSE(form->KDCopy->hasFocus());
}

TEST_F(Window, ARaceListAlwaysReportsAndShowsTheUsersChoice)
{
    openPage(form->Calc);
    int reported = 0;
    QObject::connect(form->OppList, &ListBox::userClicked, [&] { ++reported; });
    // Item views take mouse events on their viewport, and visualItemRect() gives positions in its
    // coordinates, so the events are sent there and not to the list.
    QWidget *view = form->OppList->viewport();
    const auto centre = [&](int row) {
        return form->OppList->visualItemRect(form->OppList->item(row)).center();
    };

    // A drag from one race to another that ends off the items still chooses.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, centre(0));
    // The event is built by hand to state that the left button is held during the move, which
    // makes it a drag. The button argument stays NoButton, since no button changed.
    QMouseEvent move(QEvent::MouseMove, centre(3), view->mapToGlobal(centre(3)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(centre(3).x(), view->height() - 2));
    EXPECT_EQ(form->OppList->itemIndex(), 3);
    // The press on row 0 and the move to row 3 must not be reported separately; the whole gesture
    // counts as one choice.
    EXPECT_EQ(reported, 1);

    // Ctrl+click on the chosen race does not leave the list without a choice.
    QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, centre(3));
    // Ctrl+click normally toggles a row, which would deselect the chosen one. The index and the
    // selection are checked separately, because a view can keep a current row that is no longer
    // selected.
    EXPECT_EQ(form->OppList->itemIndex(), 3);
    EXPECT_EQ(form->OppList->selectedItems().size(), 1);
}

// Both texts are changed first, so a name fixed at start would fail. The label's "Ogres:" is
// announced without its colon and with the owner in front, as "Opponent's Ogres".
TEST_F(Window, CaptionedControlsAreAnnouncedByTheirCurrentCaption)
{
    openPage(form->Calc);
    form->SwitchButton->setText(QStringLiteral("Tell mode"));
    form->OppDefLabel->setCaption(QStringLiteral("Ogres:"));
    // A caption tied to a field is read as the field's whole name.
    const std::pair<QWidget *, QString> announced[] = {{form->SwitchButton, QStringLiteral("Tell mode")},
                                                       {form->OppDefLabel, QStringLiteral("Opponent's Ogres")}};
    for (const auto &[widget, caption] : announced) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), caption) << widget->objectName().toStdString();
    }
}

// Starting from item 1 makes the fall to -1 visible. "Peacx" shares four letters with "Peace", yet
// it is neither completed nor matched and stays as typed; the full text "At war" selects item 3.
TEST_F(Window, TypedTextInAComboBoxChoosesTheItemItNamesOrNone)
{
    openPage(form->Calc);
    chooseItem(form->OppRelation, 1);
    EXPECT_EQ(form->OppRelation->text(), QStringLiteral("Peace"));
    typeInto(form->OppRelation, QStringLiteral("Peacx"));
    EXPECT_EQ(form->OppRelation->itemIndex(), -1);
    EXPECT_EQ(form->OppRelation->text(), QStringLiteral("Peacx"));
    typeInto(form->OppRelation, QStringLiteral("At war"));
    EXPECT_EQ(form->OppRelation->itemIndex(), 3);
    EXPECT_EQ(form->OppRelation->text(), QStringLiteral("At war"));
}

// Enter is tried from an edit field, a list, a combo box and a check box, and each must click the
// button exactly once, which gives 4.
TEST_F(Window, EnterOnTheCalculatorPageClicksCalculate)
{
    openPage(form->Calc);
    int clicks = 0;
    QObject::connect(form->CalcButton, &QPushButton::clicked, [&] { ++clicks; });
    pressEnter(form->OppSol);
    pressEnter(form->OppList);
    // An editable combo box takes its keys in the line edit inside it, so Enter is sent there.
    pressEnter(form->OppRelation->lineEdit());
    pressEnter(form->ProtectCheck);
    EXPECT_EQ(clicks, 4);
    int switches = 0;
    QObject::connect(form->SwitchButton, &QPushButton::clicked, [&] { ++switches; });
    // Enter with the focus still on the tabs, right after opening the page.
    openPage(form->Calc);
    QTest::keyClick(form->PageControl1->tabBar(), Qt::Key_Return);
    EXPECT_EQ(clicks, 5);
    // Set back to 4 so that the next check stands alone: it stays 4 only if Enter on the switch
    // button does not also reach Calculate.
    clicks = 4;
    pressEnter(form->SwitchButton); // a focused button takes Enter itself
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(switches, 1);
}

} // namespace
} // namespace kitwork::test
