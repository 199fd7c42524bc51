// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

namespace kitwork {

// What the lower half of the Calculator page answers: Tell the units needed
// to beat the defence, or Check the army the player typed in.
enum class CalcMode : int { Check = 1, Tell = 2 };

} // namespace kitwork
