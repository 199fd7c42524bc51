// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include "calc/defence_math.h"

namespace kitwork::test {

// The defence product's chain of factors, step by step in the number type
// asked for: the tests' own reference, written apart from the code under
// test so that it can be compared with it.
template <typename Number> Number defenceChain(Number x, const Factors &factors)
{
    x *= factors.guard;
    x *= factors.random;
    x *= factors.strongholds;
    x *= factors.oppRelation;
    x *= factors.oppRegent;
    x /= factors.youRegent;
    x /= factors.youRelation;
    x /= factors.raze;
    return x;
}

} // namespace kitwork::test
