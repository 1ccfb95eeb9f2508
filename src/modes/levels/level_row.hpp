#pragma once
// What every level row carries, whatever its mode: the level type, the shop-bar chain and the
// waves. The adventure's rows and the time and challenge rows add their own fields on top.
#include "foundation/game_types.hpp"
#include "modes/levels/alien_wave_def.hpp"
#include "modes/levels/level_unlock_chain.hpp"

struct LevelRow {
  LevelType levelType = LevelType::LV1;
  LevelUnlockChain chain;
  AlienWaveDef waves;
};
