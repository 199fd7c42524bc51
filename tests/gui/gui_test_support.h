// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// Driving the real window as a user would: controls are found by their
// objectName and worked with the mouse and keyboard through QTest.

#include "app/Unit1.h"
#include "qt_printers.h"

#include <QMessageBox>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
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
