/*
 * Drives the main menu: on_start finds the parts by path, attaches the handlers and fills the
 * labels from the stored profile. The mode buttons read the saved progress and go to the scene
 * where the player left off, mostly through Route, which also looks after the menu music. A
 * rewarded video stores its shells at once and then plays a shower: SpawnOneBKe makes the shells
 * one by one, MoveBKeTask sends them to the counter, and OnBKeArrived raises the label and ends
 * the shower when showerLeft_ runs out. Delayed steps and tweens link these stages, so each starts
 * the next and a shell that is skipped must still be counted.
 */
#include "frontend/main_menu_scene.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/asset_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_panel.hpp"
#include "foundation/global.hpp"
#include "frontend/account_list.hpp"
#include "frontend/add_account.hpp"
#include "frontend/profile_strings.hpp"
#include "frontend/g_ad_mob_manager.hpp"
#include "frontend/store.hpp"
#include "platform/ui/button.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/animation/tweens.hpp"
#include "platform/storage/pref_store.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/ui/text.hpp"
#include "platform/core/time.hpp"
#include "tank/effects/bubble_manager.hpp"

namespace {

using platform::GameObject;

// Null when the path leads nowhere or the object has no such component, so one test by the caller
// covers both.
template <class T>
T* component_at(GameObject& root, const char* path) {
  GameObject* go = root.find(path);
  return go ? go->get_component<T>() : nullptr;
}

// Writes to the child named "Text" and does nothing when the button or that child is missing.
void set_caption(platform::Button* button, const std::string& text) {
  if (!button) return;
  if (auto* label = component_at<platform::Text>(button->game_object(), "Text")) label->set_text(text);
}

void set_shown(platform::Button* button, bool shown) {
  if (button) button->game_object().set_active(shown);
}

// Relies on BigLV1 to BigLV4 being consecutive in the enum, as does the number below: BigLV3 gives
// 3, which ends up in a scene name.
bool is_big_level(LevelType t) { return t >= LevelType::BigLV1 && t <= LevelType::BigLV4; }
int big_level_number(LevelType t) { return static_cast<int>(t) - static_cast<int>(LevelType::BigLV1) + 1; }

}  // namespace

std::string MainMenuScene::GetCurrentAccountString() {
  return ProfileStrings::DisplayName(DataManager::ObtainCurrentAccount());
}

// Twenty levels fall into worlds of five, followed by the boss; other values give an empty string.
// With n = 8, stage is 7 % 5 + 1 = 3 and world is 7 / 5 + 1 = 2, so "3-2 knaT" goes to
// HandleString.
std::string MainMenuScene::GetLevelNameByType(LevelType type) {
  const int n = static_cast<int>(type) + 1;
  if (n >= 1 && n <= 20) {
    const int stage = (n - 1) % 5 + 1, world = (n - 1) / 5 + 1;
    return Global::HandleString(std::to_string(stage) + "-" + std::to_string(world) + " knaT");
  }
  if (type == LevelType::LVBoss) return Global::HandleString("SSOB");
  return {};
}

std::string MainMenuScene::GetAdventureCaption(bool isBonusRun) {
  // The prefix is added outside HandleString, so only the second word passes through it.
  return (isBonusRun ? std::string("BONUS ") : std::string()) + Global::HandleString("ERUTNEVDA");
}

void MainMenuScene::on_created() {
  platform::Time::set_target_frame_rate(60);
  platform::Log::set_enabled(false);
}

void MainMenuScene::on_start() {
  BaseClass::on_start();
  AudioManager::PlayMusic(MusicType::MainMenuBg);
  Display();
  if (GameObject* b = game_object().find("FreeGetBke")) {
    watchVideoToFreeGetBkeBtn = b->get_component<platform::Button>();
    if (watchVideoToFreeGetBkeBtn)
      watchVideoToFreeGetBkeBtn->on_click.add_listener([this] { OnWatchVideoToFreeGetBKeBtnClick(); });
  }
  CheckIfRewardedAdCanShowTimer();
  CreateBottomBubbles();
  AdjustLayout();
  if (GAdMobManager* ads = GAdMobManager::Get()) ads->LoadAdmobBannerAD(platform::BannerEdge::Bottom);
}

