// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// Arbitrary text through the number conversions and the calculator: every
// input must end in a value or one of the program's own errors.
//
// Input: byte 0 holds the switches and the decimal separator, byte 1 the two
// races and byte 2 the two relation indexes (low and high nibble each, taken
// so that invalid indexes show up too), then UTF-8 fields separated by line
// feeds: soldiers, defensive, elite, guard stations, strongholds, own elite,
// own offensive, own soldiers.
#include "calc/calculation.h"
#include "platform/errors.h"
#include "platform/numbers.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace kitwork;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void convertOne(const QString &text)
{
    qint32 value = 0;
    const bool isInt = tryStrToInt(text, value);
    try {
        const qint32 converted = strToInt(text);
        check(isInt && converted == value);
        check(strToInt(QString::number(converted)) == converted);
    } catch (const ConvertError &) {
        check(!isInt);
    }
    // A strict integer is also a leading number of the same value.
    const qint64 leading = readLeadingNumber(text);
    check(!isInt || leading == value);

    for (QChar separator : {QChar(u'.'), QChar(u',')}) {
        try {
            const Extended real = strToReal(text, separator);
            check(!real.isNan() && !real.isInf());
            check(!formatGeneral(real, separator).isEmpty());
        } catch (const ConvertError &) {
        }
    }
}

Switches switchesFrom(std::uint8_t bits, std::uint8_t relations)
{
    Switches s;
    s.random = bits & 0x01;
    s.protect = bits & 0x02;
    s.raze = bits & 0x04;
    s.oppRegent = bits & 0x08;
    s.youRegent = bits & 0x10;
    s.oppRelation = (relations & 0x07) - 1;
    s.youRelation = (relations >> 4 & 0x07) - 1;
    return s;
}

void calculate(const std::uint8_t *header, const QStringList &fields)
{
    const auto field = [&](int i) { return i < fields.size() ? fields[i] : QString(); };
    DefenceInput in;
    in.oppRace = header[1] & 0x07;
    in.soldiers = countOrZero(field(0));
    in.defensive = countOrZero(field(1));
    in.elite = countOrZero(field(2));
    in.guardPercent = field(3);
    in.strongholdPercent = field(4);
    in.switches = switchesFrom(header[0], header[2]);
    const int youRace = header[1] >> 4 & 0x07;
    const QChar separator = header[0] & 0x80 ? u',' : u'.';
    try {
        const std::optional<qint32> defence = calculateDefence(in, separator);
        if (defence)
            tellFigures(*defence, youRace);
    } catch (const KitError &) {
    }
    try {
        ownPoints(OwnArmy{field(5), field(6), field(7)}, youRace);
    } catch (const KitError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    constexpr std::size_t headerSize = 3;
    if (size < headerSize || size > 4096)
        return 0;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data + headerSize), qsizetype(size - headerSize));
    const QStringList fields = text.split(u'\n');
    for (const QString &f : fields)
        convertOne(f);
    calculate(data, fields);
    return 0;
}
