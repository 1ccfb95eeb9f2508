// The level's flow around the play: the last living fish, the revive offer and the revive, the
// game-over reset, restart, pause and continue, return to the menu and completion.
#include <memory>

#include "foundation/asset_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_panel.hpp"
#include "foundation/global.hpp"
#include "frontend/g_ad_mob_manager.hpp"
#include "frontend/no_network_tip_panel.hpp"
#include "level/game_over_panel.hpp"
#include "level/game_manager.hpp"
#include "level/pause_panel.hpp"
#include "level/revive_panel.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/core/platform.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/time.hpp"
#include "platform/services/services.hpp"
#include "tank/fish/jl_fish.hpp"
#include "tank/fish/zj_fish.hpp"

namespace {

// Null when the reference is empty or the object lacks the component, so callers need only one
// check before using a panel or fish.
template <class T>
T* ComponentOf(const platform::Ref<platform::GameObject>& ref) {
  platform::GameObject* go = ref.get();
  return go ? go->get_component<T>() : nullptr;
}

// An active object without a JLFish component counts as alive. An inactive one never does, which
// differs from the swimming fish, where being held in a mouth is allowed for.
bool FloorFishAlive(const platform::Ref<platform::GameObject>& ref) {
  if (!ref || !ref->active_in_hierarchy()) return false;
  const JLFish* fish = ref->get_component<JLFish>();
  return !fish || !fish->IsDead();
}

bool OnAndroidWithAds() {
  return platform::Platform::current() == platform::RuntimePlatform::Android && !DataManager::IsRemovedAD();
}

// displayInterstitialAd is a hook that may be unset; in that case the request does nothing.
void AskForInterstitial() {
  if (PausePanel::displayInterstitialAd) PausePanel::displayInterstitialAd();
}

// The two game-over texts and kRestartDetail go through Global::HandleString before they are
// shown, while kRestartTitle is handed to the dialog as it stands. A replacement text must keep
// the form its use expects.
constexpr const char* kGameOverBossText = "!DEID EVAH STEP RUOY FO LLA !spoO";
constexpr const char* kGameOverText = "!DEID EVAH HSIF RUOY FO LLA !spoO";
constexpr const char* kRestartTitle = "RESTART THIS LEVEL";
constexpr const char* kRestartDetail = "?level siht tratser ot tnaw uoy taht erus uoy erA";

}  // namespace

// ---------------------------------------------------------------- start-up

void GameManager::BindLevelFlowPanels() {
  if (PausePanel* p = ComponentOf<PausePanel>(pausePanel)) {
    p->onPausePanelContinueButtonClickEvent.add_listener([this] { OnPausePanelContinueButtonClick(); });
    p->onPausePanelRestartButtonClickEvent.add_listener([this] { OnPausePanelRestartButtonClick(); });
    p->onPausePanelReturnToMainMenuButtonClickEvent.add_listener([this] { OnPausePanelReturnToMainMenuButtonClick(); });
  }
  if (GameOverPanel* g = ComponentOf<GameOverPanel>(gameoverPanel)) {
    g->onGameOverPanelRestartBtnClickEvent.add_listener([this] { OnGameOverPanelRestartBtnClick(); });
    g->onGameOverPanelReturnToMainMenuBtnClickEvent.add_listener([this] { OnGameOverPanelReturnToMainMenuBtnClick(); });
  }
}

// ---------------------------------------------------------------- the record

void GameManager::ClearGameManagerData(bool clearPickedAnimalData) {
  if (clearPickedAnimalData) DataManager::KeepPickedAnimalsData(gameMode, "");
  DataManager::ClearGameManagerData(gameMode);
  isLevelRecordClosed = true;
}

// Writes only a record the controller already holds; unlike ProgressRecord it never loads one, so
// an unused mode record stays untouched in storage. XNi has no record to write.
void GameManager::StoreModeProgressRecord() {
  switch (gameMode) {
    case GameMode::TZhan:
      if (tzhanMDPlayingLevelDataOb) DataManager::KeepTZhanMDDataObject(*tzhanMDPlayingLevelDataOb);
      break;
    case GameMode::Timekeeping:
      if (sjianModePlayingLevelDataOb) DataManager::KeepSJianModeDataObject(*sjianModePlayingLevelDataOb);
      break;
    case GameMode::Risk:
      if (riskPlayingLevelDataObject) DataManager::KeepRiskPlayingLevelDataObject(*riskPlayingLevelDataObject);
      break;
    case GameMode::XNi: break;
  }
}

