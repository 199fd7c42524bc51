// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// Writes pictures of each page of the window into the folder given as the
// first argument, for the README and for checking the layout by eye: each
// page as the program starts (<page>.png), the working pages after sample
// pastes have gone through their handlers (<page>-in-use.png), and the
// Calculator page checking an army (Calc-check.png). A second argument
// scales the window as QT_SCALE_FACTOR does, for checking that no text is
// cut on a high-density screen; the names then end in @<scale>x.

#include "app/window/Unit1.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

#include <cstdio>

namespace {

const char *const kingdomPage = "Aldoria (12:7) \nBrightwater (12:7) \nColdharbour (12:7) \nDunmere (12:7) \n"
                                "Eastmarch (12:7)\n"
                                "Orc\n*Elf\nHuman\nFaery\nDwarf\n"
                                "1204\n980\nDEAD\n1512\n760\n"
                                "96,300gc\n81,220gc\nDEAD\n130,900gc\n60,050gc\n"
                                "412\n380\nDEAD\n505\n290";

const char *const cbReport =
    "The Province of Mistvale (4:12)\nRace Orc\nRuler:\nLand:\nPeasants:\nGold:\nFood:\n"
    "Runes:\nNetworth:\nLord Vex\n1,250 acres\n24,800\n310,400\n88,120\n12,000\n402,311\n"
    "Military at home\nOffensive units:\nDefensive units:\nElite units:\nThieves:\nWizards:\n"
    "Horses:\n1,000\n500\n400\n300\n1,100\n640\n2,000";

const char *const militaryReport =
    "Military report of Mistvale\n\nUnit Number Strength\n\nSoldiers 1000 home\n"
    "Warriors 500 home\nHammerthrowers 400 home\nOgres 300 home\nThieves 30 home";

QString scaleSuffix;

bool save(kitwork::TForm1 &form, QWidget *page, const QDir &folder, const QString &suffix)
{
    form.PageControl1->setCurrentWidget(page);
    QApplication::processEvents();
    const QString file = folder.filePath(page->objectName() + suffix + scaleSuffix + QStringLiteral(".png"));
    if (form.grab().save(file))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
}

void useEveryPage(kitwork::TForm1 &form)
{
    form.KDCopy->setPlainText(QString::fromLatin1(kingdomPage));
    form.KDConvertClick();
    form.TNWC->setChecked(true);
    form.AFameC->setChecked(true);
    form.ProvCombo->setItemIndex(3);
    form.ProvComboChange();
    form.CB->setPlainText(QString::fromLatin1(cbReport));
    form.Button1Click();
    form.SoM->setPlainText(QString::fromLatin1(militaryReport));
    form.SendSoMToCalcClick();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: kitwork_screenshots FOLDER [SCALE]\n");
        return 2;
    }
    if (argc == 3) {
        // Read by Qt when the application starts, so set before it.
        qputenv("QT_SCALE_FACTOR", argv[2]);
        scaleSuffix = QStringLiteral("@%1x").arg(QString::fromLatin1(argv[2]));
    }
    QApplication application(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    kitwork::TForm1 form;
    form.show();
    for (int i = 0; i < form.PageControl1->count(); ++i) {
        if (!save(form, form.PageControl1->widget(i), folder, QString()))
            return 1;
    }
    useEveryPage(form);
    for (QWidget *page : {form.Kingdom, form.CBConverter, static_cast<QWidget *>(form.Calc), form.SoMSheet}) {
        if (!save(form, page, folder, QStringLiteral("-in-use")))
            return 1;
    }
    form.SwitchButtonClick();
    form.YouElite->setText(QStringLiteral("120"));
    form.CalcButtonClick();
    return save(form, form.Calc, folder, QStringLiteral("-check")) ? 0 : 1;
}
