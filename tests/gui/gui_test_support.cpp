// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "gui/gui_test_support.h"

#include "app/access/accessible_events.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace kitwork::test {

namespace {

// The helpers drive the real window with mouse and keyboard events and record what comes back
// through two shared stores. A repeating timer polls for a modal message box, copies its contents
// into the watch and closes it; expectBoxes marks the stretch in which boxes are wanted and takes
// out what was recorded. The accessibility handler likewise copies each event it is handed into a
// list that tests read and empty. WindowTest builds a window per test and empties that list once
// the window is active, so a test starts with its own events only.
struct BoxWatch {
    // True only while expectBoxes runs its action. Outside it a box is still recorded and closed,
    // but fails the test.
    bool expecting = false;
    std::vector<SeenBox> seen;
};

BoxWatch &watch()
{
    static BoxWatch instance;
    return instance;
}

void closeModalBox()
{
    // The cast gives null when no modal widget is open or when it is some other dialog; both are
    // left alone.
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // Copied before the box is closed, since its owner may destroy it as soon as the click or
    // reject ends it.
    SeenBox seen{box->windowTitle(), box->text(), box->icon()};
    // ADD_FAILURE records the failure without returning, so the box below is still closed and the
    // blocked test can go on to its end.
    if (!watch().expecting)
        ADD_FAILURE() << "unexpected message box \"" << seen.title.toStdString()
                      << "\": " << seen.text.toStdString();
    watch().seen.push_back(seen);
    // A box without an OK button is rejected instead, so it cannot stay open either.
    if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}

std::vector<ToldEvent> &heard()
{
    static std::vector<ToldEvent> events;
    return events;
}

// Copies out what a test may ask for later, while the event and its interface are still valid. The
// event's own address is kept for comparing identity, not for reading through after this handler
// returns.
void hear(QAccessibleEvent *event)
{
    ToldEvent told;
    told.type = event->type();
    told.object = event->object();
    QAccessibleInterface *about = event->accessibleInterface();
    // An event without an interface gets an empty name rather than a null call.
    told.name = about ? about->text(QAccessible::Name) : QString();
    told.child = event->child();
    told.event = event;
    switch (event->type()) {
    case QAccessible::TextSelectionChanged: {
        const auto *selection = static_cast<QAccessibleTextSelectionEvent *>(event);
        told.selectionStart = selection->selectionStart();
        told.selectionEnd = selection->selectionEnd();
        break;
    }
    case QAccessible::StateChanged:
        // This tells that the active state changed, not which way it went.
        told.activeChanged = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().active;
        break;
    case QAccessible::TextInserted:
        told.inserted = static_cast<QAccessibleTextInsertEvent *>(event)->textInserted();
        break;
    case QAccessible::TextUpdated:
        // For an update only the new text is kept; the text it replaced is not recorded.
        told.inserted = static_cast<QAccessibleTextUpdateEvent *>(event)->textInserted();
        break;
    default:
        break;
    }
    heard().push_back(told);
}

} // namespace

void PrintTo(const ToldEvent &told, std::ostream *out)
{
    *out << "event 0x" << std::hex << int(told.type) << std::dec << " about "
         << (told.object ? told.object->objectName().toStdString() : std::string("(none)")) << " '"
         << told.name.toStdString() << "'";
    // Child numbers start at 0, so only a negative one means that no child is named.
    if (told.child >= 0)
        *out << " child " << told.child;
}

void listenAsAScreenReader()
{
    // The handler goes in before accessibility is switched on, so that nothing told from then on
    // is missed.
    QAccessible::installUpdateHandler(&hear);
    setScreenReaderListening(true);
}

const std::vector<ToldEvent> &toldEvents()
{
    // This is the live list, not a copy: later events lengthen it, and forgetTold() empties it
    // under a reference still held.
    return heard();
}

void forgetTold()
{
    heard().clear();
}

void setScreenReaderListening(bool listening)
{
    // Qt's offscreen platform has no screen reader to switch it on.
    setAccessibilityActive(listening);
}

