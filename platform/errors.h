// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include <QString>

#include <exception>
#include <string>

namespace kitwork {

// Every failure the program reports to the user is one of these. The message
// is the exact text the user sees (the error display may add a full stop).
class KitError : public std::exception {
public:
    explicit KitError(QString message);
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    std::string m_utf8;
};

// A character read outside its line.
class RangeError : public KitError {
public:
    RangeError();
};

// A text that is not a number of the required kind.
class ConvertError : public KitError {
public:
    using KitError::KitError;
};

// Floating-point and integer arithmetic faults; never special values.
class MathError : public KitError {
public:
    using KitError::KitError;
};

namespace msg {
inline constexpr const char *rangeCheck = "Range check error";
inline constexpr const char *floatDivByZero = "Floating point division by zero";
inline constexpr const char *floatInvalid = "Invalid floating point operation";
inline constexpr const char *floatOverflow = "Floating point overflow";
inline constexpr const char *intDivByZero = "Division by zero";
inline constexpr const char *intOverflow = "Integer overflow";
} // namespace msg

// "'%s' is not a valid integer value"
ConvertError invalidInteger(const QString &text);

} // namespace kitwork
