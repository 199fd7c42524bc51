// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The Kingdom page as the user works it: paste, convert, look at provinces,
// ask for a report, reset.

#include "gui/gui_test_support.h"
#include "kingdom_pages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kitwork::test {
namespace {

// The tests paste a kingdom page, convert it and compare captions, lists and report lines with
// figures worked out from these rows. Three provinces live and one is dead, so counts of 3 and 4
// tell which provinces a control takes in. The fixture opens the Kingdom page before each test,
// and its convert clears the paste field first so that pages never run together. Later tests
// convert twice, or make a conversion or report fail, to see what is replaced and what stays.
const std::vector<ProvinceRow> fourProvinces = {
    {"Aldoria (M) ", "Orc", "100", "10,000gc", "10"},
    {"Brightwater (F) ", "*Elf", "251", "20,000gc", "20"},
    {"Coldharbour (M) ", "DEAD", "DEAD", "DEAD", "DEAD"},
    {"Dunmere (F)", "Human", "300", "90,500gc", "33"},
};

class KingdomPage : public WindowTest {
protected:
    void SetUp() override
    {
        // The base set-up must come first: it creates the window that find searches.
        WindowTest::SetUp();
        openPage(find<QWidget>("Kingdom"));
    }

    void convert(const QString &page)
    {
        // pasteInto adds to what is there, so an earlier page left in the field would be read
        // along with the new one.
        find<Memo>("KDCopy")->clear();
        pasteInto(find<Memo>("KDCopy"), page);
        click(find<QPushButton>("KDConvert"));
    }

    QString caption(const char *label) const { return find<Label>(label)->caption(); }
    bool visible(const char *name) const { return find<QWidget>(name)->isVisible(); }
    QString forumLine(int n) const { return find<Memo>("KDForum")->lines().line(n); }
};

TEST_F(KingdomPage, ConvertShowsTheKingdomAndPreparesTheTopList)
{
    convert(kingdomPage(fourProvinces));
    const QStringList races = {"AviansL", "DwarfsL", "ElfsL", "FaerysL", "HalflingsL", "HumansL", "OrcsL"};
    // These stand in the order of the captions above. The starred "*Elf" counts as an Elf, and the
    // dead province counts for no race.
    const QStringList counts = {"0", "0", "1", "0", "0", "1", "1"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(caption(races[i].toLatin1()), counts[i]) << races[i].toStdString();
    // 10000 + 20000 + 90500 = 120500, with nothing from the dead province; the acres are 100 + 251
    // + 300 = 651.
    EXPECT_EQ(caption("TNWL"), "120500");
    EXPECT_EQ(caption("TAcresL"), "651");
    // Averages drop the fraction and divide by the three living: 120500 / 651 gives 185, 120500 /
    // 3 gives 40166, 651 / 3 gives 217 and the fame 63 / 3 gives 21.
    EXPECT_EQ(caption("ANWperAcreL"), "185");
    EXPECT_EQ(caption("ANWL"), "40166");
    EXPECT_EQ(caption("AAcresL"), "217");
    EXPECT_EQ(caption("AFameL"), "21");

    auto *combo = find<ComboBox>("ProvCombo");
    EXPECT_TRUE(combo->isVisible());
    // The dead province is listed as well, hence 4 here but 3 for the top list below.
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(3), "Dunmere (F)");
    // Nothing is chosen yet; the text shown is a prompt, not an item.
    EXPECT_EQ(combo->itemIndex(), -1);
    EXPECT_EQ(combo->text(), "Provinces");
    EXPECT_FALSE(visible("ProvBox"));
    EXPECT_TRUE(visible("TotalKingdom"));
    EXPECT_TRUE(visible("Output"));
    EXPECT_TRUE(visible("TP"));
    EXPECT_FALSE(visible("KDForum"));
    // The spinner's limit is the number of living provinces.
    EXPECT_EQ(find<UpDown>("TPUpDown")->maximum(), 3);
    EXPECT_EQ(find<QLineEdit>("NrTP")->text(), "3");
    EXPECT_FALSE(find<QLineEdit>("NrTP")->isEnabled()) << "the top list controls follow TPCheck alone";
}

TEST_F(KingdomPage, ChoosingAProvinceShowsItsFigures)
{
    convert(kingdomPage(fourProvinces));
    auto *combo = find<ComboBox>("ProvCombo");
    auto *box = find<QGroupBox>("ProvBox");

    // The start of a name chooses no province, so the box shows the kingdom's figures: all 651
    // acres, and the average fame of 21.
    typeInto(combo, "Al");
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->title(), "Avarage");
    EXPECT_EQ(caption("RaceL"), "N/A");
    EXPECT_EQ(caption("AcresL"), "651");
    EXPECT_EQ(caption("FameL"), "21");

