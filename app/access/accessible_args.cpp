// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "app/access/accessible_args.h"

#include <algorithm>
#include <cmath>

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

} // namespace kitwork::assistive
