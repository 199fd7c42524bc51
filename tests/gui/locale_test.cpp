// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The window under a German desktop, where numbers take a decimal comma:
// this program runs with LC_ALL=de_DE.UTF-8, so the application sets the C
// library's locale and Qt's from it, as it does on such a desktop.

#include "gui/gui_test_support.h"
#include "kingdom_pages.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <clocale>

namespace kitwork::test {
namespace {

class CommaLocale : public WindowTest {
protected:
    void SetUp() override
    {
#ifdef Q_OS_WIN
        GTEST_SKIP()
            << "Linux only: the locale comes from LC_ALL there, from the regional settings on Windows";
#endif
        ASSERT_STREQ(std::localeconv()->decimal_point, ",")
            << "run under LC_ALL=de_DE.UTF-8; scripts/setup.sh generates that locale";
        ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
        WindowTest::SetUp();
    }

    QString defenceFor(const QString &guard, const QString &strongholds)
    {
        typeInto(form->GuardText, guard);
        typeInto(form->StrongHoldText, strongholds);
        click(form->CalcButton);
        return form->DefPoints->text();
    }
};

TEST_F(CommaLocale, KingdomFiguresPrintWithoutSeparators)
{
    openPage(form->Kingdom);
    pasteInto(form->KDCopy, kingdomPage({{"Aldoria (M) ", "Orc", "100", "10,000gc", "10"},
                                         {"Brightwater (F)", "Elf", "251", "20,000gc", "20"}}));
    click(form->KDConvert);
    EXPECT_EQ(form->TNWL->caption(), QStringLiteral("30000"));
    EXPECT_EQ(form->TAcresL->caption(), QStringLiteral("351"));
    EXPECT_EQ(form->ANWperAcreL->caption(), QStringLiteral("85"));
    EXPECT_EQ(form->ANWL->caption(), QStringLiteral("15000"));
    EXPECT_EQ(form->AAcresL->caption(), QStringLiteral("175"));
}

// "2,5" is two and a half here: neither two nor three, and what "2.5" is
// under a decimal point. "2.5" itself is no number here.
TEST_F(CommaLocale, PercentagesTakeTheDecimalComma)
{
    openPage(form->Calc);
    typeInto(form->OppSol, QStringLiteral("10000"));
    const QString half = defenceFor(QStringLiteral("2,5"), QStringLiteral("7,5"));
    EXPECT_NE(half, defenceFor(QStringLiteral("2"), QStringLiteral("7")));
    EXPECT_NE(half, defenceFor(QStringLiteral("3"), QStringLiteral("8")));

    typeInto(form->GuardText, QStringLiteral("2.5"));
    const QString convertionText = QString(29, u' ') + QStringLiteral("ERROR!!!!!!!!!\n") +
                                   QStringLiteral(" Make sure you only have numbers in the textboxes.");
    EXPECT_TRUE(raisesErrorBox([this] { click(form->CalcButton); }, convertionText, "Convertion Error"));
    EXPECT_TRUE(form->DefPoints->text().isEmpty());

    const QLocale german;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(defenceFor(QStringLiteral("2.5"), QStringLiteral("7.5")), half);
    QLocale::setDefault(german);
}

} // namespace
} // namespace kitwork::test