    chooseItem(combo, 1);
    EXPECT_EQ(box->title(), "Brightwater (F) ");
    // The star from the page is gone from the race.
    EXPECT_EQ(caption("RaceL"), "Elf");
    EXPECT_EQ(caption("AcresL"), "251");
    EXPECT_EQ(caption("NWL"), "20000");
    EXPECT_EQ(caption("FameL"), "20");
    // 20000 / 251 is a little over 79.6, and the fraction is dropped.
    EXPECT_EQ(caption("NWperAcreL"), "79");

    chooseItem(combo, 2);
    EXPECT_EQ(box->title(), "Coldharbour (M) ");
    EXPECT_EQ(caption("RaceL"), "Avian");
    // A dead province has no figures to show, so each of these captions carries the word from the
    // page.
    for (const char *label : {"AcresL", "NWL", "FameL", "NWperAcreL"})
        EXPECT_EQ(caption(label), "DEAD") << label;
}

TEST_F(KingdomPage, OutputWritesTheTickedReportOverThePaste)
{
    convert(kingdomPage(fourProvinces));
    click(find<QCheckBox>("TNWC"));
    click(find<QCheckBox>("AFameC"));
    // This tick enables the controls of the top list; the clicks on RBNW and MaxTP below would
    // fail without it.
    click(find<QCheckBox>("TPCheck"));
    EXPECT_TRUE(find<QLineEdit>("NrTP")->isEnabled());
    click(find<QRadioButton>("RBNW"));
    click(find<QPushButton>("MaxTP"));
    // The button goes past the spinner's starting 3 to all four provinces.
    EXPECT_EQ(find<QLineEdit>("NrTP")->text(), "4") << "M a x counts the dead as well";
    click(find<QPushButton>("Output"));

    EXPECT_TRUE(visible("KDForum"));
    // Places run from the highest networth down, and the dead province comes last with 1 gc. The
    // double spaces come from names that end in a space on the page; "Dunmere (F)" has none.
    const QStringList expected = {"Kingdom stats:",
                                  "Total networth: 120500gc",
                                  "Avarage fame: 21",
                                  "",
                                  "Top 4 Provinces in Networth:",
                                  "1 Dunmere (F) 90500 gc",
                                  "2 Brightwater (F)  20000 gc",
                                  "3 Aldoria (M)  10000 gc",
                                  "4 Coldharbour (M)  1 gc",
                                  ""};
    for (int n = 0; n < expected.size(); ++n)
        EXPECT_EQ(forumLine(n), expected[n]) << "line " << n;
    // The line count is the same 34 for the shorter report below, so leftovers must be looked for
    // in the text, not in the length.
    EXPECT_EQ(find<Memo>("KDForum")->lines().count(), 34);
    EXPECT_EQ(find<QLineEdit>("Temp")->text(), "4");

    // Unticking keeps the choices; a second report leaves nothing of the first.
    click(find<QCheckBox>("TPCheck"));
    EXPECT_FALSE(find<QRadioButton>("RBNW")->isEnabled());
    // Disabling the choice does not clear it, so ticking again brings back the same list.
    EXPECT_TRUE(find<QRadioButton>("RBNW")->isChecked());
    EXPECT_EQ(find<QLineEdit>("NrTP")->text(), "4");
    click(find<QPushButton>("Output"));
    EXPECT_EQ(forumLine(3), "");
    EXPECT_EQ(forumLine(5), "");
    EXPECT_EQ(find<Memo>("KDForum")->lines().count(), 34);
}

TEST_F(KingdomPage, ResetHidesEverythingAndConvertingAgainGivesTheSame)
{
    convert(kingdomPage(fourProvinces));
    // A report is written first, so that the reset has a visible KDForum to hide.
    click(find<QPushButton>("Output"));
    click(find<QPushButton>("KDReset"));
    for (const char *name : {"KDForum", "TotalKingdom", "ProvBox", "ProvCombo", "Output", "TP"})
        EXPECT_FALSE(visible(name)) << name;
    EXPECT_EQ(find<Memo>("KDCopy")->toPlainText(), "");
    // The report had covered the paste field; the reset must bring it back for the next paste.
    EXPECT_TRUE(visible("KDCopy"));

    convert(kingdomPage(fourProvinces));
    // Totals start afresh: carried over, they would give 241000 here and eight provinces below.
    EXPECT_EQ(caption("TNWL"), "120500");
    EXPECT_EQ(find<ComboBox>("ProvCombo")->count(), 4);
    EXPECT_TRUE(visible("TotalKingdom"));
}

