// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// The checks of extended_x87_test, each comparing the program with the x87
// unit on one case and counting what differs: the operations and
// conversions of a pair of values, a decimal read, a defence, a kingdom's
// averages. x86 only.

#include "calc/defence_math.h"
#include "kingdom/kingdom_display.h"
#include "kingdom/kingdom_table.h"
#include "platform/checked_math.h"
#include "platform/errors.h"
#include "platform/numbers.h"

#include "extended_printer.h"
#include "x87_reference.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace kitwork::test {

// Runs each case twice, once through the program's portable arithmetic and once through the long
// double code in the reference namespace, and records a line of text where the two differ. A
// caller passes one Mismatches through many checks and reads its count and first messages at the
// end, so nothing here stops at a difference. Figures are compared bit for bit and refusals by
// their error message, so a case where both sides raise the same error agrees. Several checks
// return early once a difference makes the later comparisons pointless.
class Mismatches {
public:
    void add(const std::string &what)
    {
        // The count rises on every call, but only the first 20 messages are kept: the 21st call
        // finds 20 here and adds no text. This bounds the report when a fault shows up in a long
        // random run.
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
inline void checkOperations(long double a, long double b, Mismatches &mismatches, bool allDigits = false)
{
    // The bits are copied across, not converted, so both sides start from the same number and a
    // difference can only come from the operation.
    const Extended x = portable(a);
    const Extended y = portable(b);
    // A lambda, so the two values are formatted only when a check fails.
    const auto pair = [&] { return " of " + show(a) + " and " + show(b); };
    // The unit's operands pass through opaque() so that the division or sum is done by the unit at
    // run time and not folded by the compiler.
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
    // With a NaN on either side, != must be true and the other five false, which is why all six
    // are checked and none is derived from another.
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
    if (!sameDouble(toDouble(x), static_cast<double>(opaque(a))))
        mismatches.add("to double of " + show(a));
    if (!same(x.trunc(), std::trunc(opaque(a))))
        mismatches.add("trunc of " + show(a) + ": " + show(x.trunc()));
    // An Outcome holds the figure or the error text, so refusals are compared too. The reference
    // refuses 2^63 and any NaN here.
    const Outcome<qint64> whole64 = outcomeOf<qint64>([&] { return truncToInt64(x); });
    if (!(whole64 == outcomeOf<qint64>([&] { return reference::truncToInt64(a); })))
        mismatches.add("truncToInt64 of " + show(a) + ": " + show(whole64));
    // The 32-bit limits apply to the truncated value: the reference accepts -2147483648.5 and
    // gives -2147483648, but refuses -2147483649.
    const Outcome<qint32> whole32 = outcomeOf<qint32>([&] { return truncToInt32(x); });
    if (!(whole32 == outcomeOf<qint32>([&] { return reference::truncToInt32(a); })))
        mismatches.add("truncToInt32 of " + show(a) + ": " + show(whole32));
    const Outcome<float> single = outcomeOf<float>([&] { return toSingle(x); });
    if (!(single == outcomeOf<float>([&] { return reference::toSingle(a); })))
        mismatches.add("toSingle of " + show(a) + ": " + show(single));
    const Outcome<Extended> quotient = outcomeOf<Extended>([&] { return checkedDivide(x, y); });
    const Outcome<long double> unitQuotient =
        outcomeOf<long double>([&] { return reference::checkedDivide(a, b); });
    // The two outcomes hold different types, so they are compared by hand. Errors come first: once
    // they match, a quotient on one side implies one on the other, provided every error raised has
    // a non-empty message.
    if (quotient.error != unitQuotient.error ||
        (quotient.value && !same(*quotient.value, *unitQuotient.value)))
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
        // Reached only for finite values that pass the size limit above, so a check meant for
        // every value must go before that return.
        const std::string digits = truncatedText(x).toStdString();
        if (digits != reference::truncatedText(a))
            mismatches.add("truncatedText of " + show(a) + ": \"" + digits + '"');
    }
}

inline void checkConversions(qint32 i, qint64 j, float f, double d, Mismatches &mismatches)
{
    // Every value of these four types fits the 64-bit significand and the exponent range of a long
    // double, so the conversions are exact and no rounding can excuse a difference.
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
inline void checkDecimal(const std::string &text, Mismatches &mismatches)
{
    const std::optional<long double> unit = reference::readDecimal(text);
    std::optional<Extended> mine;
    try {
        mine = strToReal(QString::fromStdString(text), u'.');
    } catch (const ConvertError &) {
    }
    // Past this test and the next one both sides hold a value, which the dereferences below depend
    // on.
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
    // A text can read well and still not fit a float: "1e39" is a valid extended number but
    // exceeds the float range, so both sides must then raise the same error.
    const Outcome<float> percent = outcomeOf<float>([&] { return toSingle(*mine); });
    if (!(percent == outcomeOf<float>([&] { return reference::toSingle(*unit); })))
        mismatches.add("percentage \"" + text + "\": " + show(percent));
}

inline std::string describe(qint32 base, float g, float s, const Switches &sw)
{
    // Nine significant digits identify a float exactly, so a reported case can be reproduced from
    // its message.
    char text[200];
    std::snprintf(text, sizeof text,
                  "base %d, g %.9g, s %.9g, random %d protect %d raze %d regents %d/%d relations %d/%d", base,
                  double(g), double(s), sw.random, sw.protect, sw.raze, sw.oppRegent, sw.youRegent,
                  sw.oppRelation, sw.youRelation);
    return text;
}

inline void checkDefence(qint32 base, float g, float s, const Switches &sw, Mismatches &mismatches)
{
    const Outcome<qint32> mine = outcomeOf<qint32>([&] { return totalDefence(base, g, s, sw); });
    const Outcome<qint32> unit = outcomeOf<qint32>([&] { return reference::totalDefence(base, g, s, sw); });
    if (!(mine == unit)) {
        mismatches.add("defence of " + describe(base, g, s, sw) + ": " + show(mine) + ", the unit " +
                       show(unit));
        return;
    }
    // The product itself, bit for bit, whenever its factors exist.
    Factors f;
    // Both sides have already agreed on the outcome, so an error here leaves no product to
    // compare.
    try {
        f = factorsFor(g, s, sw);
    } catch (const KitError &) {
        return;
    }
    // Both products use the program's factors, so only the multiplication chain is tested. It
    // catches what truncation hides: 1150.2 and 1150.3 both give a defence of 1150.
    const Extended product = defenceProduct(base, f);
    const long double unitProduct = reference::defenceProduct(base, f);
    if (!same(product, unitProduct))
        mismatches.add("product of " + describe(base, g, s, sw) + ": " + show(product) + ", the unit " +
                       show(unitProduct));
}

// The "Entire Kingdom" box's truncated figures for given totals.
inline void checkKingdom(float totalNW, float totalAcres, qint32 provinces, qint32 dead,
                         Mismatches &mismatches)
{
    KingdomTable table;
    table.clear();
    table.NrProv = provinces;
    table.NrDead = dead;
    table.ProvNW[0] = totalNW;
    table.ProvAcres[0] = totalAcres;
    const Outcome<float> perAcre =
        outcomeOf<float>([&] { return toSingle(checkedDivide(totalNW, totalAcres)); });
    const Outcome<float> unitPerAcre =
        outcomeOf<float>([&] { return reference::toSingle(reference::checkedDivide(totalNW, totalAcres)); });
    char what[120];
    std::snprintf(what, sizeof what, "kingdom of networth %.9g, acres %.9g, %d provinces, %d dead",
                  double(totalNW), double(totalAcres), provinces, dead);
    if (!(perAcre == unitPerAcre)) {
        mismatches.add(std::string(what) + ": networth per acre " + show(perAcre));
        return;
    }
    // Zero stands in when both sides refused the division, as with a networth of 1000 over 0
    // acres.
    table.ProvNWperAcre[0] = perAcre.value.value_or(0.0f);
    std::optional<KingdomCaptions> captions;
    std::string error;
    try {
        captions = kingdomCaptions(table);
    } catch (const KitError &e) {
        error = e.message().toStdString();
    }
    // The subtraction is done in 32-bit integers, then widened: 25 provinces with 3 dead leave 22.
    // All dead leaves 0, and the divisions below raise an error.
    const long double living = provinces - dead;
    std::string unitError;
    std::string unitNW;
    std::string unitAcres;
    try {
        // Networth is divided before acres, and the first error is the one kept. With none living,
        // a networth of 0 gives the invalid-operation message even if the acres alone would give
        // division by zero.
        unitNW = reference::truncatedText(reference::checkedDivide(totalNW, living));
        unitAcres = reference::truncatedText(reference::checkedDivide(totalAcres, living));
    } catch (const KitError &e) {
        unitError = e.message().toStdString();
    }
    if (error != unitError) {
        mismatches.add(std::string(what) + ": error \"" + error + "\", the unit \"" + unitError + '"');
    } else if (captions) {
        // The averages are cut, not rounded: 1234567 over 22 provinces is 56116.68 and must read
        // "56116". The total networth is instead printed with up to 15 significant digits.
        if (captions->averageNW.toStdString() != unitNW ||
            captions->averageAcres.toStdString() != unitAcres ||
            captions->nwPerAcre.toStdString() != reference::truncatedText(table.ProvNWperAcre[0]) ||
            captions->totalNW.toStdString() != reference::formatGeneral(totalNW))
            mismatches.add(std::string(what) + ": " + captions->averageNW.toStdString() + ", " +
                           captions->averageAcres.toStdString() + ", the unit " + unitNW + ", " + unitAcres);
    }
}

} // namespace kitwork::test