// Takes down the banner that on_start asked for, so it does not stay over the next scene.
void MainMenuScene::on_destroyed() { GAdMobManager::HideBannerIfAny(); }

// Once a second: the button is shown while a video is ready. The check never hides it; the
// press does. With ads removed no video is shown any more, so none is offered.
void MainMenuScene::CheckIfRewardedAdCanShowTimer() {
  repeat(1, 1, [this] {
    GAdMobManager* ads = GAdMobManager::Get();
    if (ads && ads->IsRewarderADLoaded() && !DataManager::IsRemovedAD() && watchVideoToFreeGetBkeBtn)
      watchVideoToFreeGetBkeBtn->game_object().set_active(true);
  });
}

// The path is relative to this object. A missing button gives null and no listener, so the menu
// still works with parts left out of the scene.
platform::Button* MainMenuScene::bind(const char* path, void (MainMenuScene::*handler)()) {
  auto* button = component_at<platform::Button>(game_object(), path);
  if (button) button->on_click.add_listener([this, handler] { (this->*handler)(); });
  return button;
}

// Meant to run once per scene: a second call would add each listener again and every press would
// then be handled twice. The lookups come before the code that uses them, because the helpers pass
// over null silently.
void MainMenuScene::Display() {
  for (const char* name : {"ModeBtns", "Account", "BeKeValueBg", "BtnGuide", "BtnStore"})
    if (GameObject* go = Global::FindInActiveObjectByName(name)) go->set_active(true);

  GameObject& root = game_object();
  if (GameObject* go = root.find("DialogCanvas/NewAccountName")) addAccountPanel = go->get_component<AddAccount>();
  levelInfoText = component_at<platform::Text>(root, "ModeBtns/BtnMaoXianMode/LevelInfo");
  if (GameObject* go = root.find("DialogCanvas/AccountListPanel")) accountList = go->get_component<AccountList>();
  // The current profile may be another one when the list closes, so the adventure caption, level
  // name and shell count are read again along with the name.
  if (accountList) accountList->accountListDidCloseAction = [this] { RefreshProfileLabels(); };
  bind("Account", &MainMenuScene::onDisplayAccountListBtnClick);
  currentAcountText = component_at<platform::Text>(root, "Account/NameText");
  if (currentAcountText) currentAcountText->set_text(GetCurrentAccountString());
  if (addAccountPanel)
    addAccountPanel->addNewAccountSucceedAction = [this] {
      if (currentAcountText) currentAcountText->set_text(GetCurrentAccountString());
    };
  // With no profile yet, the player is asked for a name straight away. This has to follow the
  // lookup of addAccountPanel, as the call does nothing while that is null.
  if (DataManager::ObtainCurrentAccount().empty()) DisPlayAddAccountPanel();

  btnMaoXianMode = bind("ModeBtns/BtnMaoXianMode", &MainMenuScene::OnBtnMaoXianModeClick);
  btnTimeMode = bind("ModeBtns/BtnTimeMode", &MainMenuScene::OnBtnTimeModeClick);
  btnTiaozhanMode = bind("ModeBtns/BtnTiaoZhanMode", &MainMenuScene::OnBtnTiaoZhanModeClick);
  btnVirtualMoshi = bind("ModeBtns/BtnVirtualMoShi", &MainMenuScene::OnBtnXNiMDClick);
  set_caption(btnTimeMode.get(), Global::HandleString("LAIRT EMIT"));
  set_caption(btnTiaozhanMode.get(), Global::HandleString("EGNELLAHC"));
  set_caption(btnVirtualMoshi.get(), Global::HandleString("EDOM LAUTRIV"));

  bind("BeKeValueBg/Button", &MainMenuScene::OnGMBkeBtnClick);
  bkeValue = component_at<platform::Text>(root, "BeKeValueBg/Text");
  // Both fields refer to the same label: RefreshBKeValue writes it through bkeValue and the shower
  // counts it up through bkeValueText.
  bkeValueText = bkeValue;
  targetBKeTransform = root.find("BeKeValueBg/bkeIcon");
  blackBgForRewardBke = root.find("BlackBgPanel");
  bkeParent = root.find("BkeParentForRewardAds");
  // Placed after the buttons and labels have been found; any that were still null would keep the
  // text from the scene.
  RefreshProfileLabels();

  if (GameObject* go = root.find("DialogCanvas/StorePanel")) theStore = go->get_component<Store>();
  if (theStore) theStore->bkeValueChangeAction = [this] { RefreshBKeValue(); };

  btnMusicOn = bind("MusicSoundBtns/BtnMusicOn", &MainMenuScene::OnBtnMusicOnClick);
  btnMusicOff = bind("MusicSoundBtns/BtnMusicOff", &MainMenuScene::OnBtnMusicOffClick);
  btnSoundOn = bind("MusicSoundBtns/BtnSoundOn", &MainMenuScene::OnBtnSoundOnClick);
  btnSoundOff = bind("MusicSoundBtns/BtnSoundOff", &MainMenuScene::OnBtnSoundOffClick);
  bind("StoreAndGuideBtns/BtnGuide", &MainMenuScene::onBtnGuideClick);
  bind("StoreAndGuideBtns/BtnStore", &MainMenuScene::onBtnStoreClick);
  ShowSwitches();
}

