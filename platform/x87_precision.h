// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

namespace kitwork {

// The calculator's and the kingdom's figures are defined by x87 arithmetic
// whose significand is 64 bits wide. How wide the unit rounds is a per-thread
// setting: Linux starts every thread at 64 bits, Windows at 53, and a system
// DLL loaded into the process may leave it at 53 or even 24. So whatever the
// caller left, every such computation runs inside an ExtendedPrecision scope.

// The x87 unit's precision control, by the width of the significand it
// rounds every result to.
enum class X87Precision { Single = 24, Double = 53, Extended = 64 };

X87Precision x87Precision();
void setX87Precision(X87Precision precision);

// Sets 64-bit precision for the scope's lifetime and gives the caller back
// its own setting afterwards, also when an error leaves the scope.
class ExtendedPrecision {
public:
    ExtendedPrecision();
    ~ExtendedPrecision();
    ExtendedPrecision(const ExtendedPrecision &) = delete;
    ExtendedPrecision &operator=(const ExtendedPrecision &) = delete;

private:
    X87Precision m_saved;
};

} // namespace kitwork
