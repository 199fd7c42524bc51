// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The Calculator page as the user works it: type an army, choose races,
// calculate, switch modes, reset.

#include "calc/defence_math.h"
#include "calc/race.h"
#include "gui/gui_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace kitwork::test {
namespace {

// Drives the Calculator page through its widgets and checks what it then shows. The fixture opens
// the page before a test, finds controls by name and bundles the recurring checks: the four
// figures, the verdict texts and the controls that belong to a mode. A test types, clicks or
// chooses from a list and then compares. Where the order of effects matters, it sets up an
// EventLog just before the action, which notes error boxes and changes of the defence field in
// sequence.
const QString convertionText = QString(29, u' ') + QStringLiteral("ERROR!!!!!!!!!\n") +
                               QStringLiteral(" Make sure you only have numbers in the textboxes.");

class CalcPage : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        openPage(form->Calc);
    }

    QLineEdit *field(const char *name) const { return find<QLineEdit>(name); }
    QString text(const char *name) const { return field(name)->text(); }
    QString caption(const char *name) const { return find<Label>(name)->caption(); }
    // The control's own flag: only the page in front is visible on screen.
    bool shown(const char *name) const { return !find<QWidget>(name)->isHidden(); }
    void calculate() const { click(find<QPushButton>("CalcButton")); }

    // The defence is an edit field and the other three figures are labels, hence the two ways of
    // reading. Four empty strings mean that the page shows no figure; an empty and a null QString
    // compare equal.
    void expectFigures(const char *defence, const char *elite, const char *offensive,
                       const char *soldiers) const
    {
        EXPECT_EQ(text("DefPoints"), QString::fromLatin1(defence));
        EXPECT_EQ(caption("NumElite"), QString::fromLatin1(elite));
        EXPECT_EQ(caption("NumOff"), QString::fromLatin1(offensive));
        EXPECT_EQ(caption("NumSol"), QString::fromLatin1(soldiers));
    }

    // Yes and no are separate arguments because there is a third state: false, false means that no
    // verdict is on screen. The two texts of the negative answer have to appear and go together.
    void expectVerdict(bool yes, bool no) const
    {
        EXPECT_EQ(shown("AbilityTextYes"), yes);
        EXPECT_EQ(shown("AbilityTextNo1"), no);
        EXPECT_EQ(shown("AbilityTextNo2"), no);
    }

    // The switch button is captioned with the mode a click leads to, so in Tell mode it reads
    // "Check mode". Both sets of controls are checked, because a switch that handled one of them
    // alone would leave the two overlapping.
    void expectTellMode() const
    {
        EXPECT_EQ(find<QPushButton>("SwitchButton")->text(), QStringLiteral("Check mode"));
        for (const char *name : {"Need1", "Need2", "Need3", "Or1", "Or2", "NumElite", "NumOff", "NumSol"})
            EXPECT_TRUE(shown(name)) << name;
        for (const char *name : {"Have1", "Have2", "Have3", "And1", "And2", "YouElite", "YouOff", "YouSol"})
            EXPECT_FALSE(shown(name)) << name;
        expectVerdict(false, false);
    }

    // Check mode with a verdict on screen: 4 elite units get through 20
    // soldiers.
    void showAVerdictInCheckMode() const
    {
        // This toggles, so the helper has to be called in Tell mode; from Check mode the click
        // would lead back and no verdict would follow.
        click(find<QPushButton>("SwitchButton"));
        typeInto(field("OppSol"), "20");
        typeInto(field("YouElite"), "4");
        calculate();
        // Callers go on to expect that the verdict disappears, which would prove nothing had it
        // not been there first.
        expectVerdict(true, false);
    }
};

