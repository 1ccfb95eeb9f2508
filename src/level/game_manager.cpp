/*
 * Runs a level from start-up to its end. Start-up finds the scene's objects by path, subscribes to
 * their events and stocks the tank; after that a per-frame step tests for win and loss before it
 * looks at the pointer. A press is gathered into a plain context, judged by a function without
 * side effects, and then carried out as a pet action, a coin pickup, a weapon hit or a food drop.
 * What the level makes is held in lists of references, and several creators search their list for
 * an inactive object of the same kind before making a new one. The counts and nearest-object
 * searches read those same lists, so an entry may be gone, hidden or dead and has to be tested
 * before use.
 */
#include "level/game_manager.hpp"

#include <algorithm>
#include <limits>

#include "foundation/data_manager.hpp"
#include "foundation/global.hpp"
#include "foundation/asset_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "frontend/store.hpp"
#include "pets/animal_flash_fish.hpp"
#include "pets/animal_q_ei.hpp"
#include "pets/k_dou_b_sheng_panel.hpp"
#include "pets/animal_zheng_zhu_bei.hpp"
#include "pets/jl_animal.hpp"
#include "level/left_v_menu_bar.hpp"
#include "level/total_money.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_2d.hpp"
#include "platform/core/random.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/time.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/pickups/jing_bi.hpp"
#include "platform/core/log.hpp"
#include "tank/aliens/alien_long_bone.hpp"
#include "tank/aliens/jl_alien.hpp"
#include "tank/fish/four_legged_fish.hpp"
#include "tank/fish/two_tongs_fish.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/pickups/shi_wu.hpp"
#include "tank/effects/bubble_manager.hpp"
#include "tank/effects/fish_blood.hpp"
#include "tank/pickups/bke.hpp"
#include "tank/pickups/bke_manager.hpp"
#include "tank/projectiles/energy_ball.hpp"
#include "tank/projectiles/guided_bomb.hpp"
#include "tank/projectiles/weapon_hit.hpp"
#include "virtual_aquarium/xni_left_menu_bar.hpp"
#include "virtual_aquarium/xni_t_you_fish.hpp"

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// Folds two misses into one null: a reference whose object is gone, and an object that has no T.
// Callers therefore need a single test.
template <class T>
T* ComponentOf(const platform::Ref<GameObject>& ref) {
  GameObject* go = ref.get();
  return go ? go->get_component<T>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- hooks

void GameManager::OnDialogNewGameConfirmButtonClick() {
  // Pausing is held in three places, the flag that stops LevelFrameWork, the audio listener and
  // the time scale, and all three are released here. The listener is released before the click
  // sound is started.
  Global::isGamePaused = false;
  platform::AudioListener::set_pause(false);
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  platform::Time::set_time_scale(1);
}

AnimailType GameManager::GetThisLevelFuHuaAnimal() const { return AnimailType::WoLiu; }

// Turns a pet kind into its place in animalTemplates. Kinds up to KDou keep their number, while
// DXiang to QEi sit one place lower because the list leaves out a kind between the two ranges. A
// kind numbered v in the second range is thus found at v - 1, and anything else gives -1, meaning
// no template.
int GameManager::AnimalTemplateIndexOf(AnimailType type) {
  int v = static_cast<int>(type);
  if (v >= 0 && v <= static_cast<int>(AnimailType::KDou)) return v;
  if (v >= static_cast<int>(AnimailType::DXiang) && v <= static_cast<int>(AnimailType::QEi)) return v - 1;
  return -1;
}

void GameManager::LoadFuHuaAnimalScene(AnimailType) {
  // The picking scene's mode (0) is stored with the save layer.
  platform::SceneManager::load_scene("AnimalFuHuaAndXuanZeScene");
}

// A fish grown up reveals the shop bar buttons its new size unlocks, then the grown fish is made.
void GameManager::OnZJFishGrowUpEvent(ZJFishType newtype, Vec2 pos, Direction direction, int leftCountTimer,
                                      int generateJingBiTimeCountTmp, Vec2 nextPos, int sortingOrder,
                                      int timercounForChildBirth, bool isXNiLevelFish,
                                      const XNiPurchasedFishData* xnifishData) {
  // Two levels are in play here: the scene's level decides which shop buttons appear, while the
  // record's level decides whether a first-run pointer is shown with them.
  const LevelType level = GetLevelType();
  const bool aquarium = gameMode == GameMode::XNi;
  // The first-run pointers follow the adventure record's level, not the scene's.
  const bool firstRun = gameMode == GameMode::Risk && riskPlayingLevelDataObject &&
                        !riskPlayingLevelDataObject->isBeKeAwardMode;
  // Without an adventure record this falls back to the scene's level, but firstRun is false then,
  // so no pointer depends on the fallback.
  const LevelType recordLevel = riskPlayingLevelDataObject ? riskPlayingLevelDataObject->riskLevelType : level;
  const bool motherLevel = (level >= LevelType::LV16 && level <= LevelType::LV20) || level == LevelType::BigLV4;
  LeftVMenuBar* bar = menuBar.get();
  // On a mother level every new size enters this branch, so a Medium fish there reveals nothing,
  // whereas on another level it reaches the last branch and reveals the fish button.
  if (motherLevel || newtype == ZJFishType::biggest) {
    if (newtype == ZJFishType::biggest && !aquarium && level != LevelType::LV1) {
      if (bar) bar->ShowGMShiWuTypeButton(ShiWuType::Little);
      if (firstRun && recordLevel == LevelType::LV2) {
        ShowMenuPrompt(MenuPromptType::UpgradeShiWu);
        ShowBottomPromptAtOnceByType(BottomPromptType::UpgradeShiWuType);
      }
      // LV2 reveals just the food type button. For example, a biggest fish on LV2 brings one
      // button, and on a later level outside the aquarium it brings two.
      if (level != LevelType::LV2 && bar) bar->ShowGMShiWuMaxCountButton(1);
    } else if (newtype == ZJFishType::MediumFishMom) {
      if (bar) bar->ShowGMFishMomButton();
    }
  } else if (newtype == ZJFishType::Medium && !aquarium) {
    if (bar) bar->ShowGMZJFishButton();
    if (firstRun && recordLevel == LevelType::LV1) ShowMenuPrompt(MenuPromptType::GMZJFish);
  }
  // Runs for every growth, whether or not a button was revealed. The two flags say that the new
  // fish is not dropped from the top and that it comes from a growth, so it carries on with the
  // timers, target and sorting order of the old one.
  CreateZJFish(newtype, pos, direction, false, true, leftCountTimer, generateJingBiTimeCountTmp, nextPos, sortingOrder,
               timercounForChildBirth, isXNiLevelFish, xnifishData);
}

// ---------------------------------------------------------------- start-up

void GameManager::on_start() { CommonStartUp(); }

// The order matters: the base start-up and the saved record come first, then the scene lookups and
// listeners, then the tank's contents, and the record is written last. A scene object that is not
// found just leaves its binding out, so later code tests these references before using them.
void GameManager::CommonStartUp() {
  platform::Engine& engine = game_object().engine();
  BaseClass::on_start();
  assetManager = &AssetManager::GetAssetManager();
  if (auto* go = engine.find("Canvas/GUI/TopRightUILayout/BtnPause"))
    if (auto* b = go->get_component<platform::Button>()) b->on_click.add_listener([this] { OnBtnPauseClick(); });
  if (auto* go = engine.find("Canvas/GUI/TopRightUILayout/BeKeTotalValue/Text"))
    totalBKeValueTxt = go->get_component<platform::Text>();
  RefreshTotalBKeValueText();
  // Has to run before the money and the menu bar are set up, because both read
  // gameManagerDataObject below. With no record the money starts from the default.
  InitGameManagerDataFromSavedData();
  int recordMoney = gameManagerDataObject ? gameManagerDataObject->money : Global::DefaultMoney;
  if (gameMode == GameMode::XNi) {
    xniMenuBar = engine.find("Canvas/GUI/XNiMenuBar");
    if (auto* bar = xniMenuBar ? xniMenuBar->get_component<XNILeftMenuBar>() : nullptr) {
      // The listener holds a reference instead of a bare this, so a menu click that arrives after
      // the manager is gone is dropped.
      platform::Ref<GameManager> self(this);
      bar->onXNILeftMenuBarClickEvent.add_listener([self](XNIMenuType type) {
        if (GameManager* gm = self.get()) gm->OnXNiMenuBarItemClick(type);
      });
    }
  } else {
    if (auto* go = engine.find("Canvas/GUI/TopRightUILayout/MoneyBg/TotalMoney")) theMoney = go->get_component<TotalMoney>();
    if (theMoney) theMoney->SetMoney(recordMoney);
    if (auto* go = engine.find("Canvas/GUI/LeftVMenuBar")) menuBar = go->get_component<LeftVMenuBar>();
    if (LeftVMenuBar* bar = menuBar.get()) {
      // The bar takes its saved state before the purchase listeners are added, so nothing it might
      // raise while restoring can be taken for a new purchase.
      if (gameManagerDataObject) bar->InitFromSavedData(gameManagerDataObject->leftVMenuBarDataStr);
      bar->onGMShiwuTypeSucceedEvent.add_listener([this] { OnGMShiWuTypeDidSucceed(); });
      bar->onGMXiaoSRYSucceedEvent.add_listener([this] { OnGMXiaoSRYDidSucceed(); });
      bar->onGMFourLeggedFishSucceedEvent.add_listener([this] { OnGMFourLeggedFishDidSucceed(); });
      bar->onGMTwoTongsFishSucceedEvent.add_listener([this] { OnGMTwoTongsFishDidSucceed(); });
      bar->onGMBigHeadFishSucceedEvent.add_listener([this] { OnGMBigHeadFishDidSucceed(); });
      bar->onGMSJianModeAnimalSucceedEvent.add_listener([this] { OnSJianModeGMRandomAnimalDidSucceed(); });
    }
  }
  pausePanel = engine.find("Canvas/GUI/SubCanvas/PausePanel");
  gameoverPanel = engine.find("Canvas/GUI/SubCanvas/GameOverPanel");
  if (auto* go = engine.find("Canvas/GUI/BottomPrompts/Bg/Image")) bottomPromptImage = go->get_component<platform::Image>();
  dialogPanel = engine.find("Canvas/GUI/SubCanvas/DialogPanel");
  noNetworkTipPanel = engine.find("Canvas/GUI/SubCanvas/NoNetworkTipPanel");
  theStore = engine.find("Canvas/GUI/SubCanvas/StorePanel");
  if (Store* store = theStore ? theStore->get_component<Store>() : nullptr)
    store->bkeValueChangeAction = [self = platform::Ref<GameManager>(this)] {
      if (self) self->RefreshTotalBKeValueText();
    };
  // The aquarium has no losing condition in LevelFrameWork, so the revive panel is looked up for
  // the other modes.
  if (gameMode != GameMode::XNi) revivePanel = engine.find("Canvas/GUI/SubCanvas/RevivePanel");
  if (auto* go = engine.find("Canvas/GUI/TopRightUILayout/BeKeTotalValue/Button")) {
    btnStore = go->get_component<platform::Button>();
    if (btnStore) btnStore->on_click.add_listener([this] { OnBtnStoreClick(); });
  }
  kDouBShengPanel = engine.find("Canvas/GUI/KDouBShengCanvas");
  if (KDouBShengPanel* panel = kDouBShengPanel ? kDouBShengPanel->get_component<KDouBShengPanel>() : nullptr)
    panel->onKDouBShengDidSelectedItemEvent.add_listener([this](AnimailType type) { OnKDouBShengPanelDidSelectItem(type); });
  BindLevelFlowPanels();
  StartCheckNetwork();

  LevelType level = GetLevelType();
  if (level == LevelType::LVBoss) {
    PlayAlienExistBgMusic();
    // With the level already won, the end tip is all that is set up: no pets are brought out, no
    // boss is scheduled and the alien tick stays off.
    if (isBossLevelSucceed) {
      DisplayEndBossLevelTip();
    } else {
      // The pets are the player's lives here: with none left from the record, all come.
      if (!IsHasSurviveAnimal()) DisplayAllAnimalsExceptAnimalRelifeFish();
      // A boss already in the list, or one that has been killed, must not be followed by a second
      // one when the level is entered again.
      if (!IsHasBossAlien() && !isBossKilled) {
        const platform::Rect& r = availableSwimArea;
        // The spot is drawn now and used three seconds later. The margins keep the boss off the
        // edges: in an area whose x runs from -8 to 8, its x falls between -6.5 and 6.5.
        Vec2 at{platform::Random::range(r.x_min() + 1.5f, r.x_max() - 1.5f),
                platform::Random::range(r.y_min() + 2.f, r.y_max() - 1.2f)};
        delay(3, [this, at] { ShowBossAlien(at); });
      }
      StartAlienTick();
    }
  } else if (level != LevelType::XNi) {
    // A tank without living fish gets starters dropped from the top: one little mother fish on
    // LV16 to LV20 and BigLV4, two little fish elsewhere. Fish hidden by the whale count as
    // living, so they prevent this.
    if (ObtainAliveFishCount() == 0) {
      bool mother = level >= LevelType::LV16 && level <= LevelType::LV20;
      mother = mother || level == LevelType::BigLV4;
      if (mother) {
        CreateZJFish(ZJFishType::LittleFishMom, {}, Direction::Left, true, false, 0, 0, {}, 50, 0, false, nullptr);
      } else {
        for (int i = 0; i < 2; ++i)
          CreateZJFish(ZJFishType::Little, {}, Direction::Left, true, false, 0, 0, {}, 50, 0, false, nullptr);
      }
    }
    if (gameMode == GameMode::Risk)
      if (auto* go = engine.find("Canvas/GUI/TxtWhickLevel"))
        if (auto* t = go->get_component<platform::Text>()) t->set_text(GetLevelInfoString());
    // LV1 runs without the alien tick, so this start-up brings no alien waves there.
    if (level != LevelType::LV1) StartAlienTick();
    ChooseLevelStartMusic();
  }
  StartKeepDataTimer();
  // Comes after the tank is stocked, so the starter fish are already listed. A boss scheduled
  // above is still waiting for its delay at this point.
  KeepGameManagerData();
  DisplayWholeButtomBubbleParticle();
}


// Makes one looping bubble emitter at the placeholder, or at the origin when the scene has none.
// Without the template or its BubbleManager there is nothing to configure and the method ends
// early.
void GameManager::DisplayWholeButtomBubbleParticle() {
  const platform::GameTemplate* tmpl = AssetManager::At(Catalogue().particleTemplates, 2);
  if (!tmpl) return;
  platform::Engine& engine = game_object().engine();
  Vec3 at{};
  if (GameObject* mark = engine.find("Canvas/GUI/BubblePlaceHolder")) at = mark->transform().position();
  GameObject& go = engine.instantiate(*tmpl, at);
  BubbleManager* bm = go.get_component<BubbleManager>();
  if (!bm) return;
  bm->rateOverTime = 0.2f;
  bm->maxParticles = 100000;
  bm->orderInLayer = 1;
  bm->duration = 1;
  bm->minSpeed = 0.6f;
  bm->maxSpeed = 1.3f;
  bm->isLoop = true;
  bm->newMaterial = Catalogue().whiteBubbleMaterial;
  // Twice the world x of the screen's right edge is the full visible width as long as the camera
  // is centred on x = 0. An edge at 8.9, for example, gives a width of 17.8.
  if (platform::Camera* cam = platform::Camera::main())
    bm->xscale = 2 * cam->screen_to_world_point({static_cast<float>(engine.screen().width),
                                                 static_cast<float>(engine.screen().height)}).x;
}


void GameManager::OnBtnStoreClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  if (Store* store = theStore ? theStore->get_component<Store>() : nullptr) store->Display(false, false);
}

