// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

namespace kitwork {

// What the province box shows while no province is chosen: at start and
// after every conversion.
inline constexpr const char *provincesPrompt = "Provinces";

} // namespace kitwork
