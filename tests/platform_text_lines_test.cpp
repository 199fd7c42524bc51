// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "platform/errors.h"
#include "platform/text_lines.h"

#include "expect_error.h"

#include <gtest/gtest.h>

namespace kitwork {
namespace {

// Checks access to text by character and by line. Characters count from one and a position outside
// the text throws RangeError, whereas lines count from zero and a missing line reads as empty or
// is left alone when written. StringLines is changed in place, so in the removal tests each step
// starts from what the previous one left.
TEST(CharAt, CountsFromOneAndRefusesEverythingOutsideTheLine)
{
    EXPECT_EQ(charAt(u"abc", 1), QChar(u'a'));
    EXPECT_EQ(charAt(u"abc", 3), QChar(u'c'));
    for (int n : {0, -1, 4, 100}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(test::raises<RangeError>([&] { charAt(u"abc", n); }, "Range check error"));
    }
    EXPECT_TRUE(test::raises<RangeError>([] { charAt(u"", 1); }, "Range check error"));
}

TEST(SplitLines, BreaksWhereATextEditWould)
{
    // Empty text is one empty line, not an empty list; in the same way a break at the end opens
    // one more line.
    EXPECT_EQ(splitLines(u""), QStringList{QString()});
    EXPECT_EQ(splitLines(u"a"), QStringList{"a"});
    EXPECT_EQ(splitLines(u"a\n"), (QStringList{"a", ""}));
    EXPECT_EQ(splitLines(u"a\r\nb\rc\nd"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(splitLines(u"\n\n"), (QStringList{"", "", ""}));
    EXPECT_EQ(splitLines(QString(QStringLiteral("a") + QChar::ParagraphSeparator + QStringLiteral("b"))),
              (QStringList{"a", "b"}));
    // The text edit also breaks at the two characters it uses for frames.
    EXPECT_EQ(splitLines(QString(QStringLiteral("a") + QChar(0xfdd0) + QStringLiteral("b") + QChar(0xfdd1) +
                                 QStringLiteral("c"))),
              (QStringList{"a", "b", "c"}));
}

TEST(StringLines, ReadsPastTheEndAsEmptyAndIgnoresMissingLines)
{
    StringLines lines(u"zero\none\ntwo");
    EXPECT_EQ(lines.count(), 3);
    EXPECT_EQ(lines.line(1), QStringLiteral("one"));
    EXPECT_EQ(lines.line(3), QString());
    EXPECT_EQ(lines.line(-1), QString());

    // Only the first call changes anything; an index outside the lines neither adds a line nor
    // throws.
    lines.replace(1, QStringLiteral("ONE"));
    lines.replace(3, QStringLiteral("never"));
    lines.replace(-1, QStringLiteral("never"));
    EXPECT_EQ(lines.text(), QStringLiteral("zero\nONE\ntwo"));
}

TEST(StringLines, RemovingTakesTheLineBreakButOnlyEmptiesTheLastLine)
{
    StringLines lines(u"a\nb\nc");
    lines.remove(1);
    EXPECT_EQ(lines.lines(), (QStringList{"a", "c"}));
    // "c" is now the last line, so it is emptied and stays in the count; repeating the call
    // changes nothing.
    lines.remove(1);
    EXPECT_EQ(lines.lines(), (QStringList{"a", ""}));
    lines.remove(1);
    EXPECT_EQ(lines.lines(), (QStringList{"a", ""}));
    lines.remove(5);
    lines.remove(0);
    EXPECT_EQ(lines.lines(), QStringList{QString()});
    lines.remove(0);
    EXPECT_EQ(lines.count(), 1);
}

TEST(StringLines, RemovingOneLineAHundredTimesKeepsTheLinesAbove)
{
    QStringList report;
    for (int i = 0; i < 30; ++i)
        report << QStringLiteral("line %1").arg(i);
    StringLines lines(report);
    for (int i = 0; i < 100; ++i)
        lines.remove(17);
    // The count is needed because line(17) would read as empty even if that line were gone.
    ASSERT_EQ(lines.count(), 18);
    EXPECT_EQ(lines.line(16), QStringLiteral("line 16"));
    EXPECT_EQ(lines.line(17), QString());
}

} // namespace
} // namespace kitwork