void GameManager::RefreshTotalBKeValueText() {
  if (totalBKeValueTxt) totalBKeValueTxt->set_text(std::to_string(DataManager::GetBKeValue()));
}

void GameManager::DisplayEndBossLevelTip() {
  endBossLevelTipOb = game_object().engine().find("Canvas/GUI/SubCanvas/EndBossLevelTip");
  if (endBossLevelTipOb) endBossLevelTipOb->set_active(true);
}

// The tip is placed 0.45 above the given point. The warning sound does not depend on the template,
// so it plays even when there is no tip to show.
void GameManager::DisplayAnimalRecharingTip(Vec2 pos) {
  if (const platform::GameTemplate& t = Catalogue().rechargingTipTemplate)
    game_object().engine().instantiate(t, {pos.x, pos.y + 0.45f, 0});
  AudioManager::PlaySound(SoundType::Warning, 1);
}

// Acts on canvases narrower than 1000 and leaves wider ones as the scene laid them out. The
// layout's x becomes the world position of the pixel 10 left of the screen's right edge, for
// example pixel 950 on a 960 pixel screen, while its y and z are kept.
void GameManager::AdjustTopRightUILayout() {
  platform::Engine& engine = game_object().engine();
  GameObject* canvasObject = engine.find("Canvas");
  if (!canvasObject) return;
  auto* canvas = canvasObject->get_component<platform::Canvas>();
  if (!canvas || canvas->width() >= 1000) return;
  GameObject* layout = engine.find("Canvas/GUI/TopRightUILayout");
  platform::Camera* cam = platform::Camera::main();
  if (!layout || !cam) return;
  Vec3 p = layout->transform().position();
  p.x = cam->screen_to_world_point({static_cast<float>(engine.screen().width) - 10, 0}).x;
  layout->transform().set_position(p);
}

// The boss level starts this music in start-up, so it is stopped here to keep it from playing on
// after the level's object is gone.
void GameManager::on_destroyed() { StopAlienExistBgMusic(); }

// ---------------------------------------------------------------- per frame

void GameManager::on_update() { LevelFrameWork(); }

// The edges themselves count as outside. With x = -5 and width = 10, a point at 4.99 is inside and
// one at exactly 5 is not.
bool GameManager::InsideSwimArea(Vec2 p) const {
  const platform::Rect& a = availableSwimArea;
  return p.x > a.x && p.x < a.x + a.width && p.y > a.y && p.y < a.y + a.height;
}

// With no main camera the result is the NO_POSITION marker, not a real point. The callers here
// pass it straight to InsideSwimArea.
Vec2 GameManager::PointerWorld() const {
  platform::Camera* cam = platform::Camera::main();
  if (!cam) return Global::NO_POSITION;
  Vec3 w = cam->screen_to_world_point(platform::Input::mouse_position());
  return {w.x, w.y};
}

