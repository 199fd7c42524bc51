// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The program's extended numbers against the x87 unit they stand for, at
// 64-bit precision: operation by operation, through the calculator's defence
// chain and the kingdom's averages, and reading and printing against the C
// library (glibc reads long double correctly rounded). Built on x86-64 only.
//
// KITWORK_X87_CASES sets the number of random cases (default 100000, a few
// seconds), KITWORK_X87_SEED the seed; docs/performance.md has the long run.

#include "calc/defence_math.h"
#include "kingdom/kingdom_display.h"
#include "platform/checked_math.h"
#include "platform/errors.h"
#include "platform/extended.h"
#include "platform/numbers.h"

#include "defence_chain.h"
#include "extended_printer.h"
#include "qt_printers.h"
#include "x87_unit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

static_assert(KITWORK_TEST_X87 && std::numeric_limits<long double>::digits == 64,
              "the reference is the x87 unit's 80-bit format");

namespace kitwork {
namespace {

// ---------------------------------------------------------------------------
// The x87 side.

// Keeps the compiler from folding a reference operation at compile time, so
// that the unit itself computes it.
long double opaque(long double value)
{
    __asm__ __volatile__("" : "+m"(value));
    return value;
}

std::uint64_t significandOf(long double value)
{
    std::uint64_t significand = 0;
    std::memcpy(&significand, &value, sizeof significand);
    return significand;
}

std::uint16_t signAndExponentOf(long double value)
{
    std::uint16_t signAndExponent = 0;
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char *>(&value) + 8, sizeof signAndExponent);
    return signAndExponent;
}

long double fromBits(std::uint64_t significand, std::uint16_t signAndExponent)
{
    long double value = 0;
    std::memcpy(&value, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char *>(&value) + 8, &signAndExponent, sizeof signAndExponent);
    return value;
}

Extended portable(long double value)
{
    return test::fromX87Bits(significandOf(value), signAndExponentOf(value));
}

// Bit for bit, the sign of a zero included; any NaN matches any NaN.
bool same(const Extended &mine, long double unit)
{
    if (std::isnan(unit))
        return mine.isNan();
    return !mine.isNan() && test::x87Significand(mine) == significandOf(unit) &&
           test::x87SignAndExponent(mine) == signAndExponentOf(unit);
}

bool sameFloat(float a, float b)
{
    return std::isnan(a) ? std::isnan(b) : std::memcmp(&a, &b, sizeof a) == 0;
}

bool sameDouble(double a, double b)
{
    return std::isnan(a) ? std::isnan(b) : std::memcmp(&a, &b, sizeof a) == 0;
}

std::string show(long double value)
{
    char text[80];
    std::snprintf(text, sizeof text, "%.21Lg [%04x:%016llx]", value, unsigned(signAndExponentOf(value)),
                  static_cast<unsigned long long>(significandOf(value)));
    return text;
}

std::string show(const Extended &value)
{
    std::ostringstream out;
    PrintTo(value, &out);
    return out.str();
}

// An outcome that is either a figure or the message of the error raised.
template <typename T> struct Outcome {
    std::optional<T> value;
    std::string error;
    bool operator==(const Outcome &other) const { return value == other.value && error == other.error; }
};

template <typename T> Outcome<T> outcomeOf(const std::function<T()> &compute)
{
    Outcome<T> outcome;
    try {
        outcome.value = compute();
    } catch (const KitError &error) {
        outcome.error = error.message().toStdString();
    }
    return outcome;
}

template <typename T> std::string show(const Outcome<T> &outcome)
{
    if (!outcome.value)
        return "error \"" + outcome.error + "\"";
    std::ostringstream out;
    out << *outcome.value;
    return out.str();
}

// The program's arithmetic as it was written for the x87 unit, the
// reference for every chain.
namespace reference {

[[noreturn]] void fail(const char *message)
{
    throw MathError(QString::fromLatin1(message));
}

long double checkedDivide(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b))
        fail(msg::floatInvalid);
    if (b == 0)
        fail(a == 0 ? msg::floatInvalid : msg::floatDivByZero);
    const long double q = opaque(a) / opaque(b);
    if (std::isinf(q))
        fail(msg::floatOverflow);
    return q;
}

