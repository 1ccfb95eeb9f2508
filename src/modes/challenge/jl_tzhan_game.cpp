/*
 * Runs a challenge level against a clock: a repeating timer counts seconds from the start, and
 * completion turns that count into a score. The stored best time is updated first, then the result
 * scene's data is built from the store and the running count. The progress record is blanked
 * before the controller leaves for the result scene or the level picker. The level type alone
 * selects both the reward and the best-time slot.
 */
#include "modes/challenge/jl_tzhan_game.hpp"

#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/global.hpp"
#include "foundation/records/bke_award_result_scene_data.hpp"
#include "frontend/g_ad_mob_manager.hpp"
#include "level/left_v_menu_bar.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/storage/record.hpp"

TZhanMDPlayingLevelDataObject& JLTZhanGame::Record() {
  // Reads the stored record only if none is held yet; later calls return the same object, so
  // changes made through one reference are seen by the next.
  if (!tzhanMDPlayingLevelDataOb)
    tzhanMDPlayingLevelDataOb = std::make_shared<TZhanMDPlayingLevelDataObject>(DataManager::ObtainTZhanMDDataObject());
  return *tzhanMDPlayingLevelDataOb;
}

void JLTZhanGame::on_start() {
  gameMode = GameMode::TZhan;
  if (platform::GameObject* ui = game_object().engine().find("Canvas/GUI/TZhanMDUI")) ui->set_active(true);
  // Read before the common start-up, so the record is already in place for whatever that start-up
  // calls.
  tzhanMDPlayingLevelDataOb = std::make_shared<TZhanMDPlayingLevelDataObject>(DataManager::ObtainTZhanMDDataObject());
  CommonStartUp();
  if (LeftVMenuBar* bar = menuBar.get()) {
    bar->StartTZhanMDIncreasePriceTimer();
    bar->SetTextColorForTZhanMD();
  }
  // The score is this tick count, so times are whole seconds.
  repeat(1, 1, [this] { ++tzhanMDTimeCount; });
  AddBottomPromptToList(BottomPromptType::WelcomeTZhanMD);
  AddBottomPromptToList(BottomPromptType::TZhanMDBottomDetailTip);
  StartDisplayBottomPromptTimer();
  if (GAdMobManager* ads = GAdMobManager::Get()) ads->LoadAdmobBannerAD(static_cast<float>(Global::AdmobBannerTopXOffset), 0);
  AdjustTopRightUILayout();
}

void JLTZhanGame::on_destroyed() {
  GameManager::on_destroyed();
  GAdMobManager::HideBannerIfAny();
}

int JLTZhanGame::RewardOf(LevelType level) {
  switch (level) {
    case LevelType::BigLV2: return 5000;
    case LevelType::BigLV3: return 10000;
    case LevelType::BigLV4: return 20000;
    // The first level has no case of its own: BigLV1 and any type outside the challenge both get
    // 2500.
    default: return 2500;
  }
}

int JLTZhanGame::BestOf(const TZhanMDLevelBestTime& best, LevelType level) {
  switch (level) {
    case LevelType::BigLV1: return best.LV1BestTime;
    case LevelType::BigLV2: return best.LV2BestTime;
    case LevelType::BigLV3: return best.LV3BestTime;
    case LevelType::BigLV4: return best.LV4BestTime;
    // A type outside the four gives 0, which is not the same as the negative value that marks a
    // level without a time.
    default: return 0;
  }
}

// Picks the level's field by address, so that one comparison and one write serve all four levels.
// A type outside the four gives a null slot and changes nothing.
bool JLTZhanGame::KeepIfFaster(TZhanMDLevelBestTime& best, LevelType level, int seconds) {
  int* slot = level == LevelType::BigLV1   ? &best.LV1BestTime
              : level == LevelType::BigLV2 ? &best.LV2BestTime
              : level == LevelType::BigLV3 ? &best.LV3BestTime
              : level == LevelType::BigLV4 ? &best.LV4BestTime
                                           : nullptr;
  // A slot at -1 accepts any time, say 95. After that 90 is kept, while 95 or 100 is refused; a
  // stored 0 counts as a real time.
  if (!slot || (*slot >= 0 && seconds >= *slot)) return false;
  *slot = seconds;
  return true;
}

void JLTZhanGame::KeepTZhanMDBestTime() {
  // The four times are stored as one record, so it is read whole, changed in one field at most and
  // written back whole.
  TZhanMDLevelBestTime best = DataManager::ObtainTZhanLevelBestTimeInfo();
  KeepIfFaster(best, GetLevelType(), tzhanMDTimeCount);
  DataManager::KeepTZhanLevelBestTimeInfo(best);
}

int JLTZhanGame::GetBestTime() const { return BestOf(DataManager::ObtainTZhanLevelBestTimeInfo(), GetLevelType()); }

void JLTZhanGame::OnLevelComplete() {
  // Not the shared completion: the challenge writes its own way on.
  ClearGameManagerData(true);
  // Must run before LoadBonusResultScene, which reads the best time back from the store. With an
  // old best of 95 and a run of 90, the result then shows 90 for both.
  KeepTZhanMDBestTime();
  TZhanMDPlayingLevelDataObject& record = Record();
  record.Reset();
  DataManager::KeepTZhanMDDataObject(record);
  StopLevelBgMusic();
  LoadBonusResultScene();
}

void JLTZhanGame::LoadBonusResultScene() {
  BKeAwardResultSceneData result;
  result.fromType = LaunchBonusResultType::TZhan;
  result.tzhanMDBestTimeInSecond = GetBestTime();
  result.tzhanMDThisTimeInSecond = tzhanMDTimeCount;
  result.rewardBKeForTZhan = GetRewardBKeValue();
  // The result travels to the next scene as stored text, so it has to be written before
  // load_scene.
  DataManager::KeepBKeAwardResultSceneData(platform::write_record(result));
  TZhanMDPlayingLevelDataObject& record = Record();
  // Reset here as well, because this method is public and may be called without OnLevelComplete.
  record.Reset();
  DataManager::KeepTZhanMDDataObject(record);
  platform::SceneManager::load_scene("BonusResultScene");
}

void JLTZhanGame::OnDialogNewGameConfirmButtonClick() {
  GameManager::OnDialogNewGameConfirmButtonClick();
  // Giving up the level discards its saved state and progress, and no best time is kept for the
  // unfinished run.
  ClearGameManagerData(true);
  TZhanMDPlayingLevelDataObject& record = Record();
  record.Reset();
  DataManager::KeepTZhanMDDataObject(record);
  platform::SceneManager::load_scene("Scenes/TZhanMDLevelPickerScene");
}

void JLTZhanGame::describe(platform::DumpFields& out) const {
  GameManager::describe(out);
  out.add("secondsCounted", tzhanMDTimeCount);
}
