// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include "platform/extended.h"

#include <QtGlobal>

namespace kitwork {

// Arithmetic whose faults are errors, never infinities, NaNs or wrapped
// integers. Each throws MathError with the message the user sees.

// a / b: "Floating point division by zero" for x / 0, "Invalid floating point
// operation" for 0 / 0, "Floating point overflow" when the quotient is infinite.
Extended checkedDivide(const Extended &a, const Extended &b);

// Rounds to single precision; "Floating point overflow" beyond its range,
// "Invalid floating point operation" for a NaN.
float toSingle(const Extended &value);

// Cuts toward zero; "Invalid floating point operation" for a value beyond the
// 64-bit integer range or a NaN (the processor's own verdict).
qint64 truncToInt64(const Extended &value);

// 32-bit integer arithmetic: "Division by zero" for a zero divisor,
// "Integer overflow" for a result beyond the signed 32-bit range.
qint32 intDivide(qint32 a, qint32 b);
qint32 checkedAdd(qint32 a, qint32 b);
qint32 checkedMultiply(qint32 a, qint32 b);
qint32 narrowToInt32(qint64 value);

} // namespace kitwork