namespace {

// The mode's progress record in use, or the stored one when the controller holds none yet.
template <class Record, class Obtain>
Record& ProgressRecord(std::shared_ptr<Record>& held, Obtain obtain) {
  // The stored record is fetched on first use only. The returned reference points into the
  // controller's own pointer, so changes made through it are also what StoreModeProgressRecord
  // writes later.
  if (!held) held = std::make_shared<Record>(obtain());
  return *held;
}

}  // namespace

// ---------------------------------------------------------------- last fish, failure, revive

int GameManager::InitTheLastAliveFishInfo() {
  // The note is taken while exactly one fish is left, because once that fish is dead there is
  // nothing to read its kind from. With any other count the earlier note stays: going from 1 to 0
  // keeps the fish noted at 1, which is the one a revive brings back.
  const int alive = CountAliveFish(2);
  if (alive == 1) RememberTheLastAliveFish();
  return alive;
}

// Looks through the swimming fish, then the four-legged, then the two-tongs ones, and stops at the
// first living one. The types 0, 1 and 2 written here must match the cases in
// ReviveTheLastDeadFish. zjFishType is meaningful only with type 0, and finding nothing leaves the
// note unchanged.
void GameManager::RememberTheLastAliveFish() {
  for (auto& ref : zjFishList) {
    ZJFish* fish = ComponentOf<ZJFish>(ref);
    if (!fish || fish->isDead) continue;
    // A fish held in the whale's mouth is inactive but still alive.
    if (fish->game_object().active_in_hierarchy() || fish->isSafeKeepByAnimalJingYu) {
      theLastAliveFishInfo->type = 0;
      theLastAliveFishInfo->zjFishType = fish->type;
      return;
    }
  }
  for (auto& ref : fourLeggedFishList)
    if (FloorFishAlive(ref)) {
      theLastAliveFishInfo->type = 1;
      return;
    }
  for (auto& ref : twoTongsFishList)
    if (FloorFishAlive(ref)) {
      theLastAliveFishInfo->type = 2;
      return;
    }
}

void GameManager::OnNoFishAlive() {
  // Set at once, not after the half second, so that a pause, a return to the menu or a network tip
  // during the wait does not save the failed level.
  isLevelFail = true;
  // RememberTheLastAliveFish never writes -1, so here it means no last fish was noted. There is
  // then nothing to revive and the offer is skipped.
  if (theLastAliveFishInfo->type == -1) {
    ResetDataAndDisplayGameOverPanel(0.5f);
  } else {
    Delay(0.5f, [this] { DisplayRevivePanel(); });
  }
}

void GameManager::DisplayRevivePanel() {
  RevivePanel* panel = ComponentOf<RevivePanel>(revivePanel);
  if (!panel) {
    ResetDataAndDisplayGameOverPanel(0);
    return;
  }
  // Whether an alien is present is asked when the revive happens, not when the offer opens, so the
  // music fits the tank at that moment.
  auto musicAfterRevive = [this] {
    if (IsAlienExist()) PlayAlienExistBgMusic();
    else PlayLevelBgMusic();
  };
  // Only the paid revive raises this count; one earned by video leaves it alone. After two paid
  // revives in a level, the panel receives a value two higher than at the first offer.
  panel->reviveTimes = reviveLevelTimes;
  panel->WatchVideoToReviveAction = [this, musicAfterRevive] {
    ReviveTheLastDeadFish();
    isLevelFail = false;
    musicAfterRevive();
  };
  panel->SpendBKeToReviveAction = [this, musicAfterRevive] {
    // Only the displayed total is refreshed here; this action itself deducts nothing.
    RefreshTotalBKeValueText();
    ReviveTheLastDeadFish();
    isLevelFail = false;
    ++reviveLevelTimes;
    musicAfterRevive();
  };
  // Declining leaves isLevelFail set and goes through the same data reset as a level without an
  // offer, with no delay.
  panel->CancelReviveAction = [this] { ResetDataAndDisplayGameOverPanel(0); };
  panel->Display();
  // Paused rather than stopped, since a revive may resume play; the game-over path stops both
  // tracks instead.
  PauseLevelBgMusic();
  PauseAlienExistBgMusic();
}