// Everything is read from the stored data on each call and nothing is cached, so it can be called
// after any change of profile.
void MainMenuScene::RefreshProfileLabels() {
  const RiskPlayingLevelDataObject risk = DataManager::GetRiskPlayingLevelDataObject();
  set_caption(btnMaoXianMode.get(), GetAdventureCaption(risk.isBeKeAwardMode));
  if (levelInfoText) levelInfoText->set_text(GetLevelNameByType(risk.riskLevelType));
  if (currentAcountText) currentAcountText->set_text(GetCurrentAccountString());
  RefreshBKeValue();
}

void MainMenuScene::RefreshBKeValue() {
  if (bkeValue) bkeValue->set_text(std::to_string(DataManager::GetBKeValue()));
}

// A button stands for the present state, not for what a press does: the "on" button is visible
// while music is on, and pressing it turns music off.
void MainMenuScene::ShowSwitches() {
  const bool music = DataManager::ObtainMusicConfigData(), sound = DataManager::ObtainSoundConfigData();
  set_shown(btnMusicOn.get(), music);
  set_shown(btnMusicOff.get(), !music);
  set_shown(btnSoundOn.get(), sound);
  set_shown(btnSoundOff.get(), !sound);
}

void MainMenuScene::DisPlayAddAccountPanel() {
  if (addAccountPanel) addAccountPanel->Display();
}

// The music is stopped before the load. If the load fails the player is still in the menu, so it
// is started again; with stopsMenuMusic false the music is left alone either way.
void MainMenuScene::Route(const std::string& scene, bool stopsMenuMusic) {
  if (stopsMenuMusic) AudioManager::StopMusic(MusicType::MainMenuBg);
  if (!platform::SceneManager::load_scene(scene) && stopsMenuMusic) AudioManager::PlayMusic(MusicType::MainMenuBg);
}

