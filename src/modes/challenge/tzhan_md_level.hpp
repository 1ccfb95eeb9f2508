#pragma once
// The challenge levels "TZhanMDLevel1" .. "TZhanMDLevel4": the challenge controller driven by
// the level's row (its chain, with the challenge's own egg price, and its waves).
#include "modes/levels/big_level_def.hpp"
#include "modes/levels/row_level.hpp"
#include "modes/challenge/jl_tzhan_game.hpp"

class TZhanMDLevel : public RowLevel<JLTZhanGame, BigLevelDef> {
 public:
  using RowLevel<JLTZhanGame, BigLevelDef>::RowLevel;
};
