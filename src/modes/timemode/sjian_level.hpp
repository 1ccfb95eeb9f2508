#pragma once
// The time levels "SJianModeLevel1" .. "SJianModeLevel4": the time controller driven by the
// level's row (its length, chain and waves).
#include "modes/levels/big_level_def.hpp"
#include "modes/levels/row_level.hpp"
#include "modes/timemode/jl_sjian_game.hpp"

class SJianLevel : public RowLevel<JLSJianGame, BigLevelDef> {
 public:
  using RowLevel<JLSJianGame, BigLevelDef>::RowLevel;
  int GetSJianModeLevelTime() override { return Def().seconds; }
};