void MainMenuScene::OnBtnMaoXianModeClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  const RiskPlayingLevelDataObject risk = DataManager::GetRiskPlayingLevelDataObject();
  // The saved scene type decides where the adventure resumes. A type without a case leaves the
  // player in the menu.
  switch (risk.playingSceneType) {
    case PlayingSceneType::ChooseAnimals:
    case PlayingSceneType::FuHuaAnimal:
      // Stored before the load, so the next scene can find out that it was entered for the
      // adventure.
      DataManager::KeepEnterAnimalXuanZeSceneGameMode(GameMode::Risk);
      Route("Scenes/AnimalFuHuaAndXuanZeScene", false);
      break;
    case PlayingSceneType::PickBeKe:
      Route("BKeDropRoundScene", true);
      break;
    case PlayingSceneType::LevelPlaying: {
      const int n = static_cast<int>(risk.riskLevelType);
      // Checked before the value is turned into a scene name, since it comes from stored data.
      if (n < 0 || n > static_cast<int>(LevelType::LVBoss)) break;  // not an adventure level
      if (risk.riskLevelType == LevelType::LV1 && !risk.isBeKeAwardMode && DataManager::IsLoadGuideScene() == 0) {
        // The first start of level 1 on this device goes through the guide, which then leads
        // into the level; the flag is device-wide.
        game_object().engine().prefs().set_int(kGuideOneShotKey, 1);
        // Marked when the guide is opened, not when it is finished, so leaving it early does not
        // bring it back. The one-shot key must also be set before the load, because Help reads it
        // as it starts.
        DataManager::SaveDidLoadGuideScene();
        Route("Help", true);
      } else {
        Route(GetSceneNameBy(risk.riskLevelType), true);
      }
      break;
    }
    case PlayingSceneType::BonusResult:
      // The saved result is handed over before the load, so that it is in place when the result
      // scene starts.
      DataManager::KeepBKeAwardResultSceneData(risk.bonusResultSceneDataString);
      Route("BonusResultScene", true);
      break;
    default:
      break;
  }
}

void MainMenuScene::OnBtnTimeModeClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  const SJianModePlayingLevelDataObject time = DataManager::ObtainSJianModeDataObject();
  // Without a chosen level (BigNone), or when the player left off before playing, the level picker
  // opens and the menu music goes on. A saved BigLV2 in play loads "Scenes/SJianModeLevel2"
  // instead, and other combinations do nothing.
  if (time.playingSceneType == PlayingSceneType::ChooseAnimals ||
      time.playingSceneType == PlayingSceneType::SJianModeLevelPicker || time.currentPayingLevelType == LevelType::BigNone) {
    Route("SJianModeLevelPickerScene", false);
  } else if (time.playingSceneType == PlayingSceneType::LevelPlaying && is_big_level(time.currentPayingLevelType)) {
    Route("Scenes/SJianModeLevel" + std::to_string(big_level_number(time.currentPayingLevelType)), true);
  }
}

void MainMenuScene::OnBtnTiaoZhanModeClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  // The challenge is open only while the adventure is in its bonus run; until then the press ends
  // in a dialog that says so with images.
  if (!DataManager::GetRiskPlayingLevelDataObject().isBeKeAwardMode) {
    auto* dialog = component_at<DialogPanel>(game_object(), "DialogCanvas/DialogPanel");
    if (!dialog) return;
    dialog->isDisplayByImage = true;
    dialog->Show(DialogBtnType::Ok);
    const AssetManager& assets = AssetManager::GetAssetManager();
    if (dialog->titleImage) dialog->titleImage->sprite = assets.notYetImgSprite;
    if (dialog->detailImage) dialog->detailImage->sprite = assets.tzhanMDNotYetDetalImgSprite;
    // Comes after both sprites are set, because the native size is that of the sprite.
    dialog->SetImagesNativeSize();
    return;
  }
  const TZhanMDPlayingLevelDataObject challenge = DataManager::ObtainTZhanMDDataObject();
  // The same choice as in OnBtnTimeModeClick, made from the challenge's own saved data.
  if (challenge.playingSceneType == PlayingSceneType::ChooseAnimals ||
      challenge.playingSceneType == PlayingSceneType::TZhanMDLevelPicker ||
      challenge.currentPayingLevelType == LevelType::BigNone) {
    Route("Scenes/TZhanMDLevelPickerScene", false);
  } else if (challenge.playingSceneType == PlayingSceneType::LevelPlaying && is_big_level(challenge.currentPayingLevelType)) {
    Route("TZhanMDLevel" + std::to_string(big_level_number(challenge.currentPayingLevelType)), true);
  }
}