// Relies on the tag: an interface element without the "Button" tag does not hold a press back from
// the tank behind it.
bool GameManager::IsTouchOnButton() const { return platform::EventSystem::is_pointer_over_tag("Button"); }

// Ended and paused levels leave first, then win and loss are settled, and the pointer is read
// last, so a press in the frame that ends the level has no effect.
void GameManager::LevelFrameWork() {
  if (isLevelFail || Global::isGamePaused) return;
  bool isBoss = GetLevelType() == LevelType::LVBoss;
  if (isBoss) {
    if (isBossLevelSucceed) return;
    // Winning takes all three: the boss killed, no alien alive and a pet alive. If the last pet is
    // dead when the boss falls, this test fails and the loss below applies.
    if (isBossKilled && !IsAlienExist() && IsHasSurviveAnimal()) {
      // Set before the record is written, and it also makes the next frame return early, so the
      // reward button, the tip and the save happen once.
      isBossLevelSucceed = true;
      if (LeftVMenuBar* bar = menuBar.get()) bar->ShowWholeEggButtonForBossLevel();
      DisplayEndBossLevelTip();
      KeepGameManagerData();
      return;
    }
    if (!IsHasSurviveAnimal()) {
      // Every pet is dead: lost, with no revive; the adventure record stays, so the adventure
      // button leads back into the boss level.
      isLevelFail = true;
      // With isLevelFail set, later frames return at the top, so the game over panel is scheduled
      // a single time.
      ClearGameManagerData(true);
      Delay(kBossGameOverAfterSeconds, [this] { DisplayGameOverPanel(); });
      return;
    }
  } else {
    if (isLevelPassThrough) return;
    if (gameMode != GameMode::XNi) {
      // Gives the number of living fish and, going by its name and its use in the dump, keeps
      // details of the last one. The aquarium skips this step, so an empty aquarium does not end
      // the level.
      const int alive = InitTheLastAliveFishInfo();
      if (alive == 0) {
        OnNoFishAlive();
        return;
      }
    }
  }

  bool pressed = platform::Input::get_mouse_button_down(0);
  if (pressed) {
    // A press that begins on a button leaves the flag unset, so sliding from the button into the
    // water collects nothing until the pointer is released and pressed again.
    if (!IsTouchOnButton() && !isTouchingDown) {
      // Set even when the press lands outside the swim area, so a drag that starts at the edge and
      // moves in still picks up coins.
      isTouchingDown = true;
      Vec2 p = PointerWorld();
      if (InsideSwimArea(p)) DispatchTap(p);
    }
  } else if (platform::Input::get_mouse_button_up(0) || !platform::Input::get_mouse_button(0)) {
    // Also when the release happened while this work was not running (paused, reviving): a
    // stuck flag would swallow the next press and keep collecting under a hovering mouse.
    isTouchingDown = false;
  }

  // Runs on every frame of a hold, including the first. Dragging collects coins only: pet actions,
  // weapon hits and food come from DispatchTap, once per press.
  if (isTouchingDown) {
    Vec2 p = PointerWorld();
    if (InsideSwimArea(p))
      if (platform::Collider2D* c = platform::Physics2D::overlap_point(p))
        if (c->game_object().compare_tag("JingBi")) CollectCoinUnderFinger(c->game_object());
  }
}

void GameManager::CollectCoinUnderFinger(GameObject& coin) {
  if (auto* j = coin.get_component<JingBi>()) j->SetCollected(true);
}

// Looks at the single pet made through the tadpole's panel. That pet is kept out of
// pickedAnimalList, so searches of the list do not find it.
bool GameManager::MadePetIs(AnimailType type) const {
  JLAnimal* made = JLAnimal::Of(theAnimalFromKDouBSheng.get());
  return made && made->GetAnimalType() == type;
}

bool GameManager::IsHasAnimalWhiteHaiTun() const { return IsPetPresent(AnimailType::WhiteHaiTun); }
bool GameManager::IsHasAnimalLampFish() const { return IsPetPresent(AnimailType::LampFish); }

GameObject* GameManager::FindAnimalLampFish() const {
  // Picked pets are searched first, and the panel-made pet is considered next, but not while a
  // transformation is under way. The result may be an inactive object, since activity is not
  // tested.
  if (IsAnimalPicked(AnimailType::LampFish))
    for (auto& ref : pickedAnimalList)
      if (JLAnimal* a = JLAnimal::Of(ref.get()); a && a->GetAnimalType() == AnimailType::LampFish) return ref.get();
  if (!isKDouBShenging && theAnimalFromKDouBSheng && MadePetIs(AnimailType::LampFish))
    return theAnimalFromKDouBSheng.get();
  return nullptr;
}


// Works on the context alone and changes nothing in the level; DispatchTap gathers the facts and
// carries out the result. The action and the weapon or food outcome are decided separately, so one
// tap can, for example, collect a coin and also hit with the weapon.
GameManager::TapOutcome GameManager::DecideTap(const TapContext& c) {
  TapOutcome out;
  // Open water and colliders with an unlisted tag leave this true, so food can be dropped there.
  bool mayDrop = true;
  if (c.hitCollider) {
    const std::string_view t = c.tag;
    bool petTag = t == "Animal" || t == "AnimalFlashFish" || t == "AnimalZhengZhuBei" || t == "AnimalQEi";
    if (c.isDoubleTap) {
      if (petTag) {
        mayDrop = false;
        if (c.petIsKDou) {
          out.action = TapAction::OpenTransformationPanel;
        } else if (c.petIsTadpoleMade) {
          // The recharge value counts as full from 1 on: at 0.6 the player gets the tip, at 1 the
          // panel opens.
          out.action = c.petRecharge < 1 ? TapAction::ShowRechargingTip : TapAction::CancelWaitAndOpenPanel;
        }
      }
    } else if (t == "Animal") {
      // An ordinary pet with this tag has no tap action, so food falls through it. KDou and
      // panel-made pets answer to a double tap, and their first tap must not drop food.
      mayDrop = !(c.petIsTadpoleMade || c.petIsKDou);
    } else if (t == "JingBi") {
      out.action = TapAction::CollectCoin;
      mayDrop = false;
    } else if (t == "AnimalZhengZhuBei") {
      // A panel-made pet cannot react at once, because this tap may be the first half of a double
      // tap that opens the panel. Other pets have no such second meaning and react immediately.
      // The same choice is made for the flash fish and the QEi below.
      out.action = c.petIsTadpoleMade ? TapAction::StartSingleTapWait : TapAction::ZhengZhuBeiDidTouch;
      mayDrop = false;
    } else if (t == "GuidedBomb") {
      out.action = TapAction::DestroyGuidedBomb;
      mayDrop = false;
    } else if (t == "EnergyBall") {
      out.action = TapAction::TouchEnergyBall;
      mayDrop = false;
    } else if (t == "AnimalFlashFish") {
      out.action = c.petIsTadpoleMade ? TapAction::StartSingleTapWait : TapAction::FlashFishTouched;
      mayDrop = false;
    } else if (t == "AnimalQEi") {
      out.action = c.petIsTadpoleMade ? TapAction::StartSingleTapWait : TapAction::FireQuanTou;
      mayDrop = false;
    } else if (t == "BKe") {
      // There is no action for this tag; the tap is just kept from dropping food on the item.
      mayDrop = false;
    }
  }
  // A weapon hit and a food drop exclude each other. When a Pangzi is the only alien alive outside
  // the boss level, this is false and the tap still feeds.
  if (c.alienExceptPangziAlive || c.isBossLevel) {
    out.weaponHit = true;
  } else {
    out.dropFood = mayDrop && !c.isBossLevel;
  }
  return out;
}