void GameManager::ReviveTheLastDeadFish() {
  switch (theLastAliveFishInfo->type) {
    case 0:
      // The remembered kind decides which fish comes back; the two floor fish have one creator
      // each and need no kind.
      CreateZJFish(theLastAliveFishInfo->zjFishType, {0, 0}, Direction::Left, true, false, 0, 0, {0, 0},
                   Global::GameLayerMiddleOrdel, 0, false, nullptr);
      break;
    case 1: CreateFourLeggedFish(true); break;
    case 2: MakeTwoTongsFish(true); break;
    default:
      DisplayGameOverPanel();
      break;
  }
  isReviveing = true;
  // The previous timer has to go first. With revives at 0 and 3 seconds, the old one would clear
  // isReviveing at 5 seconds, whereas the new one keeps it set until 8.
  cancel(reviveingTimer);
  reviveingTimer = Delay(5, [this] { isReviveing = false; });
}

// The stored data is reset immediately and only the panel waits, so leaving during the delay
// cannot bring the failed level back. XNi has nothing to reset and just shows the panel.
void GameManager::ResetDataAndDisplayGameOverPanel(float delayshowpaneltime) {
  switch (gameMode) {
    case GameMode::TZhan: {
      ClearGameManagerData(true);
      auto& record = ProgressRecord(tzhanMDPlayingLevelDataOb, &DataManager::ObtainTZhanMDDataObject);
      record.Reset();
      DataManager::KeepTZhanMDDataObject(record);
      break;
    }
    case GameMode::Timekeeping: {
      ClearGameManagerData(true);
      auto& record = ProgressRecord(sjianModePlayingLevelDataOb, &DataManager::ObtainSJianModeDataObject);
      record.Reset();
      DataManager::KeepSJianModeDataObject(record);
      break;
    }
    case GameMode::Risk: {
      const int hatched = Global::GetHasFuHuaAnimalCount();
      auto& record = ProgressRecord(riskPlayingLevelDataObject, &DataManager::GetRiskPlayingLevelDataObject);
      // Both choices turn on the same limit of four. With 3 hatched animals, the record goes back
      // to LevelPlaying and the picked animals are kept; with 4, it goes to ChooseAnimals and the
      // picks are cleared. Change the two conditions together.
      record.playingSceneType = hatched < 4 ? PlayingSceneType::LevelPlaying : PlayingSceneType::ChooseAnimals;
      ClearGameManagerData(hatched > 3);
      DataManager::KeepRiskPlayingLevelDataObject(record);
      break;
    }
    case GameMode::XNi: break;
  }
  Delay(delayshowpaneltime, [this] { DisplayGameOverPanel(); });
}

void GameManager::DisplayGameOverPanel() {
  platform::Engine& engine = game_object().engine();
  if (platform::GameObject* loader = engine.find_by_name("LevelLoader")) loader->set_active(false);
  StopLevelBgMusic();
  StopAlienExistBgMusic();
  if (platform::GameObject* go = gameoverPanel.get()) {
    go->set_active(true);
    if (auto* panel = go->get_component<GameOverPanel>()) {
      // The text must be in place before Show; a boss level gets its own wording.
      panel->info = Global::HandleString(GetLevelType() == LevelType::LVBoss ? kGameOverBossText : kGameOverText);
      panel->Show();
    }
  }
  if (OnAndroidWithAds()) WaitForRealTime(0.45f, AskForInterstitial);
}

void GameManager::OnGameOverPanelRestartBtnClick() { RestartThisLevel(); }

void GameManager::OnGameOverPanelReturnToMainMenuBtnClick() { platform::SceneManager::load_scene("MainScene"); }

