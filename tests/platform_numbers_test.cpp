// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "platform/errors.h"
#include "platform/numbers.h"

#include <QLocale>

#include "expect_error.h"
#include "extended_printer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

namespace kitwork {
namespace {

// Checks how numbers are read from text and written back. Whole numbers have a strict reader,
// which refuses text with anything left over, and lenient ones, which take the leading figure and
// ignore the rest. Real numbers are read and formatted with a separator that is either passed in
// or taken from the default QLocale. That default and the C library's locale belong to the whole
// process, so the tests that change them hold guard objects that put the old setting back. In the
// table type below, an empty value means that ConvertError is expected.
struct IntCase {
    const char *name;
    const char *text;
    std::optional<qint32> value; // nullopt: not a valid integer
};

// Blanks are accepted in front of the number only: "   99" is read, while "12 " and "- 5" are
// refused. The two limits are tested from both sides, so 2147483647 passes and 2147483648 does
// not.
TEST(StrToInt, AcceptsOnlyBlanksSignAndDecimalDigitsWithin32Bits)
{
    const IntCase cases[] = {
        {"plain", "950", 950},
        {"leading blanks", "   99", 99},
        {"plus sign", "+7", 7},
        {"minus sign", "-5", -5},
        {"zero", "0", 0},
        {"leading zeros", "007", 7},
        {"largest", "2147483647", 2147483647},
        {"smallest", "-2147483648", -2147483647 - 1},
        {"one past largest", "2147483648", std::nullopt},
        {"one past smallest", "-2147483649", std::nullopt},
        {"very long digits", "123456789012345678901234567890", std::nullopt},
        {"empty", "", std::nullopt},
        {"blanks only", "   ", std::nullopt},
        {"sign only", "-", std::nullopt},
        {"trailing blank", "12 ", std::nullopt},
        {"letters after digits", "12ab", std::nullopt},
        {"inner blank", "1 2", std::nullopt},
        {"blank after sign", "- 5", std::nullopt},
        {"thousands comma", "1,234", std::nullopt},
        {"hexadecimal with dollar", "$1F", std::nullopt},
        {"hexadecimal with 0x", "0x1F", std::nullopt},
        {"tab before", "\t5", std::nullopt},
        {"decimal point", "1.5", std::nullopt},
        {"fullwidth digit", "\xef\xbc\x91", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The fullwidth digit is three bytes of UTF-8 that must become one character here;
        // otherwise the case would test three stray characters instead of a digit that is not
        // ASCII.
        const QString text = QString::fromUtf8(c.text);
        if (c.value) {
            EXPECT_EQ(strToInt(text), *c.value);
        } else {
            // The message quotes the input as it was given, blanks included, so the expected text
            // is built from the same string.
            EXPECT_TRUE(test::raises<ConvertError>(
                [&] { strToInt(text); }, QStringLiteral("'%1' is not a valid integer value").arg(text)));
        }
    }
}

// Where strToInt refuses, this reader stops: "1,234" gives 1, and text without a leading figure
// gives 0. A caller therefore cannot tell "abc" from "0" by the result. Figures too long for 64
// bits end at the nearest limit instead of wrapping.
TEST(ReadLeadingNumber, ReadsLikeAtolAndNeverFails)
{
    const struct {
        const char *name;
        const char *text;
        qint64 value;
    } cases[] = {
        {"digits", "1234", 1234},
        {"stops at a comma", "1,234", 1},
        {"stops at letters", "123456gc", 123456},
        {"skips white space", " \t 99", 99},
        {"sign", "-42x", -42},
        {"plus", "+8", 8},
        {"no digits", "abc", 0},
        {"empty", "", 0},
        {"sign alone", "-", 0},
        {"blank between sign and digits", "- 5", 0},
        {"beyond 32 bits", "99999999999", 99999999999},
        {"saturates high", "99999999999999999999999", std::numeric_limits<qint64>::max()},
        {"saturates low", "-99999999999999999999999", std::numeric_limits<qint64>::min()},
        {"64-bit limit", "9223372036854775807", std::numeric_limits<qint64>::max()},
        {"64-bit lowest", "-9223372036854775808", std::numeric_limits<qint64>::min()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readLeadingNumber(QString::fromUtf8(c.text)), c.value);
    }
}

// The second argument is not read as a number; it is the text the error quotes, so a caller can
// show the whole line when only a part of it was parsed. Missing digits still give 0, and only a
// figure out of range throws.
TEST(ReadLeadingInt32, RefusesFiguresBeyond32BitsNamingTheTextShown)
{
    EXPECT_EQ(readLeadingInt32(u"2147483647gc", QStringLiteral("line")), 2147483647);
    EXPECT_EQ(readLeadingInt32(u"-2147483648", QStringLiteral("line")), -2147483647 - 1);
    EXPECT_EQ(readLeadingInt32(u"abc", QStringLiteral("line")), 0);
    // The last text does not fit in 64 bits either. Cutting it to the 64-bit limit still leaves it
    // outside 32 bits, so it must be refused like the other two.
    for (const char *text : {"2147483648", "-2147483649", "99999999999999999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(test::raises<ConvertError>(
            [&] { readLeadingInt32(QString::fromLatin1(text), QStringLiteral("1,2,3")); },
            "'1,2,3' is not a valid integer value"));
    }
}

TEST(StrToReal, FollowsTheDecimalSeparatorItIsGiven)
{
    // Given as bits because the literal 0.1 is a double, already rounded to 53 bits, and would
    // differ from a tenth read straight to 64 bits.
    const Extended tenth = test::fromX87Bits(0xcccccccccccccccd, 0x3ffb);
    const struct {
        const char *text;
        QChar separator;
        Extended value;
    } good[] = {
        {"10", u'.', Extended(10)},   {"-10", u'.', Extended(-10)}, {"2.5", u'.', Extended(2.5)},
        {"2,5", u',', Extended(2.5)}, {" 7 ", u'.', Extended(7)},   {"1e2", u'.', Extended(100)},
        {"1E-1", u'.', tenth},        {".5", u'.', Extended(0.5)},  {"5.", u'.', Extended(5)},
        {"+3", u'.', Extended(3)},
    };
    for (const auto &c : good) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(strToReal(QString::fromUtf8(c.text), c.separator), c.value);
    }
    // A separator other than the one given is an error, not a thousands mark to skip. "1e99999" is
    // well formed and fails for its size alone, and "0x10", "inf" and "nan" are refused although
    // the C library's strtod accepts them.
    const struct {
        const char *text;
        QChar separator;
    } bad[] = {{"", u'.'},     {" ", u'.'},     {"2,5", u'.'}, {"2.5", u','}, {"1e", u'.'},
               {"abc", u'.'},  {"1.2.3", u'.'}, {"--1", u'.'}, {".", u'.'},   {"1e99999", u'.'},
               {"0x10", u'.'}, {"inf", u'.'},   {"nan", u'.'}};
    for (const auto &c : bad) {
        SCOPED_TRACE(c.text);
        EXPECT_THROW(strToReal(QString::fromUtf8(c.text), c.separator), ConvertError);
    }
}

// The default QLocale given back at the end of the scope, also when a failed
// ASSERT leaves the test early, so no later test reads with a test's locale.
class DefaultLocaleGuard {
public:
    // A default-constructed QLocale takes the current default, so m_before is filled just by
    // creating the guard. Create it before the first setDefault call, or it will restore the
    // test's own locale.
    DefaultLocaleGuard() = default;
    // A copy would restore the old default a second time, at the end of its own scope.
    DefaultLocaleGuard(const DefaultLocaleGuard &) = delete;
    DefaultLocaleGuard &operator=(const DefaultLocaleGuard &) = delete;
    ~DefaultLocaleGuard() { QLocale::setDefault(m_before); }

private:
    const QLocale m_before;
};

TEST(LocaleNumbers, FollowTheUsersDecimalSeparator)
{
    const DefaultLocaleGuard restore;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(localeDecimalSeparator(), QChar(u','));
    EXPECT_EQ(strToReal(u"2,5"), Extended(2.5));
    // The point is not the decimal separator in German, so the text is refused rather than read as
    // 2.5 or 25.
    EXPECT_THROW(strToReal(u"2.5"), ConvertError);
    EXPECT_EQ(formatGeneral(Extended(85.5)), QStringLiteral("85,5"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(strToReal(u"2.5"), Extended(2.5));
    EXPECT_EQ(formatGeneral(Extended(85.5)), QStringLiteral("85.5"));
}

// The C library's global locale, set for one scope. QApplication sets it
// from the environment, so under a German desktop it is at a decimal comma.
class CLocale {
public:
    // The old name is copied into a string because a later setlocale call may overwrite the buffer
    // that the returned pointer refers to.
    explicit CLocale(const char *name) : m_before(std::setlocale(LC_ALL, nullptr)), m_set(set(name)) {}
    ~CLocale() { std::setlocale(LC_ALL, m_before.c_str()); }
    bool isSet() const { return m_set != nullptr; }

private:
    // Windows names its locales otherwise than Linux does.
    static const char *set(const char *name)
    {
#ifdef _WIN32
        // Tries the names in turn and keeps the first one the system accepts. A failed setlocale
        // call returns null and leaves the locale unchanged, so trying several does no harm.
        if (std::string(name) == "de_DE.UTF-8") {
            for (const char *windowsName : {"de-DE", "German_Germany.1252", "German"})
                if (const char *set = std::setlocale(LC_ALL, windowsName))
                    return set;
            return nullptr;
        }
#endif
        return std::setlocale(LC_ALL, name);
    }

    // Must stay declared before m_set: members are initialised in this order, and the old locale
    // has to be saved before set() changes it.
    std::string m_before;
    // Good only for the null check in isSet(), since later setlocale calls may change the text it
    // points to.
    const char *m_set;
};

// Reading and writing take the separator from QLocale alone, so they agree
// with each other when the C library's locale says something else.
TEST(LocaleNumbers, IgnoreTheCLibrarysLocale)
{
    const DefaultLocaleGuard restore;
    // Pairs each C locale with both languages, so the two settings agree in two rows and conflict
    // in the other two. The expected text follows the language every time.
    const struct {
        const char *cLocale;
        QLocale::Language language;
        const char *shown;
    } cases[] = {
        {"de_DE.UTF-8", QLocale::English, "85.5"},
        {"de_DE.UTF-8", QLocale::German, "85,5"},
        {"C", QLocale::German, "85,5"},
        {"C", QLocale::English, "85.5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.cLocale) + " with " + QLocale::languageToString(c.language).toStdString());
        const CLocale cLocale(c.cLocale);
        // Without this check a missing locale would leave the old one in force, and the conflict
        // would go untested. Leaving early here still runs both guards' destructors.
        ASSERT_TRUE(cLocale.isSet()) << "locale " << c.cLocale << " missing: scripts/setup.sh generates it";
        QLocale::setDefault(QLocale(c.language));
        const QString shown = QString::fromLatin1(c.shown);
        EXPECT_EQ(formatGeneral(Extended(85.5)), shown);
        // shown[2] is the separator itself: "85,5" has the comma at index 2, which makes the
        // expected text "1,5E20".
        EXPECT_EQ(formatGeneral(Extended(1.5e20)), u'1' + shown[2] + QStringLiteral("5E20"));
        EXPECT_EQ(strToReal(shown), Extended(85.5));
    }
}

// Fifteen digits before the point are still written out in full, as 123456789012345 shows, while
// 1e20 changes to an exponent, written without a plus sign. Negative zero loses its sign, and a
// third stops after fifteen threes.
TEST(FormatGeneral, PrintsUpToFifteenSignificantDigits)
{
    const struct {
        Extended value;
        QChar separator;
        const char *text;
    } cases[] = {
        {Extended(0.0), u'.', "0"},
        {Extended(-0.0), u'.', "0"},
        {Extended(1), u'.', "1"},
        {Extended(30000), u'.', "30000"},
        {Extended(16777217), u'.', "16777217"},
        {Extended(-5), u'.', "-5"},
        {Extended(85.5), u'.', "85.5"},
        {Extended(85.5), u',', "85,5"},
        {test::fromX87Bits(0xaaaaaaaaaaaaaaab, 0x3ffd), u'.', "0.333333333333333"}, // 1/3
        {Extended(123456789012345LL), u'.', "123456789012345"},
        {test::decimal("1e20"), u'.', "1E20"},
        {test::decimal("1.5e-7"), u'.', "1.5E-7"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatGeneral(c.value, c.separator), QString::fromLatin1(c.text));
    }
}

} // namespace
} // namespace kitwork
