#pragma once
// The adventure levels "RiskLV1" .. "RiskLV20": one class, its behaviour set by the level's row
// (RiskLevelDef): level type, pet, caption, shop-bar chain, waves, first-wave dialog and the
// first-run tips of the first two levels. The chain and the waves run through the hooks every
// mode's rows share; this class adds what only the adventure has.
#include "modes/adventure/jl_risk_game.hpp"
#include "modes/levels/risk_level_def.hpp"
#include "modes/levels/row_level.hpp"

class RiskLV : public RowLevel<JLRiskGame, RiskLevelDef> {
 public:
  explicit RiskLV(const RiskLevelDef& def) : RowLevel(def) { sceneLevelType = def.levelType; }

  // Set once the level's first-wave dialog was shown in this scene (`isBattleTipShowed` of
  // level 2, `isPangziWarningDisplay` of level 8); never saved.
  bool isFirstWaveDialogShown = false;

  AnimailType GetThisLevelFuHuaAnimal() const override { return Def().fuHuaAnimal; }
  std::string GetLevelInfoString() override;
  void OnGMShiWuTypeDidSucceed() override;
  void OnZJFishGrowUpEvent(ZJFishType newtype, platform::Vec2 pos, Direction direction, int leftCountTimer,
                           int generateJingBiTimeCountTmp, platform::Vec2 nextPos, int sortingOrder,
                           int timercounForChildBirth, bool isXNiLevelFish,
                           const XNiPurchasedFishData* xnifishData) override;
  void OnZJFishIsStarveState() override;

  void describe(platform::DumpFields& out) const override;

 protected:
  void on_start() override;
  void OnLevelComplete() override;
  void OnWaveWarned() override;

 private:
  void QueueWelcomePrompts(BottomPromptType first, BottomPromptType second);
};