void MainMenuScene::OnBtnXNiMDClick() {
  // Handles the music as Route does with stopsMenuMusic true, except that it stops before the
  // click is played.
  AudioManager::StopMusic(MusicType::MainMenuBg);
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  if (!platform::SceneManager::load_scene("XNiScene")) AudioManager::PlayMusic(MusicType::MainMenuBg);
}

void MainMenuScene::onBtnGuideClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  Route("Help", false);
}

void MainMenuScene::OpenStore() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  // From the menu the store leaves the game clock alone and shows its content in place.
  if (theStore) theStore->Display(true, false);
}

void MainMenuScene::onBtnStoreClick() { OpenStore(); }
void MainMenuScene::OnGMBkeBtnClick() { OpenStore(); }

void MainMenuScene::onDisplayAccountListBtnClick() {
  if (accountList) accountList->Display();
}

// Pressed while music is on, so it turns it off. The music is paused here, whereas Route stops it
// when the menu is left.
void MainMenuScene::OnBtnMusicOnClick() {
  DataManager::KeepMusicConfigData(false);
  set_shown(btnMusicOn.get(), false);
  set_shown(btnMusicOff.get(), true);
  AudioManager::PauseMusic(MusicType::MainMenuBg);
}

void MainMenuScene::OnBtnMusicOffClick() {
  // The setting is written before the music starts, so code that consults it on the way already
  // finds music on.
  DataManager::KeepMusicConfigData(true);
  set_shown(btnMusicOn.get(), true);
  set_shown(btnMusicOff.get(), false);
  AudioManager::PlayMusic(MusicType::MainMenuBg);
}

// Changes only the setting and the two buttons; a sound that is already playing is not touched.
void MainMenuScene::OnBtnSoundOnClick() {
  DataManager::KeepSoundConfigData(false);
  set_shown(btnSoundOn.get(), false);
  set_shown(btnSoundOff.get(), true);
}

void MainMenuScene::OnBtnSoundOffClick() {
  DataManager::KeepSoundConfigData(true);
  set_shown(btnSoundOn.get(), true);
  set_shown(btnSoundOff.get(), false);
}

void MainMenuScene::OnWatchVideoToFreeGetBKeBtnClick() {
  // Hides the button 0.35 seconds after the press, even when there is no ads manager. The
  // one-second check shows it again once another video is ready.
  delay(0.35f, [this] {
    if (watchVideoToFreeGetBkeBtn) watchVideoToFreeGetBkeBtn->game_object().set_active(false);
  });
  GAdMobManager* ads = GAdMobManager::Get();
  if (!ads) return;
  ads->DisplayRewarderAD();
  // Paid only when the reward came before the close.
  platform::Ref<MainMenuScene> self(this);
  // The ads manager holds these callbacks and the menu may be gone when they run, so they capture
  // a Ref and test it first.
  ads->rewardedEarnDidSucceedAction = [self] {
    if (self) self->isRewardSucceed = true;
  };
  ads->rewardedADDidClosedAction = [self] {
    if (!self || !self->isRewardSucceed) return;
    // The shells are stored at once; the counter climbs to them as the shower arrives.
    self->SpawnBeKe();
    // SpawnBeKe only queues its first step, half a second away, so the new total is stored before
    // any arrival limits the label to it.
    DataManager::ChangeBeKeValueBy(Global::ADRewardBKeCount);
    // Cleared after payment, so that a later video closed without a reward pays nothing.
    self->isRewardSucceed = false;
  };
}

// ---------------------------------------------------------------- the shell shower

void MainMenuScene::SpawnBeKe() {
  bkeList.clear();  // only this shower's shells
  growTweens_.clear();
  // A provisional count; MoveAllBKesTask replaces it with the number of shells really made.
  showerLeft_ = bkeCount;
  Delay(0.5f, [this] {
    if (GameObject* black = blackBgForRewardBke.get()) black->set_active(true);
    AudioManager::PlaySound(SoundType::ADVideoRewardSuccess, 1);
    SpawnOneBKe(0);
  });
}

