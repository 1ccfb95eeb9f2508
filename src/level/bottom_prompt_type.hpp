#pragma once
// The picture prompts of the strip at the bottom of the level screen; the numbers are the
// catalogue entries' type numbers. The enumeration itself is shared with the shop bar.
#include "foundation/game_types.hpp"

inline constexpr int kBottomPromptTypeCount = 19;
