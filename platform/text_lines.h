// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace kitwork {

// Character n of a line, counted from 1; outside the line it throws RangeError.
QChar charAt(QStringView line, int n);

// Line access to a memo or buffer, lines counted from 0. The rules are the
// ones users' pastes were always read by, so every reader and writer of
// pasted text goes through this interface:
//  - a line past the last one reads as the empty text;
//  - replacing a line that does not exist does nothing;
//  - removing a line takes its line break with it, but the last line is only
//    emptied (a text always has at least one line).
class TextLines {
public:
    virtual ~TextLines() = default;
    virtual int count() const = 0;
    virtual QString line(int n) const = 0;
    virtual void replace(int n, const QString &text) = 0;
    virtual void remove(int n) = 0;
};

// Splits a text into lines at "\r\n", "\n", "\r", the paragraph separator and
// the two frame marks U+FDD0 and U+FDD1: the breaks a text edit turns into
// lines. The empty text is one empty line.
QStringList splitLines(QStringView text);

// TextLines over an in-memory list: the test double of a memo, and the buffer
// of the core functions that build text.
class StringLines final : public TextLines {
public:
    StringLines();
    explicit StringLines(QStringView text);
    explicit StringLines(QStringList lines);

    int count() const override;
    QString line(int n) const override;
    void replace(int n, const QString &text) override;
    void remove(int n) override;

    const QStringList &lines() const { return m_lines; }
    QString text() const;

private:
    QStringList m_lines;
};

} // namespace kitwork
