#pragma once
// The adventure levels "RiskLV1" .. "RiskLV20": one class, its behaviour set by the level's row
// (RiskLevelDef): level type, pet, caption, shop-bar chain, waves, first-wave dialog and the
// first-run tips of the first two levels.
#include "modes/adventure/jl_risk_game.hpp"
#include "modes/levels/risk_level_def.hpp"

class RiskLV : public JLRiskGame {
 public:
  explicit RiskLV(const RiskLevelDef& def) : def_(def) { sceneLevelType = def.levelType; }

  const RiskLevelDef& Def() const { return def_; }

  // Set once the level's first-wave dialog was shown in this scene (`isBattleTipShowed` of
  // level 2, `isPangziWarningDisplay` of level 8); never saved.
  bool isFirstWaveDialogShown = false;

  LevelType GetLevelType() const override { return def_.levelType; }
  AnimailType GetThisLevelFuHuaAnimal() const override { return def_.fuHuaAnimal; }
  std::string GetLevelInfoString() override;
  void ShowAlien(bool alienComeOutAtOnce) override;
  void OnGMShiWuTypeDidSucceed() override;
  void OnGMXiaoSRYDidSucceed() override;
  void OnGMFourLeggedFishDidSucceed() override;
  void OnGMTwoTongsFishDidSucceed() override;
  void OnGMBigHeadFishDidSucceed() override;
  void DisplayAllRequiredMenuButtons() override;
  void OnZJFishGrowUpEvent(ZJFishType newtype, platform::Vec2 pos, Direction direction, int leftCountTimer,
                           int generateJingBiTimeCountTmp, platform::Vec2 nextPos, int sortingOrder,
                           int timercounForChildBirth, bool isXNiLevelFish,
                           const XNiPurchasedFishData* xnifishData) override;
  void OnZJFishIsStarveState() override;

  void describe(platform::DumpFields& out) const override;

 protected:
  void on_start() override;
  void OnLevelComplete() override;

 private:
  void AfterPurchase(ShopPurchase purchase);
  void ShowFirstWaveDialog();
  void QueueWelcomePrompts(BottomPromptType first, BottomPromptType second);

  const RiskLevelDef& def_;
};