void MainMenuScene::SpawnOneBKe(int index) {
  // Each call makes one shell and schedules the next 0.01 seconds later, so the call with index
  // equal to bkeCount ends the chain. The flight waits for all the growing tweens, the slowest of
  // which may take a full second.
  if (index >= bkeCount) {
    platform::Ref<MainMenuScene> self(this);
    platform::Tweens::when_all(growTweens_, [self] { if (self) self->MoveAllBKesTask(); }, this);
    return;
  }
  GameObject* parent = bkeParent.get();
  if (rewardBkeTemplate && parent) {
    const platform::Vec3 at{platform::Random::range(-2.f, 2.f), platform::Random::range(-0.9f, 0.98f), 1};
    GameObject& shell = game_object().engine().instantiate(rewardBkeTemplate, at, parent);
    platform::Transform& t = shell.transform();
    // The shell starts at zero size and grows to 0.4, with OutBack taking it slightly beyond that
    // before it settles.
    t.set_local_scale({0, 0, 1});
    t.set_local_rotation_z(platform::Random::range(-30.f, 30.f));
    growTweens_.push_back(platform::Tweens::scale(t, platform::Vec3{0.4f, 0.4f, 1}, platform::Random::range(0.25f, 1.f))
                              .set_ease(platform::Ease::OutBack));
    // Kept as a Ref, so a shell destroyed before its flight reads as null in MoveBKeTask instead
    // of dangling.
    bkeList.emplace_back(&shell);
  }
  Delay(0.01f, [this, index] { SpawnOneBKe(index + 1); });
}

void MainMenuScene::MoveAllBKesTask() {
  // Shells that were never made (no template) count as arrived.
  showerLeft_ = static_cast<int>(bkeList.size());
  // With nothing to fly there will be no arrival to remove the dark backdrop, so it is hidden
  // here.
  if (bkeList.empty()) {
    if (GameObject* black = blackBgForRewardBke.get()) black->set_active(false);
    return;
  }
  MoveBKeTask(0);
}

// Shells leave 0.05 seconds apart and fly for 0.55, so they overlap: the first lands at about the
// moment the twelfth sets off. The chain ends when the index passes the last shell.
void MainMenuScene::MoveBKeTask(std::size_t index) {
  if (index >= bkeList.size()) return;
  if (GameObject* shell = bkeList[index].get()) {
    // Without a target the shell "flies" to where it already is; the tween still completes, so the
    // arrival is counted.
    platform::Vec3 to = targetBKeTransform ? targetBKeTransform->transform().position() : shell->transform().position();
    platform::Ref<MainMenuScene> self(this);
    platform::Ref<GameObject> flying(shell);
    platform::Tweens::move(shell->transform(), to, 0.55f)
        .set_ease(platform::Ease::InBack)
        .on_complete([self, flying] {
          if (GameObject* s = flying.get()) s->set_active(false);
          if (self) self->ReactToBKeValue([self] { if (self) self->OnBKeArrived(); });
        });
  } else {
    // A shell that has gone is counted at once; otherwise showerLeft_ would never reach zero and
    // the backdrop would stay.
    OnBKeArrived();
  }
  Delay(0.05f, [this, index] { MoveBKeTask(index + 1); });
}

// Runs `then` at once when a punch is playing or there is no icon, and otherwise when the new
// punch completes. A shell that lands 0.05 seconds after the first is therefore counted before it,
// as the first waits for its 0.1 second punch.
void MainMenuScene::ReactToBKeValue(std::function<void()> then) {
  // One punch at a time: an arrival during a punch only counts.
  if (bkeReactionTween.is_playing() || !targetBKeTransform) {
    then();
    return;
  }
  bkeReactionTween = platform::Tweens::punch_scale(targetBKeTransform->transform(), {0.1f, 0.1f, 0.1f}, 0.1f, 10, 1)
                         .set_ease(platform::Ease::InOutElastic)
                         .on_complete(std::move(then));
}