// Gathers the context, asks DecideTap and carries out the answer. The aliens are checked before
// anything happens, so the tap's own effects cannot change which kind of tap it was.
void GameManager::DispatchTap(Vec2 p) {
  bool alienExceptPangzi = IsAlienExistExceptPangzi();
  LevelType level = GetLevelType();
  TapContext ctx;
  ctx.alienExceptPangziAlive = alienExceptPangzi;
  ctx.isBossLevel = level == LevelType::LVBoss;
  platform::Collider2D* hit = platform::Physics2D::raycast_point(p);
  std::string tag;
  if (!hit) {
    // Forgetting the tag means that a tap on open water between two taps on a pet breaks the pair,
    // however quick they are.
    lastClickColliderTag.clear();
  } else {
    tag = hit->game_object().tag();
    float now = platform::Time::time();
    ctx.hitCollider = true;
    ctx.tag = tag;
    // Has to be worked out before the stored time and tag are overwritten below. The tag is
    // compared, not the object, and any living alien rules a double tap out. The second tap is
    // stored as well, so a third quick one pairs with it.
    ctx.isDoubleTap = (now - lastClickTime) <= DOUBLE_CLICK_TIME && tag == lastClickColliderTag && !IsAlienExist();
    lastClickTime = now;
    lastClickColliderTag = tag;
    if (JLAnimal* pet = JLAnimal::Of(&hit->game_object())) {
      ctx.petIsKDou = pet->GetAnimalType() == AnimailType::KDou;
      ctx.petIsTadpoleMade = pet->isComeKDouBSheng;
      ctx.petRecharge = pet->kdouBShengProgressBarValue;
    }
  }
  TapOutcome out = DecideTap(ctx);
  // DecideTap names an action only when a collider was hit, so hit is not null in any case below
  // that uses it. An action added for open water would break this.
  switch (out.action) {
    case TapAction::CollectCoin: CollectCoinUnderFinger(hit->game_object()); break;
    case TapAction::StartSingleTapWait: SingleTouchOnAnimal(hit->game_object()); break;
    case TapAction::ShowRechargingTip: {
      // The first tap of the pair may have started the single-tap wait; left running, it would
      // trigger the pet's own action after the tip. The next case cancels it for the same reason.
      cancel(singleTouchOnAnimalWait);
      Vec3 at = hit->game_object().transform().position();
      DisplayAnimalRecharingTip({at.x, at.y});
      break;
    }
    case TapAction::CancelWaitAndOpenPanel:
      cancel(singleTouchOnAnimalWait);
      DisplayKDouBShengPanel();
      break;
    case TapAction::OpenTransformationPanel: DisplayKDouBShengPanel(); break;
    // These three share one call, as TouchPetByTag reads the tag again and picks the component.
    // The delayed single tap ends up in the same method.
    case TapAction::ZhengZhuBeiDidTouch:
    case TapAction::FlashFishTouched:
    case TapAction::FireQuanTou: TouchPetByTag(hit->game_object()); break;
    case TapAction::DestroyGuidedBomb:
      if (auto* bomb = hit->game_object().get_component<GuidedBomb>()) bomb->DestroyByTouch();
      break;
    case TapAction::TouchEnergyBall:
      if (auto* ball = hit->game_object().get_component<EnergyBall>()) ball->SetTouched(p);
      break;
    default: break;
  }
  if (out.weaponHit) {
    // The aquarium takes its weapon level from a global value, while the other levels use the menu
    // bar and fall back to l0 when there is none.
    WQLevel wq = level == LevelType::XNi ? Global::XniModeWQLevel : (menuBar ? menuBar->currentWQLevel : WQLevel::l0);
    ShowWeaponHitBy(wq, p);
  } else if (out.dropFood) {
    CreateShiWu(FoodTypeForTap(), p, false);
  }
}

// Picks the food for one drop. The potion flag is cleared as it is read, so a click on the potion
// menu applies to the next drop and later taps return to normal food.
ShiWuType GameManager::FoodTypeForTap() {
  if (isBuyYaoShuiMenuDidClick) {
    isBuyYaoShuiMenuDidClick = false;
    return ShiWuType::yaoshui;
  }
  // The aquarium's bigger food is owned from the shop's upgrade step 3 on.
  if (gameMode == GameMode::XNi) return emporiumData && emporiumData->IsLargeShiWuOwned() ? ShiWuType::biggest : ShiWuType::Little;
  return menuBar ? menuBar->currentShiWuType : ShiWuType::Little;
}

// Puts off the pet's action by the double-tap time. A new tap restarts the wait, so at most one
// action is pending for all pets together, and a double tap in DispatchTap cancels it.
void GameManager::SingleTouchOnAnimal(GameObject& pet) {
  cancel(singleTouchOnAnimalWait);
  singleTouchOnAnimalWait = delay(DOUBLE_CLICK_TIME, [this, ref = platform::Ref<GameObject>(&pet)] {
    // The wait has fired, so its handle is cleared first; otherwise a later cancel would be aimed
    // at a finished delay.
    singleTouchOnAnimalWait = 0;
    if (GameObject* go = ref.get()) TouchPetByTag(*go);
  });
}

void GameManager::DisplayKDouBShengPanel() {
  if (KDouBShengPanel* panel = kDouBShengPanel ? kDouBShengPanel->get_component<KDouBShengPanel>() : nullptr)
    panel->Display();
}

// A pet with one of these tags but without the matching component is left alone. Ordinary pets
// arrive here in the frame of the tap, panel-made ones after the wait.
void GameManager::TouchPetByTag(GameObject& pet) {
  if (pet.compare_tag("AnimalZhengZhuBei")) {
    if (auto* oyster = pet.get_component<AnimalZhengZhuBei>()) oyster->ZhengZhuBeiDidTouch();
  } else if (pet.compare_tag("AnimalFlashFish")) {
    if (auto* flash = pet.get_component<AnimalFlashFish>()) flash->Touched();
  } else if (pet.compare_tag("AnimalQEi")) {
    if (auto* penguin = pet.get_component<AnimalQEi>()) penguin->FireQuanTou();
  }
}

// ---------------------------------------------------------------- lists

namespace {

// The catalogue lists its templates in its own order, not in the order of the kinds.
int ZJFishTemplateIndex(ZJFishType type) {
  // These numbers must match the order of zjFishTemplates. BigSRY jumps to 12 because places 10
  // and 11 in the same list hold the four-legged and two-tongs fish, named just below.
  switch (type) {
    case ZJFishType::Little: return 0;
    case ZJFishType::Medium: return 1;
    case ZJFishType::biggest: return 2;
    case ZJFishType::Crown: return 3;
    case ZJFishType::XiaoSRY: return 4;
    case ZJFishType::XXFish: return 5;
    case ZJFishType::BigHead: return 6;
    case ZJFishType::LittleFishMom: return 7;
    case ZJFishType::MediumFishMom: return 8;
    case ZJFishType::BiggestFishMom: return 9;
    case ZJFishType::BigSRY: return 12;
    case ZJFishType::None: break;
  }
  return -1;
}
constexpr int kFourLeggedFishTemplate = 10;
constexpr int kTwoTongsFishTemplate = 11;

int ShiWuTemplateIndex(ShiWuType type) {
  switch (type) {
    case ShiWuType::Medium: return 1;
    case ShiWuType::biggest: return 2;
    case ShiWuType::yaoshui: return 3;
    case ShiWuType::JTui: return 4;
    case ShiWuType::Pisa: return 5;
    case ShiWuType::BQL: return 6;
    case ShiWuType::Little: break;
  }
  return 0;  // any other value: the small food
}

// Every pet kind but the boss and the bonus pet, in kind order.
int AnimalTemplateIndex(AnimailType type) { return GameManager::AnimalTemplateIndexOf(type); }

// Bubble and portal ornaments come first; then bone sword, bone round, the three balls and the
// two alien-blue fish.
int XNiTYouTemplateIndex(XNiFishType type) {
  switch (type) {
    case XNiFishType::GuTouJianFish: return 2;
    case XNiFishType::GuTouYuanFish: return 3;
    case XNiFishType::WiffleBallYu: return 4;
    case XNiFishType::SoccerBallYu: return 5;
    case XNiFishType::BeachBallYu: return 6;
    case XNiFishType::XiaoBlueAlienFish: return 7;
    case XNiFishType::DaBlueAlienFish: return 8;
    default: return -1;
  }
}

// The values are positions in alienTemplates, counted from 0, so kLongBone is 6 and kDieQiPao is
// 9. Inserting a name in the middle shifts those after it and needs the same change in the
// catalogue.
enum AlienTemplate : int {
  kBlue = 0, kYellow, kPangZi, kMissleCar, kEgihtClawFish, kStoneMan, kLongBone, kBoss, kSmallBlue, kDieQiPao
};

const platform::GameTemplate* TemplateAt(const std::vector<platform::GameTemplate>& list, int index) {
  return AssetManager::At(list, index);
}

Vec2 Pos2(const GameObject& go) {
  Vec3 p = go.transform().position();
  return {p.x, p.y};
}

}  // namespace

// The pointer is filled in by start-up; until then the shared instance is asked for directly, so
// creators can be called earlier.
const AssetManager& GameManager::Catalogue() const {
  return assetManager ? *assetManager : AssetManager::GetAssetManager();
}

// Brings a fish into the tank, by reviving an inactive one of the same type or by making a new
// one. Null is returned only when the type has no template. A grown fish also comes through here,
// as a separate object of its new type.
GameObject* GameManager::CreateZJFish(ZJFishType type, Vec2 pos, Direction thedirect, bool isNeedDropFromTop,
                                      bool isfromgrowup, int leftcounttimerGrowUp, int generateJingBiTimerCount,
                                      Vec2 targetposFromGrowUp, int sortingOrderFromGrowUp, int timercountForChildBirth,
                                      bool isXNiFish, const XNiPurchasedFishData* xniFishData) {
  const platform::GameTemplate* tmpl = TemplateAt(Catalogue().zjFishTemplates, ZJFishTemplateIndex(type));
  if (!tmpl) return nullptr;
  // Aquarium fish carry purchase data that ReUse does not take, so they are made anew each time
  // and are also passed over in the search below.
  if (!isXNiFish) {
    for (auto& ref : zjFishList) {
      GameObject* go = ref.get();
      ZJFish* f = go ? go->get_component<ZJFish>() : nullptr;
      // Being inactive is not enough to be free: a fish sheltered by the whale is hidden but still
      // alive and counted by CountAliveFish. Reusing it would make a living fish vanish.
      if (!f || go->active_self() || f->type != type || f->isSafeKeepByAnimalJingYu || f->isXNiLevelFish) continue;
      go->transform().set_position({pos.x, pos.y, 0});
      f->ReUse(isNeedDropFromTop, thedirect, isfromgrowup, targetposFromGrowUp, leftcounttimerGrowUp,
               generateJingBiTimerCount, sortingOrderFromGrowUp, timercountForChildBirth);
      return go;
    }
  }
  GameObject& go = game_object().engine().instantiate(*tmpl, {0, 0, 0});
  go.transform().set_position({pos.x, pos.y, 0});
  if (ZJFish* f = go.get_component<ZJFish>()) {
    f->SetUpNewFromCreate(type, thedirect, isNeedDropFromTop, isfromgrowup, leftcounttimerGrowUp,
                          generateJingBiTimerCount, targetposFromGrowUp, sortingOrderFromGrowUp,
                          timercountForChildBirth, isXNiFish, xniFishData);
    // The fish keeps these bindings through every reuse.
    platform::Ref<GameManager> self(this);
    // The handlers are added to new fish alone. Adding them in the reuse branch as well would make
    // one growth call the handler twice and create two fish. The purchase data is passed as a
    // pointer into the message, so it must be used before the handler returns.
    f->onGrowUpEvent.add([self](const OnZJFishGrowUpMsg& m) {
      if (GameManager* gm = self.get())
        gm->OnZJFishGrowUpEvent(m.newtype, m.pos, m.direction, m.leftCountTimer, m.generateJingBiTimeCountTmp,
                                m.nextPos, m.sortingOrder, m.timercounForChildBirth, m.isXNiLevelFish,
                                &m.xnifishData);
    });
    f->onZJFishIsStarveStateEvent.add([self] {
      if (GameManager* gm = self.get()) gm->OnZJFishIsStarveState();
    });
  }
  // A reused fish is already listed, so only a new one is added; a second entry would make it
  // count twice.
  zjFishList.emplace_back(&go);
  return &go;
}

