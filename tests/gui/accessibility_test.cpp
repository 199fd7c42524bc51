// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// What assistive tools get from the window, through Qt's accessibility
// interfaces (the same ones the AT-SPI and UI Automation bridges read):
// names, values, the results told, assistive actions, and readable colours.
// tests/a11y/atspi_check.py checks the same through the real AT-SPI bus.

#include "app/controls/reachable.h"
#include "gui/gui_test_support.h"
#include "kingdom_pages.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace kitwork::test {
namespace {

// Without an interface the test fails there and then: the exception ends it
// cleanly, where a null interface would crash the whole test program.
QAccessibleInterface *accessible(QObject *control)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    if (!iface)
        throw std::runtime_error("no accessible interface for " + (control
                                                                       ? control->objectName().toStdString()
                                                                       : std::string("a null control")));
    return iface;
}

QString nameOf(QObject *control)
{
    // Goes through accessible(), so a null control or one without an interface throws instead of
    // comparing as an empty name.
    return accessible(control)->text(QAccessible::Name);
}

// Qt's own press clicks a moment later; wait long enough to see one.
void act(QObject *control, const QString &action)
{
    QAccessibleActionInterface *actions = accessible(control)->actionInterface();
    // A fatal assertion returns from this helper only. The failure is recorded, but the calling
    // test carries on with its next line.
    ASSERT_NE(actions, nullptr);
    actions->doAction(action);
    // Tests that expect a refusal depend on this wait as well: without it, "nothing happened"
    // could simply mean "not yet".
    QTest::qWait(150);
}

using Accessibility = WindowTest;

TEST_F(Accessibility, TheWindowIsAFrameNamedAfterTheProgram)
{
    EXPECT_EQ(accessible(form.get())->role(), QAccessible::Window);
    EXPECT_EQ(nameOf(form.get()), QStringLiteral("Vestaran Kitwork"));
}

