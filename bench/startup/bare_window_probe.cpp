// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The yardstick: a bare Qt program showing an empty five-tab window of the
// program's size, quitting once its first frame is painted (first_frame.cpp).

#include <QApplication>
#include <QTabWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(531, 396);
    auto *tabs = new QTabWidget(&window);
    tabs->setGeometry(0, 0, 531, 396);
    for (const char *caption : {"Main", "Kingdom", "CB Converter", "Calculator", "SoM"})
        tabs->addTab(new QWidget, QString::fromLatin1(caption));
    window.show();
    return QApplication::exec();
}