// Serves both floor kinds, with the caller supplying the list and template index that belong
// together. A hidden fish outside the aquarium is restarted through whichever of the two
// components it has; the template is looked up only when none is free.
GameObject* GameManager::CreateFloorFish(ObjectList& list, int templateIndex, bool needDrop) {
  for (auto& ref : list) {
    GameObject* go = ref.get();
    if (!go || go->active_self()) continue;
    if (JLFish* f = go->get_component<JLFish>(); f && f->isXNiLevelFish) continue;
    if (auto* f = go->get_component<FourLeggedFish>()) {
      f->Reuse(needDrop);
    } else if (auto* t = go->get_component<TwoTongsFish>()) {
      t->Reuse(needDrop);
    } else {
      // An entry with neither component cannot be restarted, so the search goes on to the next
      // one.
      continue;
    }
    return go;
  }
  const platform::GameTemplate* tmpl = TemplateAt(Catalogue().zjFishTemplates, templateIndex);
  if (!tmpl) return nullptr;
  GameObject& go = game_object().engine().instantiate(*tmpl, {0, 0, 0});
  // A new fish just gets its drop flag set, whereas a reused one receives the same value through
  // Reuse.
  if (auto* f = go.get_component<FourLeggedFish>()) f->isNeedDropDown = needDrop;
  if (auto* t = go.get_component<TwoTongsFish>()) t->isNeedFallFromTop = needDrop;
  list.emplace_back(&go);
  return &go;
}

GameObject* GameManager::CreateFourLeggedFish(bool isNeedDrop) {
  return CreateFloorFish(fourLeggedFishList, kFourLeggedFishTemplate, isNeedDrop);
}

GameObject* GameManager::MakeTwoTongsFish(bool isNeedFallFromTop) {
  return CreateFloorFish(twoTongsFishList, kTwoTongsFishTemplate, isNeedFallFromTop);
}

// These fish are made anew on each call, with no search for a hidden one. A type without a place
// in xniTemplates yields null and nothing is listed.
GameObject* GameManager::CreateXNiTYouFish(XNiFishType type) {
  const platform::GameTemplate* tmpl = TemplateAt(Catalogue().xniTemplates, XNiTYouTemplateIndex(type));
  if (!tmpl) return nullptr;
  GameObject& go = game_object().engine().instantiate(*tmpl, {0, 0, 0});
  if (auto* f = go.get_component<XNiTYouFish>()) f->type = type;
  xniTYouFishList.emplace_back(&go);
  return &go;
}

// For a player's drop the limit is checked first, then the price is taken, then a used piece is
// looked for. Food restored from a saved record skips all three: it costs nothing, ignores the
// limit and is made as a new object.
void GameManager::CreateShiWu(ShiWuType type, Vec2 pos, bool isMakeFromSavedData) {
  if (!isMakeFromSavedData) {
    if (gameMode != GameMode::XNi) {
      // Ordinary food costs 5 whatever its size. A potion costs what the menu bar says, or 250
      // without one, and is exempt from the limit below.
      int cost = 5;
      if (type == ShiWuType::yaoshui) {
        cost = menuBar ? menuBar->gmYaoShuiMoney : 250;
      } else {
        int cap = menuBar ? menuBar->currentMaxShiWuCount : 1;
        // The limit comes before the money, so a refused piece costs nothing. With a limit of 3
        // and three pieces in the water, the fourth tap ends here; on a first run of LV1 it also
        // shows a hint.
        if (GetActiveFoodCount() >= cap) {
          const bool firstRun = riskPlayingLevelDataObject && !riskPlayingLevelDataObject->isBeKeAwardMode;
          if (gameMode == GameMode::Risk && GetLevelType() == LevelType::LV1 && firstRun)
            ShowBottomPromptAtOnceByType(BottomPromptType::DropOnly1ShiWu);
          return;
        }
      }
      // A missing money display refuses the drop as well, though without the warning. Nothing is
      // deducted unless the full price is there.
      if (!theMoney || theMoney->GetMoney() < cost) {
        if (theMoney) theMoney->NotEnoughMoneyWarn();
        return;
      }
      theMoney->DecreaseMoney(cost);
    } else if (GetActiveShiWuCountForXNiLevel() > 5) {
      // Aquarium food is free but limited to six pieces: with five active the test 5 > 5 fails and
      // a sixth is made, with six the tap is ignored.
      return;
    }
    for (auto& ref : shiwuList) {
      ShiWu* s = ComponentOf<ShiWu>(ref);
      // The type must match because the picture comes from the template, and a hidden small piece
      // cannot stand in for a larger one.
      if (!s || s->game_object().active_self() || s->type != type) continue;
      s->Reuse(pos);
      AudioManager::PlaySound(SoundType::ThrowShiWu, 1);
      return;
    }
  }
  const platform::GameTemplate* tmpl = TemplateAt(Catalogue().shiWuTemplates, ShiWuTemplateIndex(type));
  if (!tmpl) return;
  GameObject& go = game_object().engine().instantiate(*tmpl, {pos.x, pos.y, 0});
  if (auto* s = go.get_component<ShiWu>()) s->type = type;
  shiwuList.emplace_back(&go);
  AudioManager::PlaySound(SoundType::ThrowShiWu, 1);
}

// Reuses a hidden coin of the same type or makes a new one. Position and sorting are set before
// ReUse restarts the coin, so it starts with its new values.
GameObject* GameManager::CreateJingBi(JingBiType type, Vec2 pos, int sortingorder, bool iscancollect) {
  for (auto& ref : jingbiList) {
    GameObject* go = ref.get();
    JingBi* j = go ? go->get_component<JingBi>() : nullptr;
    if (!j || go->active_self() || j->theType != type) continue;
    go->transform().set_position({pos.x, pos.y, 0});
    j->sortingLayer = sortingorder;
    j->ReUse(type, iscancollect);
    return go;
  }
  int index = static_cast<int>(type);
  if (!JingBi::IsKnownType(index)) index = 0;  // silver for any other value
  const platform::GameTemplate* tmpl = TemplateAt(Catalogue().jingBiTemplates, index);
  if (!tmpl) return nullptr;
  GameObject& go = game_object().engine().instantiate(*tmpl, {pos.x, pos.y, 0});
  jingbiList.emplace_back(&go);
  if (JingBi* j = go.get_component<JingBi>()) {
    // The requested type is stored even when the silver template stood in for it, so the reuse
    // search above finds this coin again under the type that was asked for.
    j->theType = type;
    j->isCanCollected = iscancollect;
    j->sortingLayer = sortingorder;
    j->isInXNiLevel = gameMode == GameMode::XNi;
  }
  return &go;
}

// Shows the effect with the first hidden entry, so the list grows no longer than the largest
// number visible at one time. All entries come from one template and need no type check.
void GameManager::ShowFishBlood(Vec2 pos) {
  for (auto& ref : fishBloodList) {
    GameObject* go = ref.get();
    if (!go || go->active_self()) continue;
    go->transform().set_position({pos.x, pos.y, 0});
    if (FishBlood* blood = go->get_component<FishBlood>()) blood->Show();
    else go->set_active(true);
    return;
  }
  const platform::GameTemplate& tmpl = Catalogue().fishBloodTemplate;
  if (!tmpl) return;
  fishBloodList.emplace_back(&game_object().engine().instantiate(tmpl, {pos.x, pos.y, 0}));
}

// A short-lived effect with a random opacity from 0.2 to 1. It is destroyed after five seconds and
// belongs to no list, so it is not counted as an alien although its template sits among theirs.
GameObject* GameManager::ShowAlienDieQiPao(Vec2 pos, int sortingOrder) {
  const platform::GameTemplate* tmpl = TemplateAt(Catalogue().alienTemplates, kDieQiPao);
  if (!tmpl) return nullptr;
  GameObject& go = game_object().engine().instantiate(*tmpl, {pos.x, pos.y, 0});
  if (auto* sr = go.get_component<platform::SpriteRenderer>()) {
    sr->sorting_order = sortingOrder;
    sr->set_alpha(platform::Random::range(0.2f, 1.f));
  }
  game_object().engine().destroy(&go, 5);
  return &go;
}