TEST_F(KingdomPage, ConvertingAgainRewritesATypedTopCount)
{
    convert(kingdomPage(fourProvinces));
    // typeInto checks only that the field is visible, so the tick that enables it must come first.
    click(find<QCheckBox>("TPCheck"));
    typeInto(find<QLineEdit>("NrTP"), "2");
    convert(kingdomPage(fourProvinces));
    // The new conversion writes the number of living provinces over the typed 2.
    EXPECT_EQ(find<QLineEdit>("NrTP")->text(), "3");
}

TEST_F(KingdomPage, AFailedConversionShowsItsErrorAndKeepsWhatItChanged)
{
    convert(kingdomPage(fourProvinces));
    find<Memo>("KDCopy")->clear();
    // The page holds two names and two races but a single number, so it runs out of figures
    // partway. It is pasted by hand because the click must happen inside raisesErrorBox.
    pasteInto(find<Memo>("KDCopy"), "Aldoria (M) \nBrightwater (F)\nOrc\nElf\n100");
    EXPECT_TRUE(raisesErrorBox([&] { click(find<QPushButton>("KDConvert")); }, "Range check error."));

    // The list of the earlier page is already gone when the error comes.
    EXPECT_EQ(find<ComboBox>("ProvCombo")->count(), 0);
    EXPECT_TRUE(visible("ProvBox"));
    EXPECT_EQ(find<QGroupBox>("ProvBox")->title(), "Avarage");
    // The box shows 0 acres, not the earlier 651, while the total captions keep their old values.
    EXPECT_EQ(caption("AcresL"), "0");
    EXPECT_EQ(caption("TNWL"), "120500") << "the earlier captions stay";
    EXPECT_TRUE(visible("TotalKingdom"));
    EXPECT_TRUE(visible("Output"));
}

// A conversion that fails at the fame average has listed the new page's
// provinces but not ranked them: a top list then names no place, rather
// than the earlier page's places under the new names.
TEST_F(KingdomPage, RankingsOfAnEarlierPageAreNeverShownForTheNewOne)
{
    convert(kingdomPage(fourProvinces));
    find<Memo>("KDCopy")->clear();
    // All three have DEAD as networth, so no living province is left to divide the fame by.
    pasteInto(find<Memo>("KDCopy"), kingdomPage({{"Xeno (M) ", "Orc", "300", "DEAD", "5"},
                                                 {"Yarrow (M) ", "Elf", "200", "DEAD", "6"},
                                                 {"Zenith (M)", "Human", "100", "DEAD", "7"}}));
    EXPECT_TRUE(raisesErrorBox([&] { click(find<QPushButton>("KDConvert")); }, "Division by zero."));
    // Fatal, because the item read next and the lists below mean something only if the new names
    // are in place.
    ASSERT_EQ(find<ComboBox>("ProvCombo")->count(), 3);
    EXPECT_EQ(find<ComboBox>("ProvCombo")->itemText(0), "Xeno (M) ");

    click(find<QCheckBox>("TPCheck"));
    // Each order is tried on its own, since a stale ranking could survive in just one of them.
    for (const char *kind : {"RBNWperAcre", "RBNW", "RBAcres"}) {
        SCOPED_TRACE(kind);
        click(find<QRadioButton>(kind));
        click(find<QPushButton>("Output"));
        EXPECT_TRUE(forumLine(2).startsWith("Top 3 Provinces in ")) << forumLine(2).toStdString();
        // First place would stand here; blank means that no province was named.
        EXPECT_EQ(forumLine(3), "");
    }
}

TEST_F(KingdomPage, RefusesAPageOfMoreThanTwentyFiveProvinces)
{
    // 26 is one more than the limit. The text is set directly, as the paste itself is not under
    // test.
    find<Memo>("KDCopy")->setPlainText(kingdomPage(generatedKingdom(26)));
    EXPECT_TRUE(raisesErrorBox([&] { click(find<QPushButton>("KDConvert")); },
                               "The page lists more than 25 provinces."));
    // Nothing was converted before, so a refused page must leave the totals hidden.
    EXPECT_FALSE(visible("TotalKingdom"));
}

TEST_F(KingdomPage, OutputWithATopCountThatIsNoNumberChangesNothing)
{
    convert(kingdomPage(fourProvinces));
    click(find<QPushButton>("Output"));
    click(find<QCheckBox>("TPCheck"));
    typeInto(find<QLineEdit>("NrTP"), "");
    // The list is switched off again, yet the empty count still raises the error: Output reads the
    // number whether or not the list is wanted.
    click(find<QCheckBox>("TPCheck"));
    click(find<QCheckBox>("TNWC"));
    EXPECT_TRUE(
        raisesErrorBox([&] { click(find<QPushButton>("Output")); }, "'' is not a valid integer value."));
    EXPECT_TRUE(visible("KDForum"));
    EXPECT_EQ(forumLine(1), "") << "the earlier report stays";
}

} // namespace
} // namespace kitwork::test
