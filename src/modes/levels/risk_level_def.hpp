#pragma once
// One adventure level as data: its type, the pet it hatches in the first run, its caption, the
// time levels its completion opens, its shop-bar chain, its waves, its first-wave dialog and
// which first-run tips it gives. The twenty rows drive the one level class RiskLV.
#include <string>

#include "foundation/game_types.hpp"
#include "modes/levels/level_row.hpp"

struct RiskLevelDef : LevelRow {
  // First-run tips beyond the data: the welcome prompts of the first two levels and the hints
  // of the first one.
  enum class Tips { None, Level1, Level2 };

  int number = 1;  // 1 .. 20, the scene "RiskLV<number>"
  AnimailType fuHuaAnimal = AnimailType::WoLiu;
  std::string caption;          // stored reversed, shown through HandleString
  int opensTimeLevels = 0;      // completion opens time-mode levels 1 .. this
  std::string dialogTitle;      // first-wave dialog, stored reversed; empty: none
  std::string dialogDetail;
  Tips tips = Tips::None;

  bool HasFirstWaveDialog() const { return !dialogTitle.empty(); }

  // The row of "RiskLV<n>"; none outside 1 .. 20.
  static const RiskLevelDef* ForLevel(int n);
};