// Levels 0 to 4 have a hit type of their own and all others share type 5. Level 3 gives 3, and
// level 7 gives 5.
int GameManager::GetWeaponHitType(WQLevel wqLevel) {
  int v = static_cast<int>(wqLevel);
  if (v >= 0 && v <= 4) return v;
  return 5;
}

// The pitch rises with the weapon level, for example 1.2 at level 3 and 1.56 at level 10. The
// bound of 10 must follow the table's eleven entries; levels outside it play at normal pitch.
float GameManager::GetPitchValueBy(WQLevel wqLevel) {
  static constexpr float pitches[] = {1.0f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f, 1.35f, 1.4f, 1.45f, 1.5f, 1.56f};
  int v = static_cast<int>(wqLevel);
  return v >= 0 && v <= 10 ? pitches[v] : 1.0f;
}

void GameManager::ShowWeaponHitBy(WQLevel wqLevel, Vec2 pos) {
  const int hitType = GetWeaponHitType(wqLevel);
  bool shown = false;
  for (auto& ref : weaponHitList) {
    WeaponHit* hit = ComponentOf<WeaponHit>(ref);
    // Matched by hit type and not by level, so one object may have served another level before.
    // That is why colour and speed are set again on every reuse.
    if (!hit || ref->active_self() || static_cast<int>(hit->type) != hitType) continue;
    hit->SetHitColorByWQLevel(wqLevel);
    ref->transform().set_position({pos.x, pos.y, 0});
    hit->SetSpeedByWQLevel(wqLevel);
    hit->Hit();
    shown = true;
    break;
  }
  if (!shown)
    if (const platform::GameTemplate* tmpl = TemplateAt(Catalogue().weaponHitTemplates, hitType)) {
      GameObject& go = game_object().engine().instantiate(*tmpl, {pos.x, pos.y, 0});
      if (WeaponHit* hit = go.get_component<WeaponHit>()) {
        // Stored so that the search above can find this object for later hits of the same type.
        hit->type = static_cast<WeaponHitType>(hitType);
        hit->SetSpeedByWQLevel(wqLevel);
        hit->SetHitColorByWQLevel(wqLevel);
      }
      weaponHitList.emplace_back(&go);
    }
  // Played once per call, after a reused hit, a new one or none at all when the template is
  // missing.
  AudioManager::PlaySound(SoundType::Hit, GetPitchValueBy(wqLevel));
}

// Common path for all the aliens below. With listIt false the caller must keep the object itself,
// as the long bone does; otherwise the counts and searches would not see it. Nothing is listed and
// no music is touched when the template is missing.
GameObject* GameManager::ShowAlienFromTemplate(int index, Vec2 pos, bool listIt) {
  const platform::GameTemplate* tmpl = TemplateAt(Catalogue().alienTemplates, index);
  if (!tmpl) return nullptr;
  GameObject& go = game_object().engine().instantiate(*tmpl, {pos.x, pos.y, 0});
  if (listIt) alienList.emplace_back(&go);
  PlayMusicOfAResumedWave();
  return &go;
}

void GameManager::ShowBlueAlien(Vec2 pos) { ShowAlienFromTemplate(kBlue, pos, true); }
void GameManager::ShowYellowAlien(Vec2 pos) { ShowAlienFromTemplate(kYellow, pos, true); }
void GameManager::ShowPangZiAlien(Vec2 pos) { ShowAlienFromTemplate(kPangZi, pos, true); }
void GameManager::ShowMissleCar(Vec2 pos) { ShowAlienFromTemplate(kMissleCar, pos, true); }
void GameManager::ShowEgihtClawFish(Vec2 pos) { ShowAlienFromTemplate(kEgihtClawFish, pos, true); }
void GameManager::ShowStoneMan(Vec2 pos) { ShowAlienFromTemplate(kStoneMan, pos, true); }
void GameManager::ShowBossAlien(Vec2 pos) { ShowAlienFromTemplate(kBoss, pos, true); }
void GameManager::ShowSmallBlueAlien(Vec2 pos) { ShowAlienFromTemplate(kSmallBlue, pos, true); }

void GameManager::ShowLongBoneAlien(Vec2 pos) {
  // Held apart from alienList, one at a time: a second chain would be neither counted nor saved,
  // and taps, matched by segment name, would hurt both.
  if (LongBoneAlive()) return;
  if (GameObject* go = ShowAlienFromTemplate(kLongBone, pos, false)) alienLongBone = go;
}


// Makes a pet either from the player's picks or through the tadpole's panel. The second kind
// returns before the saved data is read and stays out of pickedAnimalList, so it is not among the
// lives counted in the boss level.
GameObject* GameManager::DisplayAnimal(AnimailType type, bool iscomeKDBS) {
  const platform::GameTemplate* tmpl = TemplateAt(Catalogue().animalTemplates, AnimalTemplateIndex(type));
  if (!tmpl) return nullptr;
  GameObject& go = game_object().engine().instantiate(*tmpl, {0, 0, 0});
  JLAnimal* pet = JLAnimal::Of(&go);
  if (pet) pet->isComeKDouBSheng = iscomeKDBS;
  if (iscomeKDBS) return &go;  // held apart by the pet powers, never listed
  if (const AnimalDataDict* saved = GetAnimalSavedDataDict(type)) {
    if (pet) pet->RestoreFromSavedData(saved->dataString);
    // A pet saved as hidden is made inactive but still listed below, so it goes on counting as a
    // survivor.
    go.set_active(!saved->isHidden);
  }
  pickedAnimalList.emplace_back(&go);
  return &go;
}

void GameManager::CollectTheBke(BKe& bke) {
  // A pet touching it again, or a second report of the same release, pays nothing more.
  if (bke.isCollected) return;
  // Marked before anything is paid, so a repeated report meanwhile is stopped by the check above.
  // The stored value changes at once, before the movement to the total begins.
  bke.SetCollected();
  bke.PlayCollectedSound();
  DataManager::ChangeBeKeValueBy(bke.GetBKeHowMuchWorthByType());
  bke.MoveToTotalBKeValuePosAnimatedAndRefreshItValue();
}

// ---------------------------------------------------------------- counts

namespace {

JLFish* FishOf(const platform::Ref<GameObject>& ref) { return ComponentOf<JLFish>(ref); }
JLAlien* AlienOf(const platform::Ref<GameObject>& ref) { return ComponentOf<JLAlien>(ref); }
bool AlienAlive(const JLAlien* a) { return a && !a->isDead; }
// An object without a pet component counts as not dead, and the survivor count takes it as alive.
bool AnimalIsDead(const GameObject& pet) {
  JLAnimal* a = JLAnimal::Of(&pet);
  return a && a->isDead;
}
int AnimalKind(const GameObject& pet) {
  JLAnimal* a = JLAnimal::Of(&pet);
  return a ? static_cast<int>(a->GetAnimalType()) : -1;
}
bool AnimalIsLocked(const GameObject& pet) {
  JLAnimal* a = JLAnimal::Of(&pet);
  return a && a->isLockedByGuideBomb;
}

}  // namespace

// The whole chain is one alien: it lives until all its segments are dead, and an absent chain is
// not alive.
bool GameManager::LongBoneAlive() const {
  GameObject* lb = alienLongBone.get();
  AlienLongBone* alien = lb ? lb->get_component<AlienLongBone>() : nullptr;
  return alien && !alien->isAlienLongBonesAllDead;
}

int GameManager::ObtainAliveFishCount() const { return CountAliveFish(std::numeric_limits<int>::max()); }

// Stops as soon as limit is reached, so a caller that needs to know whether any fish lives can
// pass 1 and avoid the full walk. ObtainAliveFishCount passes the largest int to count them all.
int GameManager::CountAliveFish(int limit) const {
  int n = 0;
  for (auto& ref : zjFishList) {
    JLFish* f = FishOf(ref);
    if (!f || f->IsDead()) continue;
    // A fish sheltered by the whale is inactive but still counts. The floor fish below have no
    // such exception and must be active.
    if ((ref->active_in_hierarchy() || f->isSafeKeepByAnimalJingYu) && ++n >= limit) return n;
  }
  for (const ObjectList* list : {&fourLeggedFishList, &twoTongsFishList})
    for (auto& ref : *list) {
      JLFish* f = FishOf(ref);
      if (f && !f->IsDead() && ref->active_in_hierarchy() && ++n >= limit) return n;
    }
  return n;
}

// Counts the pieces that take up the player's limit. Eaten and expired ones have given up their
// place, and potions and food released by the sea horse do not use one.
int GameManager::GetActiveFoodCount() const {
  int n = 0;
  for (auto& ref : shiwuList) {
    ShiWu* s = ComponentOf<ShiWu>(ref);
    if (s && s->game_object().active_in_hierarchy() && !s->isEated && !s->isExpire && !s->isReleaseBySeaHorse &&
        s->type != ShiWuType::yaoshui)
      ++n;
  }
  return n;
}

// Looser than GetActiveFoodCount: whatever is active counts, potions and eaten pieces included,
// against the aquarium's limit of six.
int GameManager::GetActiveShiWuCountForXNiLevel() const {
  int n = 0;
  for (auto& ref : shiwuList)
    if (ref && ref->active_in_hierarchy()) ++n;
  return n;
}

// The chain is held outside alienList and adds one at most: two living listed aliens plus the
// chain give 3.
int GameManager::GetCurrentAlienCount() const {
  int n = 0;
  for (auto& ref : alienList)
    if (AlienAlive(AlienOf(ref))) ++n;
  return n + (LongBoneAlive() ? 1 : 0);
}

