// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include <exception>

namespace kitwork {

// The one way a page keeps what was done before an error. Its core writes
// every finding into a record the handler hands it (the program-wide record,
// or one of the page's own) as soon as it has it, and throws at the first
// fault. The handler then shows the record on the controls whether the core
// finished or not, and the error goes on to the handler guard: the screen
// shows what was found up to the fault, and nothing is undone. Should showing
// fail as well, the core's error is the one reported, since it came first
// and explains the rest.
template <typename Core, typename Show> void runThenShow(Core &&core, Show &&show)
{
    try {
        core();
    } catch (...) {
        const std::exception_ptr first = std::current_exception();
        try {
            show();
        } catch (...) {
        }
        std::rethrow_exception(first);
    }
    show();
}

} // namespace kitwork
