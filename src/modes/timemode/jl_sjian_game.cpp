/*
 * Runs a timed game on top of GameManager: a one-second tick lowers the clock, and at zero the
 * game is paused, the best score is updated and a dialog leads to the result scene. The playing
 * record is reset whenever a game ends or a new one is chosen, so a finished game is not left
 * stored as one in progress. The best scores are kept apart from it, one for each of four levels.
 */
#include "modes/timemode/jl_sjian_game.hpp"

#include "foundation/asset_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_panel.hpp"
#include "foundation/global.hpp"
#include "foundation/records/bke_award_result_scene_data.hpp"
#include "foundation/records/sjian_mode_level_best_score.hpp"
#include "frontend/g_ad_mob_manager.hpp"
#include "level/total_money.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/storage/record.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

// Loads the stored record on first use, so callers get a valid reference even before on_start has
// filled the pointer.
SJianModePlayingLevelDataObject& JLSJianGame::Record() {
  if (!sjianModePlayingLevelDataOb)
    sjianModePlayingLevelDataOb = std::make_shared<SJianModePlayingLevelDataObject>(DataManager::ObtainSJianModeDataObject());
  return *sjianModePlayingLevelDataOb;
}

void JLSJianGame::on_start() {
  gameMode = GameMode::Timekeeping;
  sjianModePlayingLevelDataOb = std::make_shared<SJianModePlayingLevelDataObject>(DataManager::ObtainSJianModeDataObject());
  CommonStartUp();
  if (platform::GameObject* t = game_object().engine().find("Canvas/GUI/SJianModeUI/RemainingSJianText")) {
    txtTime = t->get_component<platform::Text>();
    if (platform::Transform* parent = t->transform().parent()) parent->game_object().set_active(true);
  }
  AddBottomPromptToList(BottomPromptType::WelcomeSJianMode);
  AddBottomPromptToList(BottomPromptType::HowMuchQianYouCanEarnAtSjianMode);
  // One tick is taken at once and the timer supplies the rest, so a clock set to 300 first shows
  // 299.
  CountDown();
  repeat(1, 1, [this] { CountDown(); });
  StartDisplayBottomPromptTimer();
  if (GAdMobManager* ads = GAdMobManager::Get()) ads->LoadAdmobBannerAD(static_cast<float>(Global::AdmobBannerTopXOffset), 0);
  AdjustTopRightUILayout();
}

void JLSJianGame::on_destroyed() {
  GameManager::on_destroyed();
  GAdMobManager::HideBannerIfAny();
}

void JLSJianGame::CountDown() {
  // The timer goes on after the end; this guard keeps TimeUp from running again and adding a
  // second listener to the dialog.
  if (isTimeUp_) return;
  --sjianModeTimeInSecond;
  if (txtTime) txtTime->set_text(Global::FormatTime(sjianModeTimeInSecond));
  if (sjianModeTimeInSecond <= 0) TimeUp();
}

// The best score is stored before the dialog opens, because the click handler reads it back for
// the result.
void JLSJianGame::TimeUp() {
  isTimeUp_ = true;
  ClearGameManagerData(true);
  SJianModePlayingLevelDataObject& record = Record();
  record.Reset();
  DataManager::KeepSJianModeDataObject(record);
  Global::isGamePaused = true;
  KeepBestScoreData();
  DisplayTimeUpDialog();
}

int JLSJianGame::BestOf(const SJianModeLevelBestScore& best, LevelType level) {
  switch (level) {
    case LevelType::BigLV1: return best.LV1BestScore;
    case LevelType::BigLV2: return best.LV2BestScore;
    case LevelType::BigLV3: return best.LV3BestScore;
    case LevelType::BigLV4: return best.LV4BestScore;
    default: return 0;
  }
}