// The opponent's army with every other field as the window opens: the
// twenty soldiers fall just short of 23 points before the protection spell.
TEST_F(CalcPage, OpponentsArmyGivesTheFigures)
{
    // The needed counts beat the defence by the smallest margin, a tie is not enough. For 24
    // points and the Avian units of the start the figures fit 6, 3 and 1 points a unit: 24 / 6 + 1
    // = 5, 24 / 3 + 1 = 9 and 24 + 1 = 25. The same steps give 3, 5 and 13 for 12 points, and 1 of
    // each for a defence of 0.
    const struct {
        const char *name;
        const char *soldiers, *defensive, *elite;
        bool byEnter;
        const char *defence, *needElite, *needOffensive, *needSoldiers;
    } cases[] = {
        {"twenty soldiers at start", "20", "0", "0", false, "24", "5", "9", "25"},
        {"Enter in a field calculates", "10", "0", "0", true, "12", "3", "5", "13"},
        {"empty army fields become zero", "", "", "", false, "0", "1", "1", "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        typeInto(field("OppSol"), c.soldiers);
        typeInto(field("OppDef"), c.defensive);
        typeInto(field("OppElite"), c.elite);
        if (c.byEnter)
            pressEnter(field("OppSol"));
        else
            calculate();
        expectFigures(c.defence, c.needElite, c.needOffensive, c.needSoldiers);
        const std::pair<const char *, const char *> typed[] = {
            {"OppSol", c.soldiers}, {"OppDef", c.defensive}, {"OppElite", c.elite}};
        // Calculating also writes to the input: an army field left empty holds 0 afterwards, while
        // a typed number stays as it was.
        for (const auto &[name, input] : typed)
            EXPECT_EQ(text(name), *input ? QString::fromLatin1(input) : QStringLiteral("0")) << name;
    }
}

TEST_F(CalcPage, EveryRaceChoiceRelabels)
{
    // The loop uses the row number as the list index, so the rows must keep the numbering of the
    // races. The columns are the opponent's defensive and elite labels, which end in a colon
    // except where noted by the table, then the player's offensive and elite names. Too few rows
    // would still compile, with null pointers in the gap.
    const char *const captions[NumberOfRaces][4] = {
        {"Griffins:", "Drakes:", "Harpies", "Drakes"},
        {"Archers:", "Berserkers:", "Axemen", "Berserkers"},
        {"Archers:", "Elf Lords:", "Heroes", "Elf Lords"},
        {"Magicians:", "Beastmasters:", "Swordsmen", "Beastmasters"},
        {"Archers:", "Half-Giants:", "Spearmen", "Half-Giants"},
        {"Archers:", "Knights:", "Swordsmen", "Knights"},
        {"Hammerthrowers:", "Ogres:", "Warriors", "Ogres"},
    };
    // Backwards, so that every choice changes the race.
    for (int race = NumberOfRaces - 1; race >= 0; --race) {
        SCOPED_TRACE(race);
        chooseItem(find<ListBox>("OppList"), race);
        chooseItem(find<ListBox>("YouList"), race);
        EXPECT_EQ(caption("OppDefLabel"), QString::fromLatin1(captions[race][0]));
        EXPECT_EQ(caption("OppEliteLabel"), QString::fromLatin1(captions[race][1]));
        EXPECT_EQ(caption("Offname"), QString::fromLatin1(captions[race][2]));
        EXPECT_EQ(caption("Elitename"), QString::fromLatin1(captions[race][3]));
        // Soldiers have the same name whatever the race, so these two captions must come through
        // the choice unchanged.
        EXPECT_EQ(caption("Solname"), QStringLiteral("Soldiers"));
        EXPECT_EQ(caption("OppSolLabel"), QStringLiteral("Soldiers:"));
    }
}

TEST_F(CalcPage, RaceChoicesRecalculateAtOnce)
{
    // There is no calculate() in this test: a choice made as the user makes it has to refresh the
    // figures by itself. The Orc figure fits 3 points for a defensive and 2 for an elite unit:
    // 1000 + 1500 + 400 = 2900, raised to 3334 by the start-up modifiers and to 3667 by the
    // protection.
    typeInto(field("OppSol"), "1000");
    typeInto(field("OppDef"), "500");
    typeInto(field("OppElite"), "200");
    chooseItem(find<ListBox>("OppList"), Orc);
    EXPECT_EQ(text("DefPoints"), QStringLiteral("3667"));

    typeInto(field("OppSol"), "20");
    typeInto(field("OppDef"), "0");
    typeInto(field("OppElite"), "0");
    chooseItem(find<ListBox>("YouList"), Elf);
    // The defence stays at 24, as the player's race has no part in it. The figures fit 3 points
    // for an Elf elite unit and 4 for an offensive one: 24 / 3 + 1 = 9 and 24 / 4 + 1 = 7. A Faery
    // elite unit counts no more than a soldier, hence 25 for both below.
    expectFigures("24", "9", "7", "25");
    chooseItem(find<ListBox>("YouList"), Faery);
    expectFigures("24", "25", "9", "25");
}

TEST_F(CalcPage, ARaceChosenFromCodeChangesNothing)
{
    // Setting the index directly bypasses what chooseItem() sets off as a user's choice. Neither
    // the captions nor the figures may follow, so the defence field stays as empty as it was on
    // opening.
    form->OppList->setItemIndex(Orc);
    form->YouList->setItemIndex(Elf);
    EXPECT_EQ(caption("OppDefLabel"), QStringLiteral("Griffins:"));
    EXPECT_EQ(caption("Offname"), QStringLiteral("Harpies"));
    EXPECT_EQ(text("DefPoints"), QString());
}

// Records, in order, the conversion-error boxes shown and the changes of the
// defence points field, so a test can tell which came first.
class EventLog : public QObject {
public:
    explicit EventLog(QLineEdit *defPoints)
    {
        // The filter sits on the application, where the events of all its widgets pass, because
        // the box is created during the calculation and no pointer to it exists beforehand.
        qApp->installEventFilter(this);
        // QLineEdit emits textChanged on a real change, so emptying an empty field leaves no
        // entry; a test that expects "DefPoints " needs a figure there first. With this object as
        // context, the connection ends when the log is destroyed.
        connect(defPoints, &QLineEdit::textChanged, this,
                [this](const QString &t) { log << "DefPoints " + t; });
    }
    ~EventLog() override { qApp->removeEventFilter(this); }
    QStringList log;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (box && event->type() == QEvent::Show)
            log << QStringLiteral("box");
        // False lets the event travel on to its widget, so that watching does not alter what is
        // watched.
        return false;
    }
};

