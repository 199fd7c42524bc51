// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "app/access/accessible_args.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kitwork::assistive {

int position(int offset, int count)
{
    return std::clamp(offset, 0, std::max(count, 0));
}

std::optional<Span> span(int start, int end, int count)
{
    if (start > end)
        return std::nullopt;
    return Span{position(start, count), position(end, count)};
}

std::optional<int> index(int at, int count)
{
    if (at < 0 || at >= count)
        return std::nullopt;
    return at;
}

std::optional<int> wholeNumber(const QVariant &value, int minimum, int maximum)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number))
        return std::nullopt;
    maximum = std::max(minimum, maximum);
    // Held to the range as a double first: a huge number converted to int
    // has no defined value.
    return int(std::lround(std::clamp(number, double(minimum), double(maximum))));
}

namespace {

// Where the pieces of the text start, from 0 to its end, each once.
std::vector<int> pieceStarts(const QString &text, QAccessible::TextBoundaryType boundary)
{
    const int count = int(text.size());
    std::vector<int> starts{0};
    const auto add = [&](int at) {
        if (at > starts.back() && at < count)
            starts.push_back(at);
    };
    switch (boundary) {
    case QAccessible::NoBoundary:
        break;
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        for (int at = 0; at < count; ++at)
            if (text.at(at) == u'\n')
                add(at + 1);
        break;
    default: {
        const auto type = boundary == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                          : boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                  : QTextBoundaryFinder::Sentence;
        QTextBoundaryFinder finder(type, text);
        // Each step moves on, so the walk ends after at most count steps
        // even should the finder not.
        for (int steps = 0, at = 0; steps <= count && (at = int(finder.toNextBoundary())) > 0; ++steps) {
            if (type != QTextBoundaryFinder::Word ||
                (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
                add(at);
        }
    }
    }
    starts.push_back(count);
    return starts;
}

} // namespace

QString textPiece(const QString &text, Piece which, int offset, QAccessible::TextBoundaryType boundary,
                  int *startOffset, int *endOffset)
{
    const int count = int(text.size());
    *startOffset = *endOffset = -1;
    if (offset == -1)
        offset = count;
    if (offset < 0 || offset > count || count == 0)
        return QString();
    const std::vector<int> starts = pieceStarts(text, boundary);
    // The piece holding the offset; at the very end, the last one.
    const auto after = std::upper_bound(starts.begin(), starts.end() - 1, std::min(offset, count - 1));
    auto piece = int(after - starts.begin()) - 1;
    piece += which == Piece::Before ? -1 : which == Piece::After ? 1 : 0;
    if (piece < 0 || piece + 1 >= int(starts.size()))
        return QString();
    *startOffset = starts[std::size_t(piece)];
    *endOffset = starts[std::size_t(piece) + 1];
    return text.mid(*startOffset, *endOffset - *startOffset);
}

} // namespace kitwork::assistive
