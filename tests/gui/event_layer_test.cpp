// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// What a screen reader is told through the program's event layer, heard
// where its bridge hears it (gui_test_support.h) while the window is worked
// with the keyboard: a field's selection only as the user's own, a list's
// focus only with its current item and only while it has the focus, a box's
// closing without the window read again, a memo's rewrite as one change,
// and every other event as Qt made it. tests/a11y/orca_check.py hears the
// same from the real Orca.

#include "calc/race.h"
#include "cb_reports.h"
#include "gui/gui_test_support.h"
#include "kingdom_pages.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace kitwork::test {
namespace {

std::vector<ToldEvent> toldOf(QAccessible::Event type, const QObject *about = nullptr)
{
    std::vector<ToldEvent> found;
    for (const ToldEvent &told : toldEvents())
        if (told.type == type && (!about || told.object == about))
            found.push_back(told);
    return found;
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
}

class EventLayer : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        openPage(form->Calc);
    }

    // Focus in the opponent's soldiers, reached with Tab from his race.
    void tabIntoSoldiers()
    {
        form->OppList->setFocus();
        forgetTold();
        press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), form->OppSol);
    }
};

// Qt selects a field's text as Tab enters it, before it tells the focus, and
// drops the selection as Tab leaves, after the focus has moved on: a reader
// read the figure before the field's name, and "Text unselected" of a field
// the user had left.
TEST_F(EventLayer, AFieldsSelectionIsToldOnlyAsTheUsersOwnWhereTheFocusIs)
{
    tabIntoSoldiers();
    EXPECT_EQ(toldOf(QAccessible::Focus, form->OppSol).size(), 1U);
    EXPECT_TRUE(toldOf(QAccessible::TextSelectionChanged).empty()) << "Tab's select-all was told";
    ASSERT_TRUE(form->OppSol->hasSelectedText());

    press(Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(toldOf(QAccessible::TextSelectionChanged, form->OppSol).size(), 1U)
        << "the user's own selection";

    forgetTold();
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->OppDef);
    EXPECT_TRUE(toldOf(QAccessible::TextSelectionChanged).empty())
        << "a field's selection told as Tab left or entered it";
    EXPECT_EQ(toldOf(QAccessible::Focus, form->OppDef).size(), 1U);
}

// What the layer goes by is the application's focus, not the events a
// reader was told: a reader that starts late hears the field it finds.
TEST_F(EventLayer, AScreenReaderStartingLateHearsTheSelectionsInTheFieldItFinds)
{
    setScreenReaderListening(false);
    tabIntoSoldiers();
    press(Qt::Key_Tab);
    setScreenReaderListening(true);
    forgetTold();
    press(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(toldOf(QAccessible::TextSelectionChanged, form->OppDef).size(), 1U);
}

// A step of the spinner replaces the selected figure, and Qt tells the lost
// selection before the new figure: Orca said "Text unselected" of a step.
TEST_F(EventLayer, AStepReplacingTheSelectedFigureIsToldAsTheNewFigureAlone)
{
    convertKingdomPage(kingdomPage(threeProvinces));
    click(form->TPCheck);
    form->NrTP->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(form->NrTP->hasSelectedText());
    forgetTold();
    press(Qt::Key_Down);
    ASSERT_EQ(form->NrTP->text(), QStringLiteral("2"));
    EXPECT_TRUE(toldOf(QAccessible::TextSelectionChanged).empty());
    const std::vector<ToldEvent> figure = toldOf(QAccessible::TextUpdated, form->NrTP);
    ASSERT_EQ(figure.size(), 1U);
    EXPECT_EQ(figure.front().inserted, QStringLiteral("2"));

    QApplication::processEvents();
    form->NrTP->selectAll();
    forgetTold();
    press(Qt::Key_Right);
    EXPECT_EQ(toldOf(QAccessible::TextSelectionChanged, form->NrTP).size(), 1U)
        << "the user's own unselecting";
}

// Qt tells a list's focus without its current race ("List with 7 items"),
// and tells a race chosen from code as the focus even where the list does
// not have it: after a reset a reader spoke of the race list while the
// focus stayed where it was.
TEST_F(EventLayer, AListsFocusIsToldAsItsCurrentRaceAndOnlyWhileItHasTheFocus)
{
    chooseItem(form->YouList, Elf);
    form->YouRelation->setFocus();
    forgetTold();
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->YouList);
    const std::vector<ToldEvent> focus = toldOf(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 1U) << "one focus for the list";
    EXPECT_EQ(focus.front().name, QStringLiteral("Elf"));

    forgetTold();
    QTest::keyClicks(form->YouList, QStringLiteral("h"));
    ASSERT_EQ(form->YouList->itemIndex(), Halfling);
    ASSERT_EQ(toldOf(QAccessible::Focus).size(), 1U) << "a race picked by its first letter";
    EXPECT_EQ(toldOf(QAccessible::Focus).front().name, QStringLiteral("Halfling"));

    press(Qt::Key_Tab);
    QWidget *stays = QApplication::focusWidget();
    forgetTold();
    press(Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(form->YouList->itemIndex(), Avian) << "the reset chose the races";
    EXPECT_EQ(QApplication::focusWidget(), stays);
    EXPECT_TRUE(toldOf(QAccessible::Focus).empty()) << toldOf(QAccessible::Focus).front().name.toStdString();
}

// A field's context menu, opened from the keyboard, tells each item the
// user reaches, the first one too: Qt tells it before the menu has the focus.
TEST_F(EventLayer, AMenusItemsAreToldFromTheFirst)
{
    form->OppSol->setText(QStringLiteral("1234"));
    form->OppSol->setFocus();
    form->OppSol->selectAll(); // Cut and Copy are offered, whatever the clipboard holds
    forgetTold();
    QContextMenuEvent opening(QContextMenuEvent::Keyboard, QPoint(4, 4),
                              form->OppSol->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(form->OppSol, &opening);
    QWidget *menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    std::vector<QString> reached;
    for (const ToldEvent &told : toldOf(QAccessible::Focus, menu))
        reached.push_back(told.name);
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_EQ(reached.size(), 2U);
    EXPECT_FALSE(reached.front().isEmpty());
    EXPECT_NE(reached.front(), reached.back());
}

// A hand-over chooses the race from code and then opens the Calculator page,
// where the focus lands on the race list: its race is told once, then.
TEST_F(EventLayer, TheCBHandOverLandsOnTheRaceListWithTheRaceItChose)
{
    openPage(form->CBConverter);
    form->CB->setPlainText(cbReport(orcArmy).join(u'\n'));
    click(form->Button1);
    form->Button2->setFocus();
    forgetTold();
    press(Qt::Key_Space);
    ASSERT_EQ(QApplication::focusWidget(), form->OppList);
    const std::vector<ToldEvent> focus = toldOf(QAccessible::Focus);
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back().name, QStringLiteral("Orc")) << ::testing::PrintToString(focus);
    EXPECT_EQ(std::count_if(focus.begin(), focus.end(),
                            [](const ToldEvent &told) { return raceListItems().contains(told.name); }),
              1)
        << ::testing::PrintToString(focus);
}

// After one of its boxes closes, Qt activates the window again before it
// gives the focus back, and a reader told of it reads the window, its
// panels and their loose labels before the field. Qt's AT-SPI bridge tells
// an activation from the spontaneous WindowActivate event alone; it is
// heard here where the bridge hears it, an application event filter. Qt's
// offscreen platform activates no window as a box closes, so the window is
// activated here as the window system would.
TEST_F(EventLayer, AWindowComingBackFromItsBoxIsNotToldAsActivatedFromOutside)
{
    struct Activations : QObject {
        QObject *window = nullptr;
        std::vector<bool> spontaneous;
        bool eventFilter(QObject *target, QEvent *event) override
        {
            if (target == window && event->type() == QEvent::WindowActivate)
                spontaneous.push_back(event->spontaneous());
            return false;
        }
    } bridge;
    bridge.window = form.get();
    qApp->installEventFilter(&bridge);
    // Qt 6.5 deprecates setActiveWindow for activateWindow(), which asks the
    // window system; here the test is the window system.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const auto comeBack = [this] {
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
    };
    QT_WARNING_POP
    comeBack();
    {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Convertion Error"), QStringLiteral("x"),
                        QMessageBox::Ok, form.get());
        box.show();
        box.hide();
    }
    comeBack();
    comeBack();
    qApp->removeEventFilter(&bridge);
    EXPECT_EQ(bridge.spontaneous, (std::vector<bool>{true, false, true}))
        << "from another program; back from its box, the window still activated; from another program again";
}