TEST_F(CalcPage, NoNumberShowsTheBoxThenClearsTheFigures)
{
    // A calculation that works comes first and puts 24 into the defence field. Without it the
    // emptying would not show in the log, and the empty figures at the end would just be the
    // starting state.
    typeInto(field("OppSol"), "20");
    calculate();
    typeInto(field("OppDef"), "12a");
    EventLog events(field("DefPoints"));
    EXPECT_TRUE(raisesErrorBox([&] { calculate(); }, convertionText, "Convertion Error"));
    EXPECT_EQ(events.log, QStringList({"box", "DefPoints "}));
    // No figure computed from fields never read.
    expectFigures("", "", "", "");
    expectTellMode();
}

TEST_F(CalcPage, RaceChoiceWithANonNumberShowsTheBox)
{
    typeInto(field("GuardText"), "x");
    EXPECT_TRUE(raisesErrorBox([&] { chooseItem(find<ListBox>("OppList"), Dwarf); }, convertionText,
                               "Convertion Error"));
    // Relabelling does not depend on the calculation: the Dwarf caption is there although the
    // guard stations could not be read.
    EXPECT_EQ(caption("OppEliteLabel"), QStringLiteral("Berserkers:"));
}

TEST_F(CalcPage, FirstSwitchShowsTheOwnArmy)
{
    click(find<QPushButton>("SwitchButton"));
    EXPECT_EQ(find<QPushButton>("SwitchButton")->text(), QStringLiteral("Tell mode"));
    for (const char *name : {"Have1", "Have2", "Have3", "And1", "And2", "YouElite", "YouOff", "YouSol"})
        EXPECT_TRUE(shown(name)) << name;
    for (const char *name : {"Need1", "Need2", "Need3", "Or1", "Or2", "NumElite", "NumOff", "NumSol"})
        EXPECT_FALSE(shown(name)) << name;
    for (const char *name : {"YouElite", "YouOff", "YouSol"})
        EXPECT_EQ(text(name), QStringLiteral("0")) << name;
    // The unit names belong to neither of the two sets above, and the switch has to leave them on
    // screen.
    for (const char *name : {"Elitename", "Offname", "Solname"})
        EXPECT_TRUE(shown(name)) << name;
    expectVerdict(false, false);

    click(find<QPushButton>("SwitchButton"));
    expectTellMode();
}