// ---------------------------------------------------------------- connectivity

void GameManager::StartCheckNetwork() {
  if (DataManager::IsRemovedAD()) return;
  // A whole number of seconds from 6 to 11: 6, then 0 to 5 more drawn once the 6 are over.
  Delay(6, [this] {
    Delay(static_cast<float>(platform::Random::range(0, 6)), [this] {
      // The reply may arrive after this controller is gone, so the callback holds a Ref and checks
      // it instead of using a bare this.
      platform::Ref<GameManager> self(this);
      platform::Services::current().probe().check(
          [self](bool connected) {
            if (!self) return;
            self->isNetworkConnected = connected;
            if (!connected) self->DisplayNoNetworkTipPanel();
          },
          platform::Ref<platform::Object>(this));
    });
  });
}

void GameManager::DisplayNoNetworkTipPanel() {
  // Not over an ended level or the pause panel.
  if (isLevelFail || isLevelPassThrough || Global::isGamePaused) return;
  // Saved before the tip appears, and also when the panel is missing.
  KeepGameManagerData();
  if (NoNetworkTipPanel* panel = ComponentOf<NoNetworkTipPanel>(noNetworkTipPanel)) panel->Display();
}

// ---------------------------------------------------------------- restart

void GameManager::RestartThisLevel() {
  GAdMobManager::HideBannerIfAny();
  // Tested ahead of the mode: a boss level reloads its own scene in every mode and leaves the
  // mode's progress record as it is.
  if (GetLevelType() == LevelType::LVBoss) {
    ClearGameManagerData(true);
    platform::SceneManager::reload_current();
    return;
  }
  switch (gameMode) {
    case GameMode::TZhan: {
      ClearGameManagerData(true);
      auto& record = ProgressRecord(tzhanMDPlayingLevelDataOb, &DataManager::ObtainTZhanMDDataObject);
      // Unlike the game-over path, this does not call Reset: only the scene type and level type
      // change, and the record's other values carry over into the restart.
      record.playingSceneType = PlayingSceneType::ChooseAnimals;
      record.currentPayingLevelType = GetLevelType();
      DataManager::KeepTZhanMDDataObject(record);
      break;
    }
    case GameMode::Timekeeping: {
      ClearGameManagerData(true);
      auto& record = ProgressRecord(sjianModePlayingLevelDataOb, &DataManager::ObtainSJianModeDataObject);
      record.playingSceneType = PlayingSceneType::ChooseAnimals;
      record.currentPayingLevelType = GetLevelType();
      DataManager::KeepSJianModeDataObject(record);
      break;
    }
    case GameMode::Risk: {
      // With fewer than four hatched animals the choosing scene is skipped: the picks are kept and
      // the level reloads directly. With 3 it reloads; with 4 the player chooses again.
      if (Global::GetHasFuHuaAnimalCount() < 4) {
        ClearGameManagerData(false);
        platform::SceneManager::reload_current();
        return;
      }
      ClearGameManagerData(true);
      auto& record = ProgressRecord(riskPlayingLevelDataObject, &DataManager::GetRiskPlayingLevelDataObject);
      record.playingSceneType = PlayingSceneType::ChooseAnimals;
      DataManager::KeepRiskPlayingLevelDataObject(record);
      break;
    }
    case GameMode::XNi: return;
  }
  // Three modes share the scene loaded next, so the mode is stored before the change.
  DataManager::KeepEnterAnimalXuanZeSceneGameMode(gameMode);
  platform::SceneManager::load_scene("Scenes/AnimalFuHuaAndXuanZeScene");
}

// ---------------------------------------------------------------- pause

void GameManager::OnBtnPauseClick() {
  platform::AudioListener::set_pause(true);
  // A failed level is not saved, as that would write back data the failure path clears.
  if (!isLevelFail) KeepGameManagerData();
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  PausePanel* panel = ComponentOf<PausePanel>(pausePanel);
  if (panel) panel->Display();
  if (panel && (gameMode == GameMode::Timekeeping || gameMode == GameMode::TZhan)) {
    panel->DisplayNewGameButton();
    // Once per level: a handler added at every pause would run once per pause.
    if (!isNewGameButtonBound) {
      isNewGameButtonBound = true;
      panel->onNewGameButtonClickEvent.add_listener([this] { OnPausePanelNewGameButtonClick(); });
    }
  }
  StoreModeProgressRecord();
  if (OnAndroidWithAds()) WaitForRealTime(1, AskForInterstitial);
}