// Installed once by the test main: any modal box is closed within moments,
// so a test never hangs on one.
void installBoxWatcher()
{
    // The application owns the timer, so it must exist before this is called.
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, &closeModalBox);
    // A modal box runs its own event loop inside the call that raised it. The timer fires in that
    // loop every 10 ms, which is how a click that opened a box gets to return.
    timer->start(10);
}

void WindowTest::SetUp()
{
    form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    // Activation is asynchronous, and focus checks hold only in an active window. The events of
    // showing it are dropped afterwards, not before.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    forgetTold();
}

void WindowTest::TearDown()
{
    form.reset();
}

void WindowTest::openPage(QWidget *page) const
{
    QTabBar *bar = form->PageControl1->tabBar();
    const int index = form->PageControl1->indexOf(page);
    // indexOf gives -1 for a widget that is no page. As in the other helpers, a failed ASSERT
    // returns from the helper only; the calling test runs on.
    ASSERT_GE(index, 0);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    ASSERT_EQ(form->PageControl1->currentWidget(), page);
}

void WindowTest::convertKingdomPage(const QString &page) const
{
    openPage(form->Kingdom);
    // Pasting does not clear the field first, so a second call without a reset adds to the earlier
    // page.
    pasteInto(form->KDCopy, page);
    click(form->KDConvert);
}

void click(QAbstractButton *button)
{
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString() << " is not visible";
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString() << " is disabled";
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

void chooseItem(ListBox *list, int row)
{
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    QListWidgetItem *item = list->item(row);
    ASSERT_NE(item, nullptr);
    // Scrolled into view first, because the click lands at the item's place in the viewport, which
    // may lie outside the visible part.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
}

void chooseItem(ComboBox *combo, int row)
{
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->isVisible());
    ASSERT_TRUE(row >= 0 && row < combo->count());
    combo->setFocus();
    // The direction is worked out anew before each key: from -1 to row 1 takes two Downs. The
    // guard allows count + 1 presses, enough for any row, so a combo that ignores the keys ends in
    // a failure rather than an endless loop.
    for (int guard = 0; combo->currentIndex() != row && guard <= combo->count(); ++guard)
        QTest::keyClick(combo, combo->currentIndex() < row ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(combo->currentIndex(), row);
}

void typeInto(QLineEdit *edit, const QString &text)
{
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isVisible());
    edit->setFocus();
    // The old text is deleted by key as well, so an empty text leaves the field empty.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void typeInto(ComboBox *combo, const QString &text)
{
    ASSERT_NE(combo, nullptr);
    // A combo box that is not editable has no line edit; the null then fails the other overload's
    // first check.
    typeInto(combo->lineEdit(), text);
}

void pasteInto(Memo *memo, const QString &text)
{
    ASSERT_NE(memo, nullptr);
    ASSERT_TRUE(memo->isVisible());
    // This replaces whatever the clipboard held. The paste goes in at the cursor, and text already
    // in the memo stays unless it is selected.
    QApplication::clipboard()->setText(text);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
}

void pressEnter(QWidget *widget)
{
    ASSERT_NE(widget, nullptr);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Return);
}

std::vector<SeenBox> expectBoxes(const std::function<void()> &action)
{
    // Boxes recorded outside an expected stretch are dropped, so they do not count for this
    // action.
    watch().seen.clear();
    watch().expecting = true;
    action();
    watch().expecting = false;
    // The list is moved out and left empty for the next call.
    return std::exchange(watch().seen, {});
}

::testing::AssertionResult raisesErrorBox(const std::function<void()> &action, const QString &text,
                                          const QString &title)
{
    const std::vector<SeenBox> boxes = expectBoxes(action);
    // No box and two boxes fail alike, and front() below needs at least one.
    if (boxes.size() != 1)
        return ::testing::AssertionFailure() << boxes.size() << " boxes instead of one";
    const SeenBox &box = boxes.front();
    if (box.title != title || box.text != text || box.icon != QMessageBox::Critical)
        return ::testing::AssertionFailure()
               << "box \"" << box.title.toStdString() << "\" said \"" << box.text.toStdString() << "\""
               << (box.icon == QMessageBox::Critical ? "" : " without the error icon") << "; expected \""
               << title.toStdString() << "\" saying \"" << text.toStdString() << "\"";
    return ::testing::AssertionSuccess();
}

} // namespace kitwork::test