// A conversion rewrites its memo line by line; a reader flooded with a
// hundred events drops them all, the result's announcement with them.
TEST_F(EventLayer, AConversionTellsItsMemosChangeOnceAndRunsAlikeWithoutAScreenReader)
{
    openPage(form->CBConverter);
    const auto convert = [this](bool listening) {
        setScreenReaderListening(listening);
        form->CB->setPlainText(cbReport(orcArmy).join(u'\n'));
        int edits = 0;
        const QMetaObject::Connection counting =
            QObject::connect(form->CB, &QPlainTextEdit::textChanged, [&edits] { ++edits; });
        forgetTold();
        click(form->Button1);
        QObject::disconnect(counting);
        return edits;
    };
    const int editsUnheard = convert(false);
    EXPECT_EQ(convert(true), editsUnheard) << "the memo works otherwise while a screen reader listens";

    std::vector<ToldEvent> textEvents;
    for (QAccessible::Event type :
         {QAccessible::TextInserted, QAccessible::TextRemoved, QAccessible::TextUpdated,
          QAccessible::TextCaretMoved, QAccessible::TextSelectionChanged})
        for (const ToldEvent &told : toldOf(type))
            if (told.object == form->CB || told.object == form->Fin)
                textEvents.push_back(told);
    ASSERT_EQ(textEvents.size(), 1U);
    EXPECT_EQ(textEvents.front().type, QAccessible::TextUpdated);
    EXPECT_EQ(textEvents.front().object, form->CB);
    EXPECT_EQ(textEvents.front().inserted, orcForumText().join(u'\n'));
}

// The layer hands on the very event Qt made, once: no copy, and no second
// round through Qt, which would repeat its own step for a table's change.
TEST_F(EventLayer, EveryOtherEventGoesOnAsQtMadeIt)
{
    form->OppSol->setFocus();
    QAccessibleEvent name(form->CalcButton, QAccessible::NameChanged);
    QAccessibleValueChangeEvent value(form->TPUpDown, 3);
    QAccessibleTableModelChangeEvent model(form->OppList, QAccessibleTableModelChangeEvent::DataChanged);
    QAccessibleEvent alert(form.get(), QAccessible::Alert);
    QAccessibleTextSelectionEvent selection(form->OppSol, 0, 1);
    for (QAccessibleEvent *event :
         std::initializer_list<QAccessibleEvent *>{&name, &value, &model, &alert, &selection}) {
        forgetTold();
        QAccessible::updateAccessibility(event);
        ASSERT_EQ(toldEvents().size(), 1U) << "event 0x" << std::hex << int(event->type());
        EXPECT_EQ(toldEvents().front().event, event) << "event 0x" << std::hex << int(event->type());
    }
}

} // namespace
} // namespace kitwork::test
