// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The Calculator's worked examples through the real window, after the x87
// unit was left at a narrower precision than the figures need, as Windows
// and its DLLs may leave it. Linux starts at full precision, so without this
// a pass there would prove nothing about Windows.

#include "calc/defence_math.h"
#include "calc/race.h"
#include "gui/gui_test_support.h"
#include "x87_unit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace kitwork::test {
namespace {

#if KITWORK_TEST_X87

// Runs the Calculator with the x87 unit set to single and to double precision and expects the
// figures of full precision. SetUp() notes the unit's setting and narrows it once the page is
// open; TearDown() puts it back, since the setting belongs to the thread and would outlive the
// test. In between the tests type, tick and calculate like a user. On a processor without such a
// unit a single skipped test takes their place.
class CalcAtPresetPrecision : public WindowTest, public ::testing::WithParamInterface<X87Precision> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        openPage(form->Calc);
        m_before = x87Precision();
        setX87Precision(GetParam());
    }
    void TearDown() override
    {
        setX87Precision(m_before);
        WindowTest::TearDown();
    }

    QLineEdit *field(const char *name) const { return find<QLineEdit>(name); }
    QString caption(const char *name) const { return find<Label>(name)->caption(); }
    void calculate() const { click(find<QPushButton>("CalcButton")); }
    // Clicks only if the state has to change, so a test need not know how the window starts, and
    // the page learns of the change through a click as from a user.
    void untick(const char *name) const
    {
        auto *box = find<QCheckBox>(name);
        if (box->isChecked())
            click(box);
    }
    void tick(const char *name) const
    {
        auto *box = find<QCheckBox>(name);
        if (!box->isChecked())
            click(box);
    }

private:
    // GoogleTest calls TearDown() even after a fatal failure in SetUp(), so there has to be a
    // valid setting to restore.
    X87Precision m_before = X87Precision::Extended;
};

TEST_P(CalcAtPresetPrecision, TwentySoldiersGive24AndTheCallersSettingComesBack)
{
    typeInto(field("OppSol"), "20");
    calculate();
    EXPECT_EQ(field("DefPoints")->text(), QStringLiteral("24"));
    EXPECT_EQ(caption("NumElite"), QStringLiteral("5"));
    EXPECT_EQ(caption("NumOff"), QStringLiteral("9"));
    EXPECT_EQ(caption("NumSol"), QStringLiteral("25"));
    // Whatever the calculation does to the precision for its own work, it has to hand back the
    // setting it found.
    EXPECT_EQ(x87Precision(), GetParam());
}

TEST_P(CalcAtPresetPrecision, OrcArmyGives3667)
{
    typeInto(field("OppSol"), "1000");
    typeInto(field("OppDef"), "500");
    typeInto(field("OppElite"), "200");
    // The choice calculates by itself, so the button is not needed.
    chooseItem(find<ListBox>("OppList"), Orc);
    EXPECT_EQ(field("DefPoints")->text(), QStringLiteral("3667"));
}

TEST_P(CalcAtPresetPrecision, WholeModifierChainGives109)
{
    typeInto(field("OppSol"), "109");
    typeInto(field("GuardText"), "0");
    typeInto(field("StrongHoldText"), "0");
    untick("Random");
    untick("ProtectCheck");
    tick("OppReg");
    tick("YouReg");
    chooseItem(find<ComboBox>("OppRelation"), Unfriendly);
    chooseItem(find<ComboBox>("YouRelation"), AtWar);
    calculate();
    EXPECT_EQ(field("DefPoints")->text(), QStringLiteral("109"));
}

TEST_P(CalcAtPresetPrecision, FractionalGuardStationsGive1075)
{
    typeInto(field("OppSol"), "1000");
    // A fraction is accepted and counts in full: 2.5 stations add 75 to 1000 points, which is 3
    // percent a station.
    typeInto(field("GuardText"), "2.5");
    typeInto(field("StrongHoldText"), "0");
    untick("Random");
    untick("ProtectCheck");
    calculate();
    EXPECT_EQ(field("DefPoints")->text(), QStringLiteral("1075"));
}

INSTANTIATE_TEST_SUITE_P(LeftBySystem, CalcAtPresetPrecision,
                         ::testing::Values(X87Precision::Single, X87Precision::Double),
                         [](const ::testing::TestParamInfo<X87Precision> &info) {
                             // The returned text becomes part of the test's name, where GoogleTest
                             // accepts letters, digits and underscores.
                             return precisionName(info.param);
                         });

#else

TEST(CalcAtPresetPrecision, NeedsAnX87Unit)
{
    // Skipping keeps a run without the unit from looking like a proof.
    GTEST_SKIP() << "this processor has no x87 unit whose setting could change a figure";
}

#endif

} // namespace
} // namespace kitwork::test