TEST_F(CalcPage, CheckModeVerdicts)
{
    // Equality is enough in Check mode, whereas Tell mode asks for one point more. Twenty soldiers
    // make 24 points: 4 elite units at 6 reach exactly 24, while 3 elite units, 1 offensive unit
    // and 2 soldiers bring 18 + 3 + 2 = 23.
    const struct {
        const char *name;
        const char *soldiers, *elite, *offensive, *own;
        bool able;
    } cases[] = {
        {"a tie gets through", "20", "4", "0", "0", true},
        {"one point short", "20", "3", "1", "2", false},
        {"nothing against nothing", "0", "0", "0", "0", true},
    };
    // Done once, ahead of the loop, since a click per case would alternate between the modes.
    click(find<QPushButton>("SwitchButton"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        typeInto(field("OppSol"), c.soldiers);
        typeInto(field("YouElite"), c.elite);
        typeInto(field("YouOff"), c.offensive);
        typeInto(field("YouSol"), c.own);
        calculate();
        expectVerdict(c.able, !c.able);
    }
    EXPECT_EQ(caption("NumElite"), QString()) << "Check mode leaves the Tell figures alone";
}

TEST_F(CalcPage, EmptyOwnSoldiersShowTheBoxAfterTheDefence)
{
    typeInto(field("OppSol"), "20");
    click(find<QPushButton>("SwitchButton"));
    // An empty field of the player's army is a conversion error, unlike the opponent's army
    // fields, where it counts as 0.
    typeInto(field("YouSol"), "");
    EventLog events(field("DefPoints"));
    EXPECT_TRUE(raisesErrorBox([&] { calculate(); }, convertionText, "Convertion Error"));
    // The defence is placed before the player's army is read, so 24 is on the page when the box
    // appears, and the failure does not take it away.
    EXPECT_EQ(events.log, QStringList({"DefPoints 24", "box"}));
    expectVerdict(false, false);
}

TEST_F(CalcPage, SwitchingBackShowsTheLastTellFigures)
{
    typeInto(field("OppSol"), "20");
    calculate();
    click(find<QPushButton>("SwitchButton"));
    typeInto(field("OppSol"), "10");
    // One elite unit brings 6 points against a defence of 12, hence the negative verdict.
    typeInto(field("YouElite"), "1");
    calculate();
    EXPECT_EQ(text("DefPoints"), QStringLiteral("12"));
    expectVerdict(false, true);
    click(find<QPushButton>("SwitchButton"));
    // Switching back does not calculate: the 12 comes from the calculation in Check mode, while 5,
    // 9 and 25 are still the answer to the 24 points before it.
    expectFigures("12", "5", "9", "25");
    expectTellMode();
}

TEST_F(CalcPage, FiguresBeyond32BitsAreAnError)
{
    typeInto(field("OppSol"), "20");
    calculate();
    expectFigures("24", "5", "9", "25");
    // Hand-overs put numbers longer than the typing limit into the fields.
    field("OppSol")->setText(QStringLiteral("2000000000"));
    // The count itself fits 32 bits, but the modifiers that turn 20 into 24 carry it past
    // 2147483647.
    EXPECT_TRUE(raisesErrorBox([&] { calculate(); }, "Integer overflow."));
    // No figure of the earlier army stays beside the new one.
    expectFigures("", "", "", "");
}

// Guard stations, strongholds, Random and protection off, so a hand-over of
// the largest count gives a defence that fits but a soldier figure that does
// not: the page then shows neither, nor the earlier army's figures.
TEST_F(CalcPage, TheLargestHandedOverArmyLeavesNoEarlierFigure)
{
    typeInto(field("GuardText"), "0");
    typeInto(field("StrongHoldText"), "0");
    click(find<QCheckBox>("Random"));
    click(find<QCheckBox>("ProtectCheck"));
    typeInto(field("OppSol"), "20");
    calculate();
    // With the modifiers off the defence equals the number of soldiers: 20, then 20 / 6 + 1 = 4,
    // 20 / 3 + 1 = 7 and 21. In the same way 2147483647 soldiers give a defence that just fits,
    // while the soldiers needed would be 2147483648.
    expectFigures("20", "4", "7", "21");

    openPage(form->SoMSheet);
    pasteInto(form->SoM,
              QStringList{"Military report of Mistvale", "", "Unit Number Strength", "",
                          "Soldiers 2147483647 home", "Harpies 0 home", "Griffins 0 home", "Drakes 0 home"}
                  .join(QStringLiteral("\r\n")));
    EventLog events(field("DefPoints"));
    EXPECT_TRUE(raisesErrorBox([&] { click(form->SendSoMToCalc); }, "Integer overflow."));
    EXPECT_EQ(text("OppSol"), QStringLiteral("2147483647"));
    // The field held 20, so a single emptying shows that the new defence was not placed even for a
    // moment.
    EXPECT_EQ(events.log, QStringList({"DefPoints ", "box"})) << "the page is emptied before the box";
    expectFigures("", "", "", "");
    expectTellMode();
}

TEST_F(CalcPage, OwnPointsBeyond32BitsLeaveNoVerdict)
{
    showAVerdictInCheckMode();
    // Longer than the typing limit, as only the program could place it.
    field("YouElite")->setText(QStringLiteral("1000000000"));
    // At 6 points each the elite units come to 6000000000. The defence of 24 would fit, yet it
    // goes together with the verdict.
    EXPECT_TRUE(raisesErrorBox([&] { calculate(); }, "Integer overflow."));
    EXPECT_EQ(text("DefPoints"), QString());
    expectVerdict(false, false);
}

// Both halves of the page unreadable: the box of the opponent's fields, the
// defence field emptied, then the box of the player's own fields.
TEST_F(CalcPage, CheckModeWithNoNumberOnEitherSideShowsBothBoxesInOrder)
{
    showAVerdictInCheckMode();
    typeInto(field("OppDef"), "12a");
    typeInto(field("YouOff"), "x");
    EventLog events(field("DefPoints"));
    const std::vector<SeenBox> boxes = expectBoxes([&] { calculate(); });
    ASSERT_EQ(boxes.size(), 2u);
    for (const SeenBox &box : boxes) {
        EXPECT_EQ(box.title, QStringLiteral("Convertion Error"));
        EXPECT_EQ(box.text, convertionText);
        EXPECT_EQ(box.icon, QMessageBox::Critical);
    }
    // A failure on the opponent's side does not end the calculation: the player's fields are still
    // read, which brings the second box. The 24 left by the helper makes the emptying between the
    // two visible.
    EXPECT_EQ(events.log, QStringList({"box", "DefPoints ", "box"}));
    expectVerdict(false, false);
}

TEST_F(CalcPage, ResetReturnsThePageToItsStartButTheRazeAttack)
{
    click(find<QPushButton>("SwitchButton"));
    // These fields start at 0 or 10, so a 5 gives the reset something to undo in all of them.
    const char *const edits[] = {"OppSol", "OppDef", "OppElite", "GuardText", "StrongHoldText", "YouElite"};
    for (const char *name : edits)
        typeInto(field(name), "5");
    chooseItem(find<ComboBox>("OppRelation"), Peace);
    chooseItem(find<ComboBox>("YouRelation"), AtWar);
    for (const char *name : {"ProtectCheck", "Random", "RazeCheck", "OppReg", "YouReg"})
        click(find<QCheckBox>(name));
    chooseItem(find<ListBox>("OppList"), Halfling);
    chooseItem(find<ListBox>("YouList"), Elf);
    // The race choices above have calculated in Check mode. Without a verdict on screen here,
    // finding it hidden after the reset would prove nothing.
    ASSERT_TRUE(shown("AbilityTextYes") || shown("AbilityTextNo1"));

    click(find<QPushButton>("ResetButton"));
    for (const char *name : {"OppSol", "OppDef", "OppElite", "YouElite", "YouOff", "YouSol"})
        EXPECT_EQ(text(name), QStringLiteral("0")) << name;
    EXPECT_EQ(text("GuardText"), QStringLiteral("10"));
    EXPECT_EQ(text("StrongHoldText"), QStringLiteral("10"));
    EXPECT_EQ(find<ComboBox>("OppRelation")->text(), QStringLiteral("Choose thier relation to you"));
    EXPECT_EQ(find<ComboBox>("YouRelation")->text(), QStringLiteral("Choose your relation to them"));
    // The prompts above are no items of the lists, so they go with an index of -1.
    EXPECT_EQ(find<ComboBox>("OppRelation")->itemIndex(), -1);
    EXPECT_EQ(find<ComboBox>("YouRelation")->itemIndex(), -1);
    for (const char *name : {"ProtectCheck", "Random", "RazeCheck"})
        EXPECT_TRUE(find<QCheckBox>(name)->isChecked()) << name;
    for (const char *name : {"OppReg", "YouReg"})
        EXPECT_FALSE(find<QCheckBox>(name)->isChecked()) << name;
    EXPECT_EQ(find<ListBox>("OppList")->itemIndex(), Avian);
    EXPECT_EQ(find<ListBox>("YouList")->itemIndex(), Avian);
    EXPECT_EQ(caption("OppDefLabel"), QStringLiteral("Griffins:"));
    EXPECT_EQ(caption("OppEliteLabel"), QStringLiteral("Drakes:"));
    EXPECT_EQ(caption("Elitename"), QStringLiteral("Drakes"));
    EXPECT_EQ(caption("Offname"), QStringLiteral("Harpies"));
    expectFigures("", "", "", "");
    expectTellMode();

    // No relation counts any more (Peace would give 132); the raze attack
    // still does (without it 125).
    typeInto(field("OppSol"), "100");
    calculate();
    EXPECT_EQ(text("DefPoints"), QStringLiteral("108"));
}

TEST_F(CalcPage, ResetInTellModeStaysThereWithoutCalculating)
{
    click(find<QPushButton>("ResetButton"));
    expectTellMode();
    // A reset that calculated would show 0 and three times 1, as an empty army does, instead of
    // empty figures.
    expectFigures("", "", "", "");
}

} // namespace
} // namespace kitwork::test
