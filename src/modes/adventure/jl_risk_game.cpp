/*
 * Carries the adventure from scene to scene through one progress record, which is loaded at start,
 * changed in memory and written back before a scene is left. Completing a level picks the route
 * from the record's bonus-run flag, and each route stores the level after the running one together
 * with the kind of scene that comes next. The boss level is left out of that choice. The banner is
 * requested at start and hidden again when the controller is destroyed.
 */
#include "modes/adventure/jl_risk_game.hpp"

#include <memory>

#include "foundation/data_manager.hpp"
#include "frontend/g_ad_mob_manager.hpp"
#include "modes/levels/alien_wave_def.hpp"
#include "modes/levels/alien_wave_hook.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/scene_manager.hpp"

LevelType JLRiskGame::GetNextLevelType(LevelType running) {
  if (running == LevelType::LVBoss) return LevelType::LV1;
  // Stepping by one needs the level enumerators to stay consecutive and in playing order;
  // inserting or moving one changes the route.
  return static_cast<LevelType>(static_cast<int>(running) + 1);
}

// The enumerator's number is part of the result: a type numbered 3 gives 13 seconds.
int JLRiskGame::GetTheTimeOfBKeBonusRoundByLevelType(LevelType type) { return static_cast<int>(type) + 10; }

void JLRiskGame::on_start() {
  gameMode = GameMode::Risk;
  CommonStartUp();
  // Read only now: the common start-up must not see the record.
  riskPlayingLevelDataObject = std::make_shared<RiskPlayingLevelDataObject>(DataManager::GetRiskPlayingLevelDataObject());
  LoadAdmobBannerAD();
  AdjustTopRightUILayout();
}

// Loads the record on first use if on_start has not done so yet. The reference points into the
// shared object, so a change lasts beyond this scene only once KeepRiskPlayingLevelDataObject is
// called with it.
RiskPlayingLevelDataObject& JLRiskGame::Record() {
  if (!riskPlayingLevelDataObject)
    riskPlayingLevelDataObject = std::make_shared<RiskPlayingLevelDataObject>(DataManager::GetRiskPlayingLevelDataObject());
  return *riskPlayingLevelDataObject;
}

void JLRiskGame::LoadFuHuaAnimalScene(AnimailType theFuHuaAnimalType) {
  RiskPlayingLevelDataObject& record = Record();
  // The record already names the next level while the pet belongs to the one just completed. From
  // the boss level this stores LV1, which starts the adventure over.
  record.riskLevelType = GetNextLevelType(GetLevelType());
  record.theFuHuaAnimalType = theFuHuaAnimalType;
  record.playingSceneType = PlayingSceneType::FuHuaAnimal;
  DataManager::KeepRiskPlayingLevelDataObject(record);
  // The hatch scene reads which mode sent it.
  DataManager::KeepEnterAnimalXuanZeSceneGameMode(GameMode::Risk);
  GameManager::LoadFuHuaAnimalScene(theFuHuaAnimalType);
}

void JLRiskGame::LoadBKeBonusRoundSecne() {
  RiskPlayingLevelDataObject& record = Record();
  const LevelType running = GetLevelType();
  record.playingSceneType = PlayingSceneType::PickBeKe;
  record.riskLevelType = GetNextLevelType(running);
  // The length of the round comes from the completed level, not from the next one stored just
  // above.
  record.dropTimeForBKePickRound = GetTheTimeOfBKeBonusRoundByLevelType(running);
  DataManager::KeepRiskPlayingLevelDataObject(record);
  platform::SceneManager::load_scene("BKeDropRoundScene");
}

void JLRiskGame::OnLevelComplete() {
  // The shared completion runs for the boss level too; only the choice of the next scene is
  // skipped there.
  GameManager::OnLevelComplete();
  // The boss level ends through its own hook.
  if (GetLevelType() == LevelType::LVBoss) return;
  if (Record().isBeKeAwardMode) {
    LoadBKeBonusRoundSecne();
  } else {
    LoadFuHuaAnimalScene(GetThisLevelFuHuaAnimal());
  }
}

void JLRiskGame::on_destroyed() {
  GameManager::on_destroyed();
  HideAdmobBannerAD();
}

void JLRiskGame::LoadAdmobBannerAD() {
  if (GAdMobManager* ads = GAdMobManager::Get()) ads->LoadAdmobBannerAD(kBannerPosition.x, kBannerPosition.y);
}
void JLRiskGame::HideAdmobBannerAD() { GAdMobManager::HideBannerIfAny(); }

void JLRiskGame::describe(platform::DumpFields& out) const {
  GameManager::describe(out);
  // Reads the pointer directly instead of calling Record(), so that a dump never loads data;
  // before the record exists these fields are simply absent.
  if (const RiskPlayingLevelDataObject* r = riskPlayingLevelDataObject.get()) {
    out.add("riskLevelType", static_cast<int>(r->riskLevelType));
    out.add("isBeKeAwardMode", r->isBeKeAwardMode);
    out.add("playingSceneType", static_cast<int>(r->playingSceneType));
  }
}
