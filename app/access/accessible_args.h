// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// What an assistive tool passes us is held to the control's bounds here. It
// is another process on the user's accessibility bus and may ask anything:
// a character before the text, a span that runs backwards or past the end, a
// value that is no number. Each of our interfaces takes its arguments
// through these, at one place, before Qt sees them.

#include <QAccessible>
#include <QString>
#include <QVariant>

#include <optional>

namespace kitwork::assistive {

// A position between the characters of a text of `count` characters, from 0
// (before the first) to count (after the last); outside that, the nearer end.
int position(int offset, int count);

// A span of positions, both ends held to the text. None when it runs
// backwards: an edit of it would be a guess.
struct Span {
    int start;
    int end;
    int length() const { return end - start; }
};
std::optional<Span> span(int start, int end, int count);

// The index of an item among `count` items, or none.
std::optional<int> index(int at, int count);

// A whole number in minimum..maximum from a value an assistive tool sets:
// the nearest one for a number outside, none for what is no finite number.
std::optional<int> wholeNumber(const QVariant &value, int minimum, int maximum);

// The character, word, sentence or line of the text at the offset, or the
// one before or after it, for a reader that moves by them. A word runs from
// its start to the next word's, as AT-SPI's readers ask; a line ends after
// its break. The offset is held to the text, -1 being its end. Qt's own
// search for these never ends for the word at the end of a text, and a
// reader asks for just that with the caret after the last word.
enum class Piece { Before, At, After };
QString textPiece(const QString &text, Piece which, int offset, QAccessible::TextBoundaryType boundary,
                  int *startOffset, int *endOffset);

} // namespace kitwork::assistive