// Only a strictly higher sum replaces the record: with a best of 800, earning 800 returns false
// and 801 is stored. A level outside the four has no slot and changes nothing.
bool JLSJianGame::RaiseBest(SJianModeLevelBestScore& best, LevelType level, int money) {
  int* slot = level == LevelType::BigLV1   ? &best.LV1BestScore
              : level == LevelType::BigLV2 ? &best.LV2BestScore
              : level == LevelType::BigLV3 ? &best.LV3BestScore
              : level == LevelType::BigLV4 ? &best.LV4BestScore
                                           : nullptr;
  if (!slot || money <= *slot) return false;
  *slot = money;
  return true;
}

void JLSJianGame::KeepBestScoreData() {
  SJianModeLevelBestScore best = DataManager::ObtainSJianModeLevelBestScoreData();
  // A missing money object counts as 0, which cannot beat a record of 0 or more.
  RaiseBest(best, GetLevelType(), theMoney ? theMoney->GetMoney() : 0);
  DataManager::KeepSJianModeLevelBestScoreData(best);
}

int JLSJianGame::GetHightestEarnMoney() const {
  return BestOf(DataManager::ObtainSJianModeLevelBestScoreData(), GetLevelType());
}

// The dialog may be missing, so its setup is conditional, while the level loader is switched off
// and the music stopped in either case.
void JLSJianGame::DisplayTimeUpDialog() {
  DialogPanel* d = dialogPanel ? dialogPanel->get_component<DialogPanel>() : nullptr;
  if (platform::GameObject* loader = game_object().engine().find_by_name("LevelLoader")) loader->set_active(false);
  if (d) {
    d->isDisplayByImage = true;
    d->Show(DialogBtnType::ForResult);
    d->onDialogClickForResultBtnClickEvent.add_listener([this] { OnTimeupDialogClickForResultBtnClick(); });
    const AssetManager& am = AssetManager::GetAssetManager();
    if (d->titleImage) d->titleImage->sprite = am.timeUpImageSprite;
    if (d->detailImage)
      d->detailImage->sprite = GetLevelType() == LevelType::BigLV1 ? am.fiveFenZhongUpImgSprite : am.tenFenZhongUpImgSprite;
    // Sizing comes last because it has to work on the sprites assigned just above.
    d->SetImagesNativeSize();
  }
  StopLevelBgMusic();
  StopAlienExistBgMusic();
}

// The result is written before the scene change so that the next scene can find it. As TimeUp has
// already raised the record, a new best appears in both fields: an old best of 800 and 1200 earned
// give 1200 twice.
void JLSJianGame::OnTimeupDialogClickForResultBtnClick() {
  BKeAwardResultSceneData result;
  result.fromType = LaunchBonusResultType::Time;
  result.higtestEarnMoneyInSJianMode = GetHightestEarnMoney();
  result.earnMoneyThisTimeInSJianMode = theMoney ? theMoney->GetMoney() : 0;
  DataManager::KeepBKeAwardResultSceneData(platform::write_record(result));
  SJianModePlayingLevelDataObject& record = Record();
  record.Reset();
  DataManager::KeepSJianModeDataObject(record);
  // The pause flag is global and outlives this scene, so the pause set by TimeUp must be lifted
  // before the next one loads.
  Global::isGamePaused = false;
  platform::SceneManager::load_scene("BonusResultScene");
}

// Drops the current game after the base class has handled the click, then goes to the level
// picker. The emptied record is stored first, so the abandoned game is not kept as the one in
// progress.
void JLSJianGame::OnDialogNewGameConfirmButtonClick() {
  GameManager::OnDialogNewGameConfirmButtonClick();
  ClearGameManagerData(true);
  SJianModePlayingLevelDataObject& record = Record();
  record.Reset();
  DataManager::KeepSJianModeDataObject(record);
  platform::SceneManager::load_scene("Scenes/SJianModeLevelPickerScene");
}

void JLSJianGame::describe(platform::DumpFields& out) const {
  GameManager::describe(out);
  out.add("secondsLeft", sjianModeTimeInSecond);
}
