// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// Driving the real window as a user would: controls are found by their
// objectName and worked with the mouse and keyboard through QTest.

#include "app/window/Unit1.h"
#include "qt_printers.h"

#include <QAccessible>
#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

class QAbstractButton;
class QLineEdit;

namespace kitwork::test {

// A modal message box as the user saw it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// An event the program told assistive tools, as the bridge of a screen
// reader hears it: through the update handler installed before the
// program's event layer, which hands it every event it keeps.
struct ToldEvent {
    QAccessible::Event type = QAccessible::InvalidEvent;
    QPointer<QObject> object;
    QString name; // of what the event is about: a list's item for its focus
    int child = -1;
    const QAccessibleEvent *event = nullptr; // the very event handed on
    // For a selection, the selected range; for a state change, whether the
    // active state changed; for a text change, the text inserted.
    int selectionStart = -1, selectionEnd = -1;
    bool activeChanged = false;
    QString inserted;
};
void PrintTo(const ToldEvent &told, std::ostream *out);

// Switches accessibility on as a running screen reader does, and listens
// to what the program tells; called once by the test main, before any
// window exists.
void listenAsAScreenReader();
// What was told since the test's window was shown, or since forgetTold().
const std::vector<ToldEvent> &toldEvents();
void forgetTold();
// A screen reader starting or ending: accessibility switched on or off.
void setScreenReaderListening(bool listening);

// A fresh main window per test, shown (offscreen) as at program start.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The control of that objectName. When there is none the test fails
    // there and then: the exception ends it cleanly, where a null control
    // would crash the whole test program.
    template <typename T> T *find(const char *name) const
    {
        T *widget = form->findChild<T *>(QLatin1String(name));
        if (!widget)
            throw std::runtime_error(std::string("no control named ") + name + " of the expected kind");
        return widget;
    }

    // Brings a page to the front by clicking its tab.
    void openPage(QWidget *page) const;
    // Pastes the page into the Kingdom page and clicks KDConvert.
    void convertKingdomPage(const QString &page) const;

    std::unique_ptr<TForm1> form;
};

// User actions. Each fails the test when the control could not be used
// (hidden, disabled) instead of silently doing nothing.
void click(QAbstractButton *button);
void chooseItem(ListBox *list, int row);
void chooseItem(ComboBox *combo, int row);
void typeInto(QLineEdit *edit, const QString &text); // replaces the field's text by typing
void typeInto(ComboBox *combo, const QString &text); // edits the combo box's text by typing
void pasteInto(Memo *memo, const QString &text);     // through the system clipboard, Ctrl+V
void pressEnter(QWidget *widget);                    // focus it, press Enter

// Runs the action and returns every modal message box it raised, in order,
// each closed with OK. A box raised outside expectBoxes fails the test.
std::vector<SeenBox> expectBoxes(const std::function<void()> &action);

// Runs the action and checks that it raised exactly one box, an error box
// with this title and text (the application's title unless told).
::testing::AssertionResult raisesErrorBox(const std::function<void()> &action, const QString &text,
                                          const QString &title = QStringLiteral("Vestaran Kitwork"));

// Called once by the test main.
void installBoxWatcher();

} // namespace kitwork::test