TEST_F(Accessibility, TheSpinnerIsASpinControlWhoseValueFollowsTheField)
{
    convertKingdomPage(kingdomPage(threeProvinces));
    QAccessibleInterface *spinner = accessible(form->TPUpDown);
    ASSERT_EQ(spinner->role(), QAccessible::SpinBox);
    QAccessibleValueInterface *value = spinner->valueInterface();
    ASSERT_NE(value, nullptr);
    // With three provinces converted, the spinner starts at the top of its range, 1 to 3. The
    // steps below count down from there.
    EXPECT_EQ(value->currentValue().toInt(), 3);
    EXPECT_EQ(value->minimumValue().toInt(), 1);
    EXPECT_EQ(value->maximumValue().toInt(), 3);
    EXPECT_EQ(value->minimumStepSize().toInt(), 1);
    // The range is asked for again through the widget's own properties, so the interface and the
    // control cannot disagree unnoticed.
    EXPECT_EQ(form->TPUpDown->property("maximum").toInt(), 3);
    EXPECT_EQ(form->TPUpDown->property("minimum").toInt(), 1);
    EXPECT_NE(nameOf(form->TPUpDown), nameOf(form->NrTP));
    EXPECT_EQ(nameOf(form->TPUpDown->upButton()), QStringLiteral("Increase the number of top provinces"));
    EXPECT_EQ(nameOf(form->TPUpDown->downButton()), QStringLiteral("Decrease the number of top provinces"));

    // TPCheck is not ticked yet, so the spinner is disabled and the field must stay at 3. The same
    // request after the click is taken, which shows that the disabled state was what stopped it.
    value->setCurrentValue(2);
    EXPECT_EQ(form->NrTP->text(), QStringLiteral("3")) << "a disabled spinner took an assistive value";
    click(form->TPCheck);
    value->setCurrentValue(2);
    EXPECT_EQ(form->NrTP->text(), QStringLiteral("2"));
    // The field stands at 2 here, so being held to the maximum shows as a change to 3. Had it
    // already stood at 3, an ignored request would look the same.
    value->setCurrentValue(40);
    EXPECT_EQ(form->NrTP->text(), QStringLiteral("3")) << "beyond the range";
    act(form->TPUpDown, QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(form->NrTP->text(), QStringLiteral("2"));
    // This goes the other way: the text is typed into the field, not sent to the spinner, and both
    // the interface and the "value" property must follow it.
    typeInto(form->NrTP, QStringLiteral("1"));
    EXPECT_EQ(value->currentValue().toInt(), 1) << "the value is what the field shows";
    EXPECT_EQ(form->TPUpDown->property("value").toInt(), 1);
}

// The bus check (tests/a11y) hears the value-change event each step sends.
TEST_F(Accessibility, EveryStepOfTheSpinnerIsReported)
{
    convertKingdomPage(kingdomPage(threeProvinces));
    click(form->TPCheck);
    std::vector<int> reported;
    // Steps are collected from the signal, whichever way they were made. From 3, the button click
    // gives 2, the first Down key gives 1, and the second Down is already at the minimum and must
    // emit nothing, leaving {2, 1}.
    QObject::connect(form->TPUpDown, &UpDown::valueChanged, [&](int v) { reported.push_back(v); });
    click(form->TPUpDown->downButton());
    form->NrTP->setFocus();
    // The keys go to the edit field, not to the spinner, so this also checks that Down in the
    // field steps the spinner.
    QTest::keyClick(form->NrTP, Qt::Key_Down);
    QTest::keyClick(form->NrTP, Qt::Key_Down);
    EXPECT_EQ(reported, (std::vector<int>{2, 1})) << "a step at the end of the range changes nothing";
}

// One expected name: which control to look up, and the exact text a reader should get for it, in
// UTF-8.
struct Naming {
    const char *control;
    const char *name;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Naming. Without it, a failing case would print the struct as raw bytes.
void PrintTo(const Naming &n, std::ostream *os)
{
    *os << n.control;
}

class Names : public Accessibility, public ::testing::WithParamInterface<Naming> {};

// Names hold the text on screen, as words, and tell controls apart.
TEST_P(Names, SayWhatTheControlIs)
{
    EXPECT_EQ(nameOf(find<QWidget>(GetParam().control)), QString::fromUtf8(GetParam().name));
}

// The lambda at the end names each case after its control. GoogleTest needs those names to be
// unique and made of letters, digits and underscores, so a control can be listed only once. The
// names are the ones a new window gives before a race is chosen, hence "Opponent's Griffins".
INSTANTIATE_TEST_SUITE_P(
    Accessibility, Names,
    ::testing::Values(Naming{"KDConvert", "KDConvert, convert the kingdom page"}, Naming{"MaxTP", "Max"},
                      Naming{"TNWC", "Put Total Networth in the report"},
                      Naming{"ANWC", "Put Average Networth in the report"},
                      Naming{"TAcresC", "Put Total Acres in the report"},
                      Naming{"AAcresC", "Put Average Acres in the report"},
                      Naming{"ANWperAcreC", "Put Average Networth / Acre in the report"},
                      Naming{"OppSol", "Opponent's Soldiers"}, Naming{"OppDef", "Opponent's Griffins"},
                      Naming{"YouElite", "You have Drakes"}, Naming{"GuardText", "Guardstations"},
                      Naming{"DefPoints", "Total defensive points"}, Naming{"CB", "Paste your CB here"},
                      Naming{"OppRelation", "Their relation to you"},
                      Naming{"AbilityTextNo1", "You are NOT able to get through"}),
    [](const auto &info) { return std::string(info.param.control); });

TEST_F(Accessibility, FieldNamesFollowTheCaptionsARaceChoiceShows)
{
    openPage(form->Calc);
    chooseItem(form->OppList, 6);
    chooseItem(form->YouList, 1);
    for (auto [field, caption] :
         {std::pair{form->OppDef, form->OppDefLabel}, {form->OppElite, form->OppEliteLabel}}) {
        // Proves first that the race choice replaced the starting caption. Otherwise the next
        // check could pass on a caption and a name that both stayed as they were.
        EXPECT_NE(caption->caption(), QStringLiteral("Griffins:"));
        // The caption's last character, its colon, is dropped: "Hammerthrowers:" on OppDefLabel
        // makes the field's name "Opponent's Hammerthrowers".
        EXPECT_EQ(nameOf(field), QStringLiteral("Opponent's ") + caption->caption().chopped(1));
    }
    // Offname's caption is used whole, with nothing chopped, unlike the opponent's captions above.
    EXPECT_EQ(nameOf(form->YouOff), QStringLiteral("You have ") + form->Offname->caption());
    EXPECT_EQ(form->OppDefLabel->buddy(), form->OppDef);
    EXPECT_EQ(form->Offname->buddy(), form->YouOff);
}

TEST_F(Accessibility, ResultsAreReadWithWhatTheyCountAndToldWhenTheyAppear)
{
    openPage(form->Calc);
    typeInto(form->OppSol, QStringLiteral("1000"));
    click(form->CalcButton);
    // Built from the figure on screen, so the test checks how the result is worded and does not
    // depend on the calculation itself.
    const QString elite = QStringLiteral("Drakes needed: ") + form->NumElite->caption();
    EXPECT_EQ(nameOf(form->NumElite), elite);
    // The interface is fetched once, but its text is read afresh at each check below, so each sees
    // the latest announcement.
    QAccessibleInterface *told = accessible(form->announcer);
    EXPECT_EQ(told->role(), QAccessible::Notification);
    EXPECT_TRUE(told->text(QAccessible::Name)
                    .startsWith(QStringLiteral("Total defensive points: ") + form->DefPoints->text()));
    EXPECT_TRUE(told->text(QAccessible::Name).contains(elite));

    // After the switch, Enter in the field must bring up the verdict. It has to come last in the
    // announcement and as a whole sentence.
    click(form->SwitchButton);
    pressEnter(form->OppSol);
    EXPECT_TRUE(form->AbilityTextNo2->isVisible());
    EXPECT_TRUE(told->text(QAccessible::Name).endsWith(QStringLiteral("You are NOT able to get through")));
    // AbilityTextNo2 is visible on screen yet reported as invisible to assistive tools, because
    // the name of AbilityTextNo1 already carries the full sentence, "You are NOT able to get
    // through".
    EXPECT_TRUE(accessible(form->AbilityTextNo2)->state().invisible) << "NOT is read on its own";

    convertKingdomPage(kingdomPage(threeProvinces));
    EXPECT_EQ(nameOf(form->TNWL), QStringLiteral("Total Networth: 120500"));
    // A count of zero is still read with its label, not left out.
    EXPECT_EQ(nameOf(form->AviansL), QStringLiteral("Avians: 0"));
    EXPECT_TRUE(told->text(QAccessible::Name).contains(QStringLiteral("Total Networth: 120500")));
}

TEST_F(Accessibility, RelationBoxesReadTheirOwnRelationAndTheChoice)
{
    openPage(form->Calc);
    // Both boxes get the same choice, so their values are equal and only the names can tell a
    // listener whose relation is being read. The choice belongs in Value and must not replace the
    // name.
    chooseItem(form->OppRelation, 1);
    chooseItem(form->YouRelation, 1);
    EXPECT_EQ(nameOf(form->OppRelation), QStringLiteral("Their relation to you"));
    EXPECT_EQ(nameOf(form->YouRelation), QStringLiteral("Your relation to them"));
    EXPECT_EQ(accessible(form->OppRelation)->text(QAccessible::Value), QStringLiteral("Peace"));
    EXPECT_EQ(accessible(form->YouRelation)->text(QAccessible::Value), QStringLiteral("Peace"));
}

TEST_F(Accessibility, AnAssistiveToggleRunsTheUsersHandler)
{
    convertKingdomPage(kingdomPage(threeProvinces));
    // Only the assistive action touches the box. That the options below become enabled shows that
    // the handler ran, and not just that the tick changed.
    act(form->TPCheck, QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(form->TPCheck->isChecked());
    for (QWidget *option : std::initializer_list<QWidget *>{form->RBNWperAcre, form->RBNW, form->RBAcres,
                                                            form->NrTP, form->TPUpDown, form->MaxTP})
        EXPECT_TRUE(option->isEnabled()) << option->objectName().toStdString();
}

TEST_F(Accessibility, HiddenDisabledOrCoveredControlsRefuseAssistiveActions)
{
    openPage(form->CBConverter);
    form->CB->setPlainText(QStringLiteral("probe"));
    // doAction() returns nothing, so a refusal cannot be read from the call. Each case here looks
    // instead for the trace the handler or the change would have left.
    act(form->Button4, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form->CB->toPlainText(), QStringLiteral("probe")) << "hidden Button4 ran";

    openPage(form->Kingdom);
    act(form->Output, QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(form->KDForum->isVisible()) << "hidden Output ran";

    convertKingdomPage(kingdomPage(threeProvinces));
    act(form->MaxTP, QAccessibleActionInterface::pressAction());
    // TPCheck has not been ticked since the conversion, so the options that depend on it are still
    // disabled.
    act(form->RBNW, QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(form->RBNW->isChecked()) << "a disabled option was chosen";

    openPage(form->SoMSheet);
    // CalcButton is on the Calc page while SoMSheet is in front. Nothing has been calculated
    // earlier in this test, so any text in DefPoints would come from this press.
    act(form->CalcButton, QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form->DefPoints->text().isEmpty()) << "Calculate ran from a page not in front";

    openPage(form->Kingdom);
    // Once the report is open, KDCopy is on the front page but lies beneath KDForum, so
    // reachable() must tell a covered control from one the user can get at.
    click(form->Output);
    EXPECT_FALSE(reachable(form->KDCopy)) << "the report covers the paste field";
    EXPECT_TRUE(reachable(form->KDForum));
}

TEST_F(Accessibility, AnAssistiveRaceChoiceIsTheUsersChoiceAndKeepsOneRaceChosen)
{
    openPage(form->Calc);
    typeInto(form->OppSol, QStringLiteral("1000"));
    QAccessibleInterface *list = accessible(form->OppList);
    ASSERT_NE(list->tableInterface(), nullptr);
    // The row is the item's index, so row 6 is the race that itemIndex() reports below. The same
    // cell is used again for the second toggle.
    QAccessibleInterface *orc = list->tableInterface()->cellAt(6, 0);
    ASSERT_NE(orc, nullptr);
    orc->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QApplication::processEvents();
    EXPECT_EQ(form->OppList->itemIndex(), 6);
    EXPECT_EQ(form->OppDefLabel->caption(), QStringLiteral("Hammerthrowers:"))
        << "the choice did not relabel";
    EXPECT_FALSE(form->DefPoints->text().isEmpty()) << "the choice did not calculate";

    // Toggling a row that is already selected would normally deselect it. Exactly one race must
    // remain selected.
    orc->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QApplication::processEvents();
    EXPECT_EQ(form->OppList->selectedItems().size(), 1) << "the list was left without a race";

    openPage(form->Kingdom);
    // The list's page is now behind another, so toggling row 2 must leave both the index and the
    // highlighted row at 6.
    list->tableInterface()->cellAt(2, 0)->actionInterface()->doAction(
        QAccessibleActionInterface::toggleAction());
    QApplication::processEvents();
    EXPECT_EQ(form->OppList->itemIndex(), 6) << "a list on a page not in front took a choice";
    EXPECT_TRUE(form->OppList->item(6)->isSelected());
}

TEST_F(Accessibility, AnAssistiveChoiceInAComboBoxIsTheUsersChoice)
{
    openPage(form->Kingdom);
    pasteInto(form->KDCopy, kingdomPage(threeProvinces));
    click(form->KDConvert);
    // The first child of a combo box's interface is its item list. The choice is made through it
    // without opening the popup.
    QAccessibleInterface *items = accessible(form->ProvCombo)->child(0);
    ASSERT_NE(items, nullptr);
    ASSERT_NE(items->tableInterface(), nullptr);
    items->tableInterface()->cellAt(2, 0)->actionInterface()->doAction(
        QAccessibleActionInterface::toggleAction());
    QApplication::processEvents();
    EXPECT_EQ(form->ProvCombo->itemIndex(), 2);
    EXPECT_TRUE(form->ProvBox->isVisible()) << "the choice did not run the province view";
    EXPECT_EQ(form->ProvBox->title(), form->ProvCombo->text());

    openPage(form->Calc);
    // Item 0 differs from the current 2, so a choice wrongly taken from behind another page would
    // show in the index.
    items->tableInterface()->cellAt(0, 0)->actionInterface()->doAction(
        QAccessibleActionInterface::toggleAction());
    QApplication::processEvents();
    EXPECT_EQ(form->ProvCombo->itemIndex(), 2) << "a box on a page not in front took a choice";
}

// Relative luminance as WCAG defines it, from 0 for black to 1 for white.
double luminance(const QColor &c)
{
    const auto channel = [](double v) {
        // Undoes the sRGB curve before the channels are weighted. For silver, 0xc0 is about 0.753,
        // which takes the power branch and gives about 0.527.
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // Lighter over darker, so the order of the arguments does not matter. The 0.05 keeps black
    // from dividing by zero: equal colours give 1, and black with white gives 1.05 / 0.05 = 21.
    // Black on silver would give about 11.5.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(Accessibility, FixedBackgroundsKeepReadableTextInLightAndDarkSchemes)
{
    // The palette belongs to the whole application, so it is saved here and put back at the end.
    // The checks in between do not end the test when they fail, so the restore is still reached.
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    for (auto role : {QPalette::Base, QPalette::Window})
        dark.setColor(role, QColor(0x20, 0x20, 0x20));
    for (auto role : {QPalette::Text, QPalette::WindowText})
        dark.setColor(role, QColor(0xf0, 0xf0, 0xf0));
    for (const QPalette &scheme : {original, dark}) {
        QApplication::setPalette(scheme);
        for (QWidget *w : {static_cast<QWidget *>(form->KDForum), static_cast<QWidget *>(form->DefPoints)}) {
            // Read after each scheme is set, because a widget's palette combines its own colours
            // with the application's. A fixed background with inherited text is where the two
            // could clash.
            const QPalette p = w->palette();
            // Inactive matters too, since the text must stay readable when another window has the
            // focus. 4.5 is the WCAG AA minimum for normal text.
            for (auto group : {QPalette::Active, QPalette::Inactive})
                EXPECT_GE(contrast(p.color(group, QPalette::Text), p.color(group, QPalette::Base)), 4.5)
                    << w->objectName().toStdString();
        }
    }
    QApplication::setPalette(original);
    EXPECT_EQ(form->KDForum->palette().color(QPalette::Base), QColor(0xc0, 0xc0, 0xc0)) << "silver, as drawn";
}

} // namespace
} // namespace kitwork::test
