// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The program's start: an error of its own is shown, and the program still
// ends with status 0, as it always has; anything else is not its to show.

#include "app/application.h"
#include "gui/gui_test_support.h"
#include "platform/errors.h"

#include <stdexcept>

namespace kitwork::test {
namespace {

TEST(ProgramStart, OwnErrorIsShownAndStillEndsWithZero)
{
    int status = -1;
    EXPECT_TRUE(raisesErrorBox([&] { status = showingStartErrors([] { throw RangeError(); }); },
                               QStringLiteral("Range check error.")));
    EXPECT_EQ(status, 0);
}

TEST(ProgramStart, OtherErrorsPassOnUnshown)
{
    const auto boxes = expectBoxes([] {
        EXPECT_THROW(showingStartErrors([] { throw std::runtime_error("not ours"); }), std::runtime_error);
    });
    EXPECT_TRUE(boxes.empty());
}

TEST(ProgramStart, RunToItsEndIsSuccess)
{
    bool ran = false;
    EXPECT_EQ(showingStartErrors([&] { ran = true; }), 0);
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace kitwork::test
