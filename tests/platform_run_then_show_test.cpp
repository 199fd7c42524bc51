// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// A page's core and its show step: the record is shown whether the core
// finished or not, and the core's error is the one that goes on.

#include "platform/run_then_show.h"

#include "platform/errors.h"

#include "expect_error.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace kitwork {
namespace {

TEST(RunThenShow, ShowsOnceWhetherTheCoreFinishesOrThrows)
{
    std::string steps;
    runThenShow([&] { steps += "core "; }, [&] { steps += "show"; });
    EXPECT_EQ(steps, "core show");

    steps.clear();
    EXPECT_TRUE(test::raises<RangeError>(
        [&] {
            runThenShow(
                [&] {
                    steps += "core ";
                    throw RangeError();
                },
                [&] { steps += "show"; });
        },
        msg::rangeCheck));
    EXPECT_EQ(steps, "core show");
}

TEST(RunThenShow, TheCoresErrorOutlivesOneWhileShowing)
{
    EXPECT_TRUE(test::raises<MathError>(
        [] {
            runThenShow([] { throw MathError(QString::fromLatin1(msg::intOverflow)); },
                        [] { throw std::runtime_error("showing failed too"); });
        },
        msg::intOverflow));
}

TEST(RunThenShow, AnErrorWhileShowingAFinishedRecordGoesOn)
{
    EXPECT_TRUE(
        test::raises<RangeError>([] { runThenShow([] {}, [] { throw RangeError(); }); }, msg::rangeCheck));
}

} // namespace
} // namespace kitwork
