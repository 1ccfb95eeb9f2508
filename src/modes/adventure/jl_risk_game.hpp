#pragma once
// The controller every adventure level shares. At start it reads the adventure's progress record
// (after the common start-up, never during it); at completion it decides where the adventure
// goes: the hatch scene with the level's pet in the first run, the shell bonus round in the
// second, nothing more on the boss level.
#include "foundation/global.hpp"
#include "level/game_manager.hpp"

class JLRiskGame : public GameManager {
 public:
  // The scene's level when no level row says it.
  LevelType sceneLevelType = LevelType::LV1;

  LevelType GetLevelType() const override { return sceneLevelType; }

  // The level after `running`: LV1 after the boss level. After LV20 comes LVBoss.
  static LevelType GetNextLevelType(LevelType running);
  // The shell bonus round after a level of that type lasts type + 10 s.
  static int GetTheTimeOfBKeBonusRoundByLevelType(LevelType type);

  // Slot 18: the hatch scene with `pet` due.
  void LoadFuHuaAnimalScene(AnimailType theFuHuaAnimalType) override;
  // The second run's way on: the shell bonus round for the completed level.
  void LoadBKeBonusRoundSecne();

  // The adventure's banner sits right of the shop bar's top.
  static constexpr platform::Vec2 kBannerPosition{static_cast<float>(Global::AdmobBannerTopXOffset), 0};

  void describe(platform::DumpFields& out) const override;

 protected:
  // Slot 4: mode, common start-up, then the record, the banner and the top-right layout.
  void on_start() override;
  // Slot 20.
  void OnLevelComplete() override;
  // Slot 26.
  void on_destroyed() override;

  RiskPlayingLevelDataObject& Record();
  bool IsBonusRun() const { return riskPlayingLevelDataObject && riskPlayingLevelDataObject->isBeKeAwardMode; }

 private:
  void LoadAdmobBannerAD();
  void HideAdmobBannerAD();
};
