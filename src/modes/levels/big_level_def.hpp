#pragma once
// The four time-mode and four challenge-mode levels as rows of data on the adventure's shop-bar
// chains and waves: level k of either mode follows the adventure level 5k that opens it, its
// waves are that level's, and its chain is that level's with the mode's own last reveal (the
// random pet in the time mode, the challenge's own egg price).
#include "foundation/game_types.hpp"
#include "modes/levels/level_row.hpp"

struct BigLevelDef : LevelRow {
  GameMode mode = GameMode::Timekeeping;
  int number = 1;  // 1 .. 4: "SJianModeLevel<n>" or "TZhanMDLevel<n>"
  int seconds = 300;  // the time mode's countdown from a fresh tank

  // The row of that mode's level n; none for another mode or n outside 1 .. 4.
  static const BigLevelDef* For(GameMode mode, int n);
};
