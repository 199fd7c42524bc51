// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include "calc/defence_math.h"
#include "calc/race.h"

namespace kitwork {

// The Calculator page as the window opens it and as Reset returns it: the
// form and Reset both take their values from here. Reset leaves the raze
// attack as it is, so `switches.raze` is the window's start only.
struct CalcPageStart {
    const char *count;   // every army field, the opponent's and the player's
    const char *percent; // guard stations and strongholds
    const char *oppRelationPrompt;
    const char *youRelationPrompt;
    Race race; // both race lists, and so the unit captions
    Switches switches;
};

inline constexpr CalcPageStart calcPageStart{
    "0", "10", "Choose thier relation to you", "Choose your relation to them", Avian, Switches{},
};

// The switch button names the mode its next click turns to.
inline constexpr const char *toCheckModeCaption = "Check mode";
inline constexpr const char *toTellModeCaption = "Tell mode";

} // namespace kitwork
