// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The program's start: an error of its own is shown and reported as a
// failure; anything else is not its to show.

#include "app/application.h"
#include "gui/gui_test_support.h"
#include "platform/errors.h"

#include <cstdlib>
#include <stdexcept>

namespace kitwork::test {
namespace {

TEST(ProgramStart, OwnErrorIsShownAndEndsWithFailure)
{
    int status = EXIT_SUCCESS;
    EXPECT_TRUE(raisesErrorBox([&] { status = showingStartErrors([] { throw RangeError(); }); },
                               QStringLiteral("Range check error.")));
    EXPECT_EQ(status, EXIT_FAILURE);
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
    EXPECT_EQ(showingStartErrors([&] { ran = true; }), EXIT_SUCCESS);
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace kitwork::test