bool GameManager::IsAlienExist() const {
  // Asked by every fish each frame: the first alien alive answers it.
  for (auto& ref : alienList)
    if (AlienAlive(AlienOf(ref))) return true;
  return LongBoneAlive();
}

// Decides whether a tap hits or feeds. A Pangzi also goes after food, as
// ObtainNearestEatablesForPangZiAlien shows, so it does not switch feeding off by itself.
bool GameManager::IsAlienExistExceptPangzi() const {
  for (auto& ref : alienList)
    if (JLAlien* a = AlienOf(ref); AlienAlive(a) && a->GetAlienType() != AlienType::Pangzi) return true;
  return LongBoneAlive();
}

bool GameManager::IsAlienExistExceptBoss() const {
  for (auto& ref : alienList)
    if (JLAlien* a = AlienOf(ref); AlienAlive(a) && a->GetAlienType() != AlienType::Boss) return true;
  return LongBoneAlive();
}

// Unlike its neighbours this does not ask whether the alien is alive, so a dead boss still in the
// list counts. Start-up tests isBossKilled as well.
bool GameManager::IsHasBossAlien() const {
  for (auto& ref : alienList)
    if (JLAlien* a = AlienOf(ref); a && a->GetAlienType() == AlienType::Boss) return true;
  return false;
}

bool GameManager::IsHasSurviveAnimal() const { return GetSurvivingAnimalCount() > 0; }

// Activity is not asked, because a pet hidden by the whale or the tadpole is still a life in the
// boss level.
int GameManager::GetSurvivingAnimalCount() const {
  int n = 0;
  for (auto& ref : pickedAnimalList)
    if (ref && !AnimalIsDead(*ref)) ++n;
  return n;
}

// Apart from IsAnimalPicked, so that its usual answer from the mask stays short.
void GameManager::RecountPickedKinds() const {
  // Fills a cache with one bit per kind, stamped with the frame number and the list's size. Kinds
  // 2 and 5 give 4 + 32 = 36. A kind outside 0 to 63 has no bit and raises the unusual mark
  // instead, since shifting by such an amount is undefined.
  PickedKinds& k = pickedKinds_;
  k = {true, platform::Time::frame_count(), pickedAnimalList.size(), 0, false};
  for (auto& ref : pickedAnimalList) {
    if (!ref) continue;
    int kind = AnimalKind(*ref);
    if (kind >= 0 && kind < 64)
      k.mask |= std::uint64_t{1} << kind;
    else
      k.unusual = true;
  }
}

// The plain walk, which also finds kinds that have no bit in the mask.
bool GameManager::IsAnimalPickedByScan(int kind) const {
  for (auto& ref : pickedAnimalList)
    if (ref && AnimalKind(*ref) == kind) return true;
  return false;
}

// Returns the first KDou whether it is shown or hidden, alive or dead, so a caller that cares has
// to test that itself.
GameObject* GameManager::ObtainKDouFromPickedAnimalList() const {
  for (auto& ref : pickedAnimalList)
    if (ref && AnimalKind(*ref) == static_cast<int>(AnimailType::KDou)) return ref.get();
  return nullptr;
}

// ---------------------------------------------------------------- nearest

bool GameManager::IsNoPosition(Vec2 p) {
  // Compares within a distance of 0.00001 instead of exactly, so a marker that went through some
  // arithmetic is still recognised. Every search that returns a point uses this marker for
  // "nothing found".
  Vec2 d = p - Global::NO_POSITION;
  return d.x * d.x + d.y * d.y < 1e-10f;
}

namespace {

// Visits the lists in order; the first candidate that qualifies is the best, and a later one
// replaces it only when strictly nearer. Candidates must be active unless anyActive is set.
// The distance is looked at before the condition: one no nearer than the best so far could not
// replace it, so most are passed over without looking up their components.
template <class Pred>
GameObject* Nearest(std::initializer_list<const GameManager::ObjectList*> lists, Vec2 from, Pred ok,
                    bool anyActive = false) {
  GameObject* best = nullptr;
  float bestDist = 0;
  for (const GameManager::ObjectList* list : lists)
    for (auto& ref : *list) {
      GameObject* go = ref.get();
      if (!go || (!anyActive && !go->active_in_hierarchy())) continue;
      float d = Vec2::distance(from, Pos2(*go));
      // With distances 5, 3 and 3, the first two are examined and the third is skipped unasked: a
      // tie keeps the earlier one. The test on best lets candidates through until one has
      // qualified.
      if (best && !(d < bestDist)) continue;
      if (ok(*go)) {
        best = go;
        bestDist = d;
      }
    }
  return best;
}

// The found object's position, its x moved by up to sideways either way; NO_POSITION as it is.
Vec2 PositionOf(const GameObject* go, float sideways = 0) {
  if (!go) return Global::NO_POSITION;
  Vec2 p = Pos2(*go);
  if (sideways > 0) p.x += platform::Random::range(-sideways, sideways);
  return p;
}

// Turns a condition on a component into one on a game object, which fails when the component is
// missing. The conditions passed in may refer to the caller's parameters, so the result must not
// outlive that call.
template <class T, class Pred>
auto With(Pred ok) {
  return [ok](const GameObject& go) {
    T* c = go.get_component<T>();
    return c && ok(*c);
  };
}

template <class T>
T* ComponentIn(GameObject* go) {
  return go ? go->get_component<T>() : nullptr;
}

bool CoinOfKind(const JingBi& j, JingBiType type) { return j.theType == type && !j.isCollected; }

}  // namespace

ShiWu* GameManager::ObtainClosestShiwu(Vec2 needSWPosition, bool isForAlienObtainShiWu, bool isExoticFood,
                                       ShiWuType needExoticShiWyType) const {
  // Fish stop looking for food while any alien lives, a Pangzi included. Aliens pass true and are
  // not held back.
  if (!isForAlienObtainShiWu && IsAlienExist()) return nullptr;
  return ComponentIn<ShiWu>(Nearest({&shiwuList}, needSWPosition, With<ShiWu>([&](const ShiWu& s) {
                   if (s.isEated || s.isExpire || !s.isReady) return false;
                   // The checks go from the asker: an alien takes any ready piece, a fish with a
                   // special diet takes exactly its own type, and other fish take the three sizes
                   // or a potion but not JTui, Pisa or BQL.
                   if (isForAlienObtainShiWu) return true;
                   if (isExoticFood) return s.type == needExoticShiWyType;
                   return s.type == ShiWuType::Little || s.type == ShiWuType::Medium ||
                          s.type == ShiWuType::biggest || s.type == ShiWuType::yaoshui;
                 })));
}

ZJFish* GameManager::ObtainClosestFishForEated(Vec2 fishpos, ZJFishType targetEatFishType) const {
  // Predator fish are held to the same rule as feeding fish and do not hunt while an alien is
  // alive.
  if (IsAlienExist()) return nullptr;
  return ComponentIn<ZJFish>(Nearest({&zjFishList}, fishpos, With<ZJFish>([&](const ZJFish& f) {
                   return f.type == targetEatFishType && !f.isXNiLevelFish && f.isInAvailableSwimArea && !f.IsDead();
                 })));
}

GameObject* GameManager::ObtainShortestGolderBug(Vec2 frompos) const {
  return Nearest({&jingbiList}, frompos,
                 With<JingBi>([](const JingBi& j) { return CoinOfKind(j, JingBiType::GoldenBug); }));
}

Vec2 GameManager::ObtainShortestDistanceOfLitterZJFishPositon(Vec2 fromPos) const {
  // Gives up while an alien lives and leaves aquarium fish out. ObtainShortestDistanceLitterZJFish
  // below does neither, and it returns the exact position without the sideways shift of up to 0.2.
  if (IsAlienExist()) return Global::NO_POSITION;
  return PositionOf(Nearest({&zjFishList}, fromPos, With<ZJFish>([](const ZJFish& f) {
                              return f.type == ZJFishType::Little && !f.IsDead() && !f.isXNiLevelFish;
                            })),
                    0.2f);
}

Vec2 GameManager::GetShortestDistanceOfXingXingPosition(Vec2 pos) const {
  // The x is shifted at random by up to 0.3, so asking twice about the same star gives slightly
  // different points. The result must not be compared with the star's own position for equality.
  return PositionOf(Nearest({&jingbiList}, pos, With<JingBi>([](const JingBi& j) {
                              return CoinOfKind(j, JingBiType::XingXing);
                            })),
                    0.3f);
}

Vec2 GameManager::ObtainShortestDistanceOfExoticShiWu(Vec2 fishPos, ShiWuType exoticShiwuType) const {
  return PositionOf(Nearest({&shiwuList}, fishPos, With<ShiWu>([&](const ShiWu& s) {
                              return !s.isEated && s.type == exoticShiwuType;
                            })),
                    0.3f);
}

Vec2 GameManager::ObtainShortestDistanceLitterZJFish(Vec2 fromPos) const {
  return PositionOf(Nearest({&zjFishList}, fromPos, With<ZJFish>([](const ZJFish& f) {
                              return f.type == ZJFishType::Little && !f.IsDead();
                            })));
}