float toSingle(long double value)
{
    if (std::isnan(value))
        fail(msg::floatInvalid);
    const float f = static_cast<float>(opaque(value));
    if (std::isinf(f))
        fail(msg::floatOverflow);
    return f;
}

qint64 truncToInt64(long double value)
{
    constexpr long double limit = 9223372036854775808.0L;
    if (std::isnan(value) || value >= limit || value < -limit)
        fail(msg::floatInvalid);
    return static_cast<qint64>(opaque(value));
}

qint32 truncToInt32(long double value)
{
    if (!(value > -2147483649.0L && value < 2147483648.0L))
        fail(msg::intOverflow);
    return static_cast<qint32>(opaque(value));
}

float guardFactor(float guardPercent)
{
    long double x = static_cast<long double>(opaque(guardPercent)) * 3;
    x *= static_cast<long double>(0.01);
    x += 1;
    return reference::toSingle(x);
}

float strongholdsFactor(float strongholdPercent)
{
    const long double x = static_cast<long double>(opaque(strongholdPercent)) * 3 + 100;
    return reference::toSingle(reference::checkedDivide(100, x));
}

long double defenceProduct(qint32 base, const Factors &factors)
{
    return test::defenceChain(opaque(base), factors);
}

qint32 applyProtection(qint32 defence)
{
    return reference::truncToInt32(static_cast<long double>(opaque(defence)) * static_cast<long double>(1.1));
}

qint32 totalDefence(qint32 base, float guardPercent, float strongholdPercent, const Switches &switches)
{
    Factors f = factorsFor(0, 0, switches); // the constant factors
    f.guard = reference::guardFactor(capPercent(guardPercent));
    f.strongholds = reference::strongholdsFactor(capPercent(strongholdPercent));
    const qint32 d = reference::truncToInt32(reference::defenceProduct(base, f));
    return switches.protect ? reference::applyProtection(d) : d;
}