void MainMenuScene::OnBKeArrived() {
  if (platform::Text* label = bkeValueText.get()) {
    // Counted from what the label shows, never past the stored total (the store may have
    // written the label meanwhile).
    int shown = 0;
    // stoi throws when the label holds no number or one too large for an int. The stored total is
    // used then, and the limit below leaves exactly that total on the label.
    try {
      shown = std::stoi(label->text());
    } catch (...) {
      shown = DataManager::GetBKeValue();
    }
    // For example, with a worth of 10 and a stored total of 1000, a label of 980 becomes 990, and
    // one of 995 becomes 1000 rather than 1005.
    label->set_text(std::to_string(std::min(shown + bkeWorth, DataManager::GetBKeValue())));
  }
  AudioManager::PlaySound(SoundType::JinBiCollected, soundPitch);
  soundPitch += 0.5f;
  // Only the arrival that brings the count to zero goes on to end the shower; the backdrop then
  // stays another 0.35 seconds so the final number can be seen.
  if (--showerLeft_ > 0) return;
  showerLeft_ = 0;
  Delay(0.35f, [this] {
    if (GameObject* black = blackBgForRewardBke.get()) black->set_active(false);
  });
}

void MainMenuScene::CreateBottomBubbles() {
  platform::Engine& engine = game_object().engine();
  platform::GameObject* go =
      AssetManager::InstantiateAtPlace(engine, AssetManager::GetAssetManager().particleTemplates, 2, "Canvas/BubblePlaceHolder");
  auto* bm = go ? go->get_component<BubbleManager>() : nullptr;
  // Without the template or its BubbleManager the menu simply has no bubbles.
  if (!bm) return;
  bm->rateOverTime = 0.4f;
  bm->maxParticles = 100000;
  bm->orderInLayer = 1;
  bm->minSpeed = 0.6f;
  bm->maxSpeed = 1.3f;
  bm->isLoop = true;
  // The far corner of the screen gives half the visible width in world units when the camera is
  // centred on x = 0, hence the doubling: a corner at x = 5 gives 10.
  if (platform::Camera* cam = platform::Camera::main())
    bm->xscale = 2 * cam->screen_to_world_point({static_cast<float>(engine.screen().width),
                                                 static_cast<float>(engine.screen().height)}).x;
}

// Moves the side groups in from the screen edges, but only on a canvas narrower than
// kNarrowCanvasWidth; wider ones keep the positions set in the scene.
void MainMenuScene::AdjustLayout() {
  platform::Engine& engine = game_object().engine();
  GameObject* canvasObject = engine.find("Canvas");
  auto* canvas = canvasObject ? canvasObject->get_component<platform::Canvas>() : nullptr;
  platform::Camera* cam = platform::Camera::main();
  if (!canvas || !cam || canvas->width() >= kNarrowCanvasWidth) return;
  float m = engine.screen().safe_area.x;
  // A safe area that starts at 0 reports no inset on the left, so a fixed margin is used. The same
  // margin serves both sides: with m = 100 on a screen 2000 wide, the groups go to pixels 100 and
  // 1900.
  if (m == 0) m = kDefaultMargin;
  const float left = cam->screen_to_world_point({m, 0}).x;
  const float right = cam->screen_to_world_point({static_cast<float>(engine.screen().width) - m, 0}).x;
  auto move_x = [&](const char* path, float x) {
    if (GameObject* go = engine.find(path)) {
      platform::Vec3 p = go->transform().position();
      // Only x changes place; the height is kept and z is set to 0.
      go->transform().set_position({x, p.y, 0});
    }
  };
  move_x("Canvas/Account", left);
  move_x("Canvas/MusicSoundBtns", left);
  move_x("Canvas/BeKeValueBg", right);
  move_x("Canvas/StoreAndGuideBtns", right);
}