// Looks for a fish that can still be revived, among all three fish lists. One that is already
// being revived is left out, so two helpers do not go for the same fish once the first has begun.
Vec2 GameManager::ObtainShortestDistanceDeadFish(Vec2 fromPos) const {
  return PositionOf(Nearest({&zjFishList, &fourLeggedFishList, &twoTongsFishList}, fromPos,
                            With<JLFish>([](const JLFish& f) {
                              if (!f.IsDead() || f.isReLifeing) return false;
                              // A fish that has begun to fade is past reviving.
                              const platform::SpriteRenderer* sr = f.spriteRenderer();
                              // Full opacity is the sign that fading has not begun. A fish without
                              // a sprite renderer cannot be judged that way and is accepted.
                              return !sr || sr->alpha() == 1.f;
                            })));
}

Vec2 GameManager::ObtainShortestDistanceOfJingBiPosition(Vec2 fromPosition) const {
  return PositionOf(
      Nearest({&jingbiList}, fromPosition, With<JingBi>([](const JingBi& j) { return !j.isCollected; })));
}

Vec2 GameManager::ObtainZuiJingDistanceOfBKePosition(Vec2 fromPosition) const {
  // These items belong to a separate manager; until there is one the answer is the same as for an
  // empty list.
  const BKeManager* manager = bkeManager.get();
  if (!manager) return Global::NO_POSITION;
  return PositionOf(Nearest({&manager->bkeList}, fromPosition, With<BKe>([](const BKe& s) { return !s.isCollected; })));
}

// In the boss level the aliens hunt pets, elsewhere fish. During a revive nothing is offered, so
// aliens find no target meanwhile.
Vec2 GameManager::GetClosestPositonOfSomethingToEatForAlien(Vec2 alienPos) {
  if (isReviveing) return Global::NO_POSITION;
  if (GetLevelType() == LevelType::LVBoss)
    // The whale and the tadpole hide pets: hidden ones are prey too.
    return PositionOf(Nearest({&pickedAnimalList}, alienPos, [](const GameObject& pet) { return !AnimalIsDead(pet); },
                              true));
  return PositionOf(Nearest({&zjFishList, &fourLeggedFishList, &twoTongsFishList}, alienPos,
                            With<JLFish>([](const JLFish& f) {
                              // The whale's shelter protects fish here, in contrast to the boss
                              // level, where hiding does not save a pet. Fish outside the swim
                              // area are no prey yet.
                              return !f.IsDead() && f.isInAvailableSwimArea && !f.isSafeKeepByAnimalJingYu &&
                                     !f.isXNiLevelFish;
                            })));
}

// Weighs the nearest prey against the nearest food and takes the closer, with a tie going to the
// prey. Food at 2 and prey at 3 gives the food. The food type passed on is ignored, as an alien's
// request accepts any ready piece.
Vec2 GameManager::ObtainNearestEatablesForPangZiAlien(Vec2 pangziPos) {
  Vec2 prey = GetClosestPositonOfSomethingToEatForAlien(pangziPos);
  ShiWu* food = ObtainClosestShiwu(pangziPos, true, false, ShiWuType::Little);
  if (!food) return prey;
  Vec2 f = Pos2(food->game_object());
  // Needed before the distances are compared, because the marker is an ordinary coordinate and
  // would otherwise be measured as if prey stood there.
  if (IsNoPosition(prey)) return f;
  return Vec2::distance(pangziPos, f) < Vec2::distance(pangziPos, prey) ? f : prey;
}

namespace {

// All of them when fewer than 4; otherwise 3 distinct ones drawn at random.
std::vector<GameObject*> PickBombTargets(std::vector<GameObject*> all) {
  // An empty or short list goes back unchanged, so callers may receive anything from zero to three
  // targets.
  if (all.size() < 4) return all;
  std::vector<GameObject*> picked;
  // Repeated draws are thrown away: drawing entries 2, 2, 0 and 3 picks 2, 0 and 3. The loop can
  // end because at least four entries are present, provided they are distinct objects.
  while (picked.size() < 3) {
    GameObject* c = all[static_cast<std::size_t>(platform::Random::range(0, static_cast<int>(all.size())))];
    if (std::find(picked.begin(), picked.end(), c) == picked.end()) picked.push_back(c);
  }
  return picked;
}

}  // namespace

std::vector<GameObject*> GameManager::ObtainAnimalsForGuideBomb() const {
  std::vector<GameObject*> all;
  for (auto& ref : pickedAnimalList) {
    GameObject* go = ref.get();
    // Hidden pets are spared here, although GetClosestPositonOfSomethingToEatForAlien accepts
    // them. Locked ones are left out so that a pet already targeted is not chosen again.
    if (go && go->active_in_hierarchy() && !AnimalIsDead(*go) && !AnimalIsLocked(*go)) all.push_back(go);
  }
  return PickBombTargets(std::move(all));
}

std::vector<GameObject*> GameManager::ObtainFishesForGuideBomb() const {
  std::vector<GameObject*> all;
  for (auto& ref : zjFishList)
    if (JLFish* f = FishOf(ref); f && ref->active_in_hierarchy() && !f->IsDead() && f->isInAvailableSwimArea &&
                                 !f->isSafeKeepByAnimalJingYu && !f->isLockedByGuideBomb && !f->isXNiLevelFish)
      all.push_back(ref.get());
  // The floor fish are tested without the swim area and shelter conditions that apply to the fish
  // above.
  for (const ObjectList* list : {&fourLeggedFishList, &twoTongsFishList})
    for (auto& ref : *list)
      if (JLFish* f = FishOf(ref);
          f && ref->active_in_hierarchy() && !f->IsDead() && !f->isLockedByGuideBomb && !f->isXNiLevelFish)
        all.push_back(ref.get());
  return PickBombTargets(std::move(all));
}

// Finds the visible, living pet of one kind. A lock does not matter here, so a pet that
// ObtainAnimalsForGuideBomb would skip can be returned.
GameObject* GameManager::GetTargetAnimalObjectForGuideBombByType(AnimailType type) const {
  for (auto& ref : pickedAnimalList) {
    GameObject* go = ref.get();
    if (go && go->active_in_hierarchy() && AnimalKind(*go) == static_cast<int>(type) && !AnimalIsDead(*go)) return go;
  }
  return nullptr;
}

// Dead and hidden fish are found too, so a caller must check the state of what it gets. The first
// match in list order is returned.
GameObject* GameManager::GetFishObjectByUniqueID(const std::string& uniqueString) const {
  for (const ObjectList* list : {&zjFishList, &fourLeggedFishList, &twoTongsFishList})
    for (auto& ref : *list)
      if (JLFish* f = FishOf(ref); f && f->uniqueIDString == uniqueString) return ref.get();
  return nullptr;
}

// The three segment types all lead to the one chain object and the id is ignored for them, since
// the chain is not in alienList. Other aliens are found by id alone, without comparing the type.
GameObject* GameManager::GetAlienObjectByUniqueIDAndType(AlienType type, const std::string& uniqueID) const {
  if (type == AlienType::LongBoneRoundHead || type == AlienType::LongBoneBoneSegment ||
      type == AlienType::LongBoneSharpHead)
    return alienLongBone.get();
  for (auto& ref : alienList)
    if (JLAlien* a = AlienOf(ref); a && a->uniqueID == uniqueID) return ref.get();
  return nullptr;
}

// The chain is excluded only by what the caller passes in; alienList does not contain it. Null
// comes back for an empty list and also when the drawn entry's object is gone.
GameObject* GameManager::GetOneRandomAlienExceptLongBones(const ObjectList& list) {
  if (list.empty()) return nullptr;
  return list[static_cast<std::size_t>(platform::Random::range(0, static_cast<int>(list.size())))].get();
}

// ---------------------------------------------------------------- asked by fish and aliens

WQLevel GameManager::GetCurrentWQLevel() const { return menuBar ? menuBar->currentWQLevel : WQLevel::l0; }

void GameManager::AddToGuidedBombList(GameObject& bomb) { guidedBombList.emplace_back(&bomb); }

void GameManager::AddToEnergyBallList(GameObject& ball) { energyBalList.emplace_back(&ball); }

void GameManager::ShowStopShootingEightClawAlienPrompt() {
  ShowBottomPromptAtOnceByType(BottomPromptType::StopShootingEightClawAlien);
}

// ---------------------------------------------------------------- dump

const char* GameManager::LevelStateName() const {
  // The first mark that is set decides the name, so a won boss level reports "won" whatever the
  // other two say.
  if (isBossLevelSucceed) return "won";
  if (isLevelPassThrough) return "passed";
  if (isLevelFail) return "failed";
  return "playing";
}

// The counts are worked out from the lists at the moment of the call. The money entry is missing
// when the level has no money display, as in the aquarium.
void GameManager::describe(platform::DumpFields& out) const {
  if (theMoney) out.add("money", theMoney->GetMoney());
  out.add("gameMode", static_cast<int>(gameMode));
  out.add("levelType", static_cast<int>(GetLevelType()));
  out.add("state", LevelStateName());
  out.add("activeFood", GetActiveFoodCount());
  out.add("aliveFish", ObtainAliveFishCount());
  out.add("isTouchingDown", isTouchingDown);
  out.add("aliens", GetCurrentAlienCount());
  out.add("showAlienTimerCount", showAlienTimerCount);
  out.add("lastAliveFishType", theLastAliveFishInfo->type);
  out.add("reviveLevelTimes", reviveLevelTimes);
  out.add("isReviveing", isReviveing);
  out.add("isGamePaused", Global::isGamePaused);
}