void GameManager::OnPausePanelContinueButtonClick() {
  const bool alien = IsAlienExist();
  // The setting is read again on each continue, so a change made during the pause takes effect.
  // Only the track that fits the tank is started or stopped.
  if (DataManager::ObtainMusicConfigData()) {
    if (alien) PlayAlienExistBgMusic();
    else PlayLevelBgMusic();
  } else {
    if (alien) StopAlienExistBgMusic();
    else StopLevelBgMusic();
  }
}

void GameManager::OnPausePanelRestartButtonClick() {
  if (DialogPanel* dialog = ComponentOf<DialogPanel>(dialogPanel)) {
    dialog->isDisplayByImage = false;
    dialog->titleString = kRestartTitle;
    dialog->detailString = Global::HandleString(kRestartDetail);
    dialog->isAfterNoBtnClickSetTimeScaleToNormal = false;
    dialog->onDialogYesBtnClickEvent.add_listener([this] { OnDialogRestartThisLevelConfirmButtonClick(); });
    dialog->Show(DialogBtnType::YesNo);
  }
  // The music stops before the player has answered. If the restart is declined, continuing from
  // the pause panel starts it again when music is switched on.
  StopLevelBgMusic();
  StopAlienExistBgMusic();
}

void GameManager::OnDialogRestartThisLevelConfirmButtonClick() {
  // The pause flag, audio pause and time scale are global rather than owned by this controller, so
  // reloading the scene does not replace undoing them here. Left set, they would carry over into
  // the restarted level.
  Global::isGamePaused = false;
  platform::AudioListener::set_pause(false);
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  RestartThisLevel();
  platform::Time::set_time_scale(1);
}

void GameManager::OnPausePanelNewGameButtonClick() {
  StopLevelBgMusic();
  StopAlienExistBgMusic();
  if (DialogPanel* dialog = ComponentOf<DialogPanel>(dialogPanel)) {
    dialog->isDisplayByImage = true;
    dialog->isAfterNoBtnClickSetTimeScaleToNormal = false;
    dialog->Show(DialogBtnType::YesNo);
    const AssetManager& assets = AssetManager::GetAssetManager();
    if (dialog->titleImage) dialog->titleImage->sprite = assets.newgameTitleSprite;
    if (dialog->detailImage) dialog->detailImage->sprite = assets.newgameDetailSprite;
    // Must follow the two sprite assignments, because the native size comes from the sprite in
    // use.
    dialog->SetImagesNativeSize();
    dialog->onDialogYesBtnClickEvent.add_listener([this] { OnDialogNewGameConfirmButtonClick(); });
  }
}

void GameManager::OnPausePanelReturnToMainMenuButtonClick() {
  // A level still running is saved before the scene change so it can be resumed; a failed one is
  // not.
  if (!isLevelFail) KeepGameManagerData();
  StopLevelBgMusic();
  StopAlienExistBgMusic();
  platform::SceneManager::load_scene("MainScene");
}

// ---------------------------------------------------------------- completion

void GameManager::LevelComplete() {
  // The shop bar, the level classes and the modes may each report it; only the first counts.
  if (isLevelComplete) return;
  isLevelComplete = true;
  isLevelPassThrough = true;
  OnLevelComplete();
}

void GameManager::OnLevelComplete() {
  ClearGameManagerData(true);
  // Cancelled along with the clearing, so that pending work cannot store the finished level again.
  cancel(keepDataEnumerator);
  // Set here as well, so it also holds when this method is reached without LevelComplete; it keeps
  // the network tip, and the save it makes, away from a finished level.
  isLevelPassThrough = true;
  StopLevelBgMusic();
  StopAlienExistBgMusic();
}