// Reading as the program did with the C library: nothing but the number,
// no range error, a finite value.
std::optional<long double> readDecimal(const std::string &text)
{
    char *end = nullptr;
    errno = 0;
    const long double value = std::strtold(text.c_str(), &end);
    if (errno == ERANGE || end != text.c_str() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "%.15Lg" with the exponent written "1.5E20", "1E-7".
std::string formatGeneral(long double value)
{
    if (value == 0)
        return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
    std::string text = buffer;
    const std::size_t e = text.find('e');
    if (e != std::string::npos) {
        std::string exponent = text.substr(e + 1);
        const bool negative = exponent[0] == '-';
        exponent.erase(0, 1);
        while (exponent.size() > 1 && exponent[0] == '0')
            exponent.erase(0, 1);
        text = text.substr(0, e) + 'E' + (negative ? "-" : "") + exponent;
    }
    return text;
}

std::string truncatedText(long double value)
{
    const long double whole = std::trunc(value);
    if (whole == 0)
        return "0";
    std::vector<char> buffer(5000);
    std::snprintf(buffer.data(), buffer.size(), "%.0Lf", whole);
    return buffer.data();
}

} // namespace reference

// ---------------------------------------------------------------------------
// Counting and describing mismatches.

class Mismatches {
public:
    void add(const std::string &what)
    {
        if (m_count++ < 20)
            m_first += "  " + what + '\n';
    }
    long long count() const { return m_count; }
    const std::string &first() const { return m_first; }

private:
    long long m_count = 0;
    std::string m_first;
};

// Every check of one pair of values: the four operations, the comparisons,
// the conversions to float, double and integers, truncation and printing.
void checkOperations(long double a, long double b, Mismatches &mismatches, bool allDigits = false)
{
    const Extended x = portable(a);
    const Extended y = portable(b);
    const auto pair = [&] { return " of " + show(a) + " and " + show(b); };
    const struct {
        const char *name;
        Extended mine;
        long double unit;
    } results[] = {
        {"+", x + y, opaque(a) + opaque(b)},
        {"-", x - y, opaque(a) - opaque(b)},
        {"*", x * y, opaque(a) * opaque(b)},
        {"/", x / y, opaque(a) / opaque(b)},
    };
    for (const auto &r : results) {
        if (!same(r.mine, r.unit))
            mismatches.add(std::string(r.name) + pair() + ": " + show(r.mine) + ", the unit " + show(r.unit));
    }
    const struct {
        const char *name;
        bool mine;
        bool unit;
    } comparisons[] = {
        {"==", x == y, opaque(a) == opaque(b)}, {"!=", x != y, opaque(a) != opaque(b)},
        {"<", x < y, opaque(a) < opaque(b)},    {"<=", x <= y, opaque(a) <= opaque(b)},
        {">", x > y, opaque(a) > opaque(b)},    {">=", x >= y, opaque(a) >= opaque(b)},
    };
    for (const auto &c : comparisons) {
        if (c.mine != c.unit)
            mismatches.add(std::string(c.name) + pair() + ": " + (c.mine ? "true" : "false"));
    }

    if (!sameFloat(x.toFloat(), static_cast<float>(opaque(a))))
        mismatches.add("to float of " + show(a));
    if (!sameDouble(test::toDouble(x), static_cast<double>(opaque(a))))
        mismatches.add("to double of " + show(a));
    if (!same(x.trunc(), std::trunc(opaque(a))))
        mismatches.add("trunc of " + show(a) + ": " + show(x.trunc()));
    const Outcome<qint64> whole64 = outcomeOf<qint64>([&] { return truncToInt64(x); });
    if (!(whole64 == outcomeOf<qint64>([&] { return reference::truncToInt64(a); })))
        mismatches.add("truncToInt64 of " + show(a) + ": " + show(whole64));
    const Outcome<qint32> whole32 = outcomeOf<qint32>([&] { return truncToInt32(x); });
    if (!(whole32 == outcomeOf<qint32>([&] { return reference::truncToInt32(a); })))
        mismatches.add("truncToInt32 of " + show(a) + ": " + show(whole32));
    const Outcome<float> single = outcomeOf<float>([&] { return toSingle(x); });
    if (!(single == outcomeOf<float>([&] { return reference::toSingle(a); })))
        mismatches.add("toSingle of " + show(a) + ": " + show(single));
    const Outcome<Extended> quotient = outcomeOf<Extended>([&] { return checkedDivide(x, y); });
    const Outcome<long double> unitQuotient = outcomeOf<long double>([&] { return reference::checkedDivide(a, b); });
    if (quotient.error != unitQuotient.error || (quotient.value && !same(*quotient.value, *unitQuotient.value)))
        mismatches.add("checkedDivide" + pair());

    if (std::isfinite(a)) {
        const std::string text = formatGeneral(x, u'.').toStdString();
        if (text != reference::formatGeneral(a))
            mismatches.add("formatGeneral of " + show(a) + ": \"" + text + "\", the C library \"" +
                           reference::formatGeneral(a) + '"');
        // All the digits of a whole number up to 2^16384 take long to print:
        // the random sample prints those up to the float range the kingdom
        // page meets, the hard cases all of them.
        if (!allDigits && std::fabs(a) >= 0x1p128L)
            return;
        const std::string digits = truncatedText(x).toStdString();
        if (digits != reference::truncatedText(a))
            mismatches.add("truncatedText of " + show(a) + ": \"" + digits + '"');
    }
}

void checkConversions(qint32 i, qint64 j, float f, double d, Mismatches &mismatches)
{
    if (!same(Extended(i), static_cast<long double>(opaque(i))))
        mismatches.add("from int32 " + std::to_string(i));
    if (!same(Extended(static_cast<long long>(j)), static_cast<long double>(opaque(j))))
        mismatches.add("from int64 " + std::to_string(j));
    if (!same(Extended(f), static_cast<long double>(opaque(f))))
        mismatches.add("from float " + show(static_cast<long double>(f)));
    if (!same(Extended(d), static_cast<long double>(opaque(d))))
        mismatches.add("from double " + show(static_cast<long double>(d)));
}

// A decimal read by the program and by the C library: the same value, or
// both refuse it. A percentage is then rounded to single precision.
void checkDecimal(const std::string &text, Mismatches &mismatches)
{
    const std::optional<long double> unit = reference::readDecimal(text);
    std::optional<Extended> mine;
    try {
        mine = strToReal(QString::fromStdString(text), u'.');
    } catch (const ConvertError &) {
    }
    if (mine.has_value() != unit.has_value()) {
        mismatches.add("reading \"" + text + "\": " + (mine ? show(*mine) : "refused") + ", the C library " +
                       (unit ? show(*unit) : "refused"));
        return;
    }
    if (!mine)
        return;
    if (!same(*mine, *unit)) {
        mismatches.add("reading \"" + text + "\": " + show(*mine) + ", the C library " + show(*unit));
        return;
    }
    const Outcome<float> percent = outcomeOf<float>([&] { return toSingle(*mine); });
    if (!(percent == outcomeOf<float>([&] { return reference::toSingle(*unit); })))
        mismatches.add("percentage \"" + text + "\": " + show(percent));
}

std::string describe(qint32 base, float g, float s, const Switches &sw)
{
    char text[200];
    std::snprintf(text, sizeof text, "base %d, g %.9g, s %.9g, random %d protect %d raze %d regents %d/%d relations %d/%d",
                  base, double(g), double(s), sw.random, sw.protect, sw.raze, sw.oppRegent, sw.youRegent,
                  sw.oppRelation, sw.youRelation);
    return text;
}

void checkDefence(qint32 base, float g, float s, const Switches &sw, Mismatches &mismatches)
{
    const Outcome<qint32> mine = outcomeOf<qint32>([&] { return totalDefence(base, g, s, sw); });
    const Outcome<qint32> unit = outcomeOf<qint32>([&] { return reference::totalDefence(base, g, s, sw); });
    if (!(mine == unit)) {
        mismatches.add("defence of " + describe(base, g, s, sw) + ": " + show(mine) + ", the unit " + show(unit));
        return;
    }
    // The product itself, bit for bit, whenever its factors exist.
    Factors f;
    try {
        f = factorsFor(g, s, sw);
    } catch (const KitError &) {
        return;
    }
    const Extended product = defenceProduct(base, f);
    const long double unitProduct = reference::defenceProduct(base, f);
    if (!same(product, unitProduct))
        mismatches.add("product of " + describe(base, g, s, sw) + ": " + show(product) + ", the unit " +
                       show(unitProduct));
}

// The "Entire Kingdom" box's truncated figures for given totals.
void checkKingdom(float totalNW, float totalAcres, qint32 provinces, qint32 dead, Mismatches &mismatches)
{
    KingdomTable table;
    table.clear();
    table.NrProv = provinces;
    table.NrDead = dead;
    table.ProvNW[0] = totalNW;
    table.ProvAcres[0] = totalAcres;
    const Outcome<float> perAcre = outcomeOf<float>([&] { return toSingle(checkedDivide(totalNW, totalAcres)); });
    const Outcome<float> unitPerAcre = outcomeOf<float>(
        [&] { return reference::toSingle(reference::checkedDivide(totalNW, totalAcres)); });
    char what[120];
    std::snprintf(what, sizeof what, "kingdom of networth %.9g, acres %.9g, %d provinces, %d dead", double(totalNW),
                  double(totalAcres), provinces, dead);
    if (!(perAcre == unitPerAcre)) {
        mismatches.add(std::string(what) + ": networth per acre " + show(perAcre));
        return;
    }
    table.ProvNWperAcre[0] = perAcre.value.value_or(0.0f);
    std::optional<KingdomCaptions> captions;
    std::string error;
    try {
        captions = kingdomCaptions(table);
    } catch (const KitError &e) {
        error = e.message().toStdString();
    }
    const long double living = provinces - dead;
    std::string unitError;
    std::string unitNW;
    std::string unitAcres;
    try {
        unitNW = reference::truncatedText(reference::checkedDivide(totalNW, living));
        unitAcres = reference::truncatedText(reference::checkedDivide(totalAcres, living));
    } catch (const KitError &e) {
        unitError = e.message().toStdString();
    }
    if (error != unitError) {
        mismatches.add(std::string(what) + ": error \"" + error + "\", the unit \"" + unitError + '"');
    } else if (captions) {
        if (captions->averageNW.toStdString() != unitNW || captions->averageAcres.toStdString() != unitAcres ||
            captions->nwPerAcre.toStdString() != reference::truncatedText(table.ProvNWperAcre[0]) ||
            captions->totalNW.toStdString() != reference::formatGeneral(totalNW))
            mismatches.add(std::string(what) + ": " + captions->averageNW.toStdString() + ", " +
                           captions->averageAcres.toStdString() + ", the unit " + unitNW + ", " + unitAcres);
    }
}

// ---------------------------------------------------------------------------
// The values the cases are made of.

class Values {
public:
    explicit Values(std::uint64_t seed) : m_random(seed) {}

    std::uint64_t bits() { return m_random(); }
    int below(int n) { return int(m_random() % std::uint64_t(n)); }
    bool coin() { return (m_random() & 1) != 0; }

    // Any x87 encoding the unit produces itself, across the whole range:
    // normal numbers, subnormals, zeros, infinities and NaNs.
    long double pattern(int biasedExponent = -1)
    {
        const int e = biasedExponent >= 0 ? biasedExponent : below(0x8000);
        std::uint64_t significand = bits();
        if (e == 0) {
            significand >>= below(65) == 0 ? 64 - 1 : 1 + below(63); // now and then a zero
            if (below(64) == 0)
                significand = 0;
        } else if (e == 0x7fff) {
            significand = coin() ? std::uint64_t(1) << 63 : significand | (std::uint64_t(3) << 62);
        } else {
            significand |= std::uint64_t(1) << 63;
            // Now and then few significant bits, where ties and exact results live.
            if (below(4) == 0)
                significand &= ~std::uint64_t(0) << below(64);
        }
        return fromBits(significand, std::uint16_t((coin() ? 0x8000 : 0) | e));
    }

    // A second operand near the first one's size, so that sums cancel and
    // quotients stay in range.
    long double patternNear(long double a)
    {
        const int e = signAndExponentOf(a) & 0x7fff;
        const int near = std::min(0x7ffe, std::max(0, e + below(141) - 70));
        return pattern(near);
    }

    float percent()
    {
        switch (below(4)) {
        case 0:
            return float(below(11));
        case 1:
            return float(below(2001) - 1000) / 100.0f;
        case 2:
            return float(below(101)) / 4.0f;
        default:
            return std::ldexp(float(below(1 << 24)), below(40) - 30) * (coin() ? 1 : -1);
        }
    }

    qint32 count()
    {
        switch (below(5)) {
        case 0:
            return below(100);
        case 1:
            return below(100000);
        case 2:
            return below(1 << 30) * (coin() ? 1 : -1);
        case 3:
            return qint32(bits());
        default:
            return 2147483647 - below(1000);
        }
    }

    // The values the program meets: counts, percentages, factors, the
    // products between them, kingdom totals and their quotients.
    long double programValue()
    {
        switch (below(8)) {
        case 0:
            return count();
        case 1:
            return percent();
        case 2:
            return static_cast<long double>(percent()) * 3 * static_cast<long double>(0.01) + 1;
        case 3:
            return static_cast<long double>(count()) * 1.14999997615814208984375L * 0.769230782985687255859375L;
        case 4:
            return float(below(10000000)) / float(1 + below(25));
        case 5:
            return static_cast<long double>(float(below(1 << 24))) / (1 + below(100000));
        case 6:
            return static_cast<long double>(count()) * static_cast<long double>(1.1);
        default:
            return std::ldexp(static_cast<long double>(bits() | 1), below(120) - 60) * (coin() ? 1 : -1);
        }
    }

    Switches switches()
    {
        Switches s;
        s.random = coin();
        s.protect = coin();
        s.raze = coin();
        s.oppRegent = coin();
        s.youRegent = coin();
        s.oppRelation = below(5) - 1;
        s.youRelation = below(5) - 1;
        return s;
    }

    std::string decimal()
    {
        std::string text = coin() ? "-" : "";
        if (coin()) {
            // A figure typed into the calculator.
            text += std::to_string(below(1000));
            if (coin())
                text += '.' + std::to_string(below(1000));
            return text;
        }
        const int digits = 1 + below(40);
        const int point = below(digits + 1);
        for (int i = 0; i < digits; ++i) {
            if (i == point)
                text += '.';
            text += char('0' + below(10));
        }
        if (point == digits && coin())
            text += '.';
        const int exponent = below(3) == 0 ? below(9901) - 4960 : below(81) - 40;
        if (coin() || exponent < -30 || exponent > 30)
            text += (coin() ? "e" : "E") + std::to_string(exponent);
        return text;
    }

private:
    std::mt19937_64 m_random;
};

long long fromEnvironment(const char *name, long long fallback)
{
    const char *text = std::getenv(name);
    return text && *text ? std::atoll(text) : fallback;
}

class ExtendedAgainstX87 : public ::testing::Test {
protected:
    // The reference computes at the unit's full precision, whatever the
    // test was started with.
    test::X87PrecisionScope m_precision{test::X87Precision::Extended};
    Mismatches m_mismatches;

    void expectNone()
    {
        EXPECT_EQ(m_mismatches.count(), 0) << "first mismatches:\n" << m_mismatches.first();
    }
};

// ---------------------------------------------------------------------------
// The hard cases.

TEST_F(ExtendedAgainstX87, TiesAtTheSixtyFourthBitGoToEven)
{
    const long double top = fromBits(~std::uint64_t(0), 0x403e);   // 2^64 - 1
    const long double odd = fromBits(0x8000000000000001, 0x403e);   // 2^63 + 1
    const long double even = fromBits(0x8000000000000002, 0x403e);  // 2^63 + 2
    const long double tiny = fromBits(1, 0);                        // the smallest subnormal
    const long double subnormal3 = fromBits(3, 0);
    const long double largestSubnormal = fromBits(0x7fffffffffffffff, 0);
    const long double smallestNormal = fromBits(0x8000000000000000, 1);
    const long double largest = fromBits(~std::uint64_t(0), 0x7ffe);
    const long double oneAndUlp = fromBits(0x8000000000000001, 0x3fff);
    const long double pairs[][2] = {
        {top, 0.5L},
        {odd, 0.5L},
        {odd, -0.5L},
        {even, 0.5L},
        {odd, 1.5L},
        {1.0L, std::ldexp(1.0L, -64)},
        {1.0L, 3 * std::ldexp(1.0L, -64)},
        {oneAndUlp, oneAndUlp},
        {oneAndUlp, 0.5L},
        {tiny, 0.5L},
        {subnormal3, 0.5L},
        {largestSubnormal, tiny},
        {smallestNormal, 0.5L},
        {smallestNormal, fromBits(0xffffffffffffffff, 0x3ffe)},
        {smallestNormal, -tiny},
        {largest, 2.0L},
        {largest, largest},
        {largest, fromBits(0x8000000000000001, 0x3fff)},
        {largest, -largest},
        {1.0L, 3.0L},
        {2.0L, 3.0L},
        {10.0L, 3.0L},
        {0.0L, 0.0L},
        {1.0L, 0.0L},
        {-1.0L, 0.0L},
        {-0.0L, 0.0L},
        {0.0L, -0.0L},
        {std::numeric_limits<long double>::infinity(), 0.0L},
        {std::numeric_limits<long double>::infinity(), -std::numeric_limits<long double>::infinity()},
        {std::numeric_limits<long double>::quiet_NaN(), 1.0L},
    };
    for (const auto &p : pairs) {
        checkOperations(opaque(p[0]), opaque(p[1]), m_mismatches, true);
        checkOperations(opaque(p[1]), opaque(p[0]), m_mismatches, true);
    }
    expectNone();
    // A look at the two ties themselves, that they are ties to even.
    EXPECT_EQ(portable(odd) + Extended(0.5), portable(even));
    EXPECT_EQ(portable(even) + Extended(0.5), portable(even));
    EXPECT_EQ(portable(tiny) * Extended(0.5), Extended(0.0));
}

TEST_F(ExtendedAgainstX87, ResultsNextToTheThirtyTwoBitLimits)
{
    const long double limits[] = {
        2147483647.0L,        2147483648.0L,         std::nextafter(2147483648.0L, 0.0L),
        -2147483648.0L,       -2147483649.0L,        std::nextafter(-2147483649.0L, 0.0L),
        2147483647.5L,        -2147483648.5L,        9223372036854775807.0L,
        -9223372036854775808.0L, std::nextafter(9223372036854775808.0L, 0.0L), 9223372036854775808.0L,
    };
    for (long double value : limits)
        checkOperations(opaque(value), opaque(1.1L), m_mismatches);
    // Defences whose products and protections cross 2^31.
    Switches bare;
    bare.random = bare.protect = false;
    Switches all;
    all.oppRegent = true;
    all.oppRelation = Peace;
    for (qint32 base : {2147483647, 2147483646, 1952257861, 1952257862, -2147483647 - 1, 1672000000, 1290000000}) {
        for (const Switches &sw : {bare, all, Switches{}}) {
            checkDefence(base, 10.0f, 10.0f, sw, m_mismatches);
            checkDefence(base, 0.0f, 0.0f, sw, m_mismatches);
            checkDefence(base, -10.0f, 0.0f, sw, m_mismatches);
        }
    }
    expectNone();
    EXPECT_EQ(applyProtection(1952257861), 2147483647);
    EXPECT_THROW(applyProtection(1952257862), MathError);
}

// The Calculator's worked examples: the unit's figure, and the one the
// program has always shown.
TEST_F(ExtendedAgainstX87, WorkedExamples)
{
    Switches initial;
    Switches bare;
    bare.random = bare.protect = false;
    const auto with = [&](const std::function<void(Switches &)> &change) {
        Switches s = bare;
        change(s);
        return s;
    };
    const struct {
        qint32 base;
        float g;
        float s;
        Switches switches;
        qint32 expected;
    } examples[] = {
        {20, 10, 10, initial, 24},
        {10, 10, 10, initial, 12},
        {2900, 10, 10, initial, 3667},
        {0, 10, 10, initial, 0},
        {100, 10, 0, bare, 129},
        {100, 50, 0, bare, 129},
        {100, -10, 0, bare, 69},
        {1000, 0, 10, bare, 769},
        {100, 0, 0, with([](Switches &s) { s.oppRelation = Peace; }), 120},
        {100, 0, 0, with([](Switches &s) { s.oppRelation = Unfriendly; }), 110},
        {100, 0, 0, with([](Switches &s) { s.oppRelation = AtWar; }), 100},
        {100, 0, 0, with([](Switches &s) { s.oppRegent = true; }), 110},
        {100, 0, 0, with([](Switches &s) { s.youRegent = true; }), 90},
        {100, 0, 0, with([](Switches &s) { s.youRelation = AtWar; }), 90},
        {100, 0, 0, with([](Switches &s) { s.raze = true; }), 86},
        {109, 0, 0,
         with([](Switches &s) {
             s.oppRelation = Unfriendly;
             s.oppRegent = s.youRegent = true;
             s.youRelation = AtWar;
         }),
         109},
        {-5, 10, 10, with([](Switches &s) { s.random = true; }), -5},
        {1000, 2.5f, 0, bare, 1075},
    };
    for (const auto &e : examples) {
        SCOPED_TRACE(describe(e.base, e.g, e.s, e.switches));
        checkDefence(e.base, e.g, e.s, e.switches, m_mismatches);
        EXPECT_EQ(totalDefence(e.base, e.g, e.s, e.switches), e.expected);
    }
    // The kingdom pages' averages of the tests' kingdoms.
    checkKingdom(3000000.0f, 30000.0f, 3, 0, m_mismatches);
    checkKingdom(2550001.0f, 10001.0f, 3, 1, m_mismatches);
    checkKingdom(0.0f, 0.0f, 2, 2, m_mismatches);
    checkKingdom(1e20f, 3.0f, 25, 0, m_mismatches);
    expectNone();
}

TEST_F(ExtendedAgainstX87, DecimalsReadAsTheCLibraryReadsThem)
{
    const char *texts[] = {
        "0.1", "12.5", "1e-5", "1e-4930", "1e-4940", "1.0000000596046447753906250000001",
        "1234567890123456789012345678901234567890", "0.1234567890123456789012345678901234567890",
        "10", "2.5", "-0", "0", "000000000000000000000000000000000000000012.5",
        "1.18973149535723176502e4932", "1.18973149535723176508e4932", "1.2e4932",
        "3.36210314311209350626e-4932", "3.3621031431120935062e-4932", "3.362103143112093506e-4932",
        "3.6451995318824746025e-4951", "1e-4951", "1e99999", "1e-99999", "1e000000000000000000000000000001",
        "18446744073709551615", "18446744073709551616.5", "9223372036854775808", "0.3e28", "3e-28",
        "123456789012345678e9", "1e27", "1e28", "1e-27", "1e-28",
    };
    for (const char *text : texts)
        checkDecimal(text, m_mismatches);
    expectNone();
}

// ---------------------------------------------------------------------------
// The random sample.

TEST_F(ExtendedAgainstX87, RandomSample)
{
    const long long cases = fromEnvironment("KITWORK_X87_CASES", 100000);
    const auto seed = static_cast<std::uint64_t>(fromEnvironment("KITWORK_X87_SEED", 20260117));
    Values values(seed);
    const auto start = std::chrono::steady_clock::now();
    const long long report = std::max(cases / 10, 1LL);
    for (long long n = 0; n < cases; ++n) {
        // Half of them random encodings across the whole range, half the
        // values the program meets.
        if (n % 2 == 0) {
            const long double a = values.pattern();
            checkOperations(a, values.coin() ? values.pattern() : values.patternNear(a), m_mismatches);
            float f = 0;
            double d = 0;
            const std::uint64_t bits = values.bits();
            std::memcpy(&f, &bits, sizeof f);
            std::memcpy(&d, &bits, sizeof d);
            checkConversions(qint32(values.bits()), qint64(values.bits()), f, d, m_mismatches);
        } else {
            checkOperations(values.programValue(), values.programValue(), m_mismatches);
            checkConversions(values.count(), qint64(values.count()) * values.count(), values.percent(),
                             double(values.programValue()), m_mismatches);
            checkDefence(values.count(), values.percent(), values.percent(), values.switches(), m_mismatches);
            const qint32 provinces = 1 + values.below(25);
            checkKingdom(float(values.below(1 << 30)), float(values.below(1 << 22)), provinces,
                         values.below(provinces + 1), m_mismatches);
        }
        checkDecimal(values.decimal(), m_mismatches);
        if (cases >= 10000000 && (n + 1) % report == 0) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::cerr << (n + 1) << " cases, " << m_mismatches.count() << " mismatches, " << seconds << " s"
                      << std::endl;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("cases", std::to_string(cases));
    std::cout << cases << " random cases (seed " << seed << "), " << m_mismatches.count() << " mismatches, "
              << seconds << " s" << std::endl;
    expectNone();
}

} // namespace
} // namespace kitwork
