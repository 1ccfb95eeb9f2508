#include "level/game_manager.hpp"

#include "foundation/data_manager.hpp"
#include "foundation/global.hpp"
#include "level/foundation_seam.hpp"
#include "level/left_v_menu_bar.hpp"
#include "level/total_money.hpp"
#include "platform/camera.hpp"
#include "platform/canvas.hpp"
#include "platform/collider_2d.hpp"
#include "platform/dump_fields.hpp"
#include "platform/engine.hpp"
#include "platform/event_system.hpp"
#include "platform/input.hpp"
#include "platform/physics_2d.hpp"
#include "platform/random.hpp"
#include "platform/rect_transform.hpp"
#include "platform/scene_manager.hpp"
#include "platform/time.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/pickups/shi_wu.hpp"

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// Until the aliens exist, a listed alien counts as alive while its object is active, and none is
// the fat one or the boss.
bool AlienIsDead(const GameObject& alien) { return !alien.active_in_hierarchy(); }
bool AlienIsPangZi(const GameObject&) { return false; }
bool AlienIsBoss(const GameObject&) { return false; }
// Until the pets exist, a picked pet is alive while its object exists.
bool AnimalIsDead(const GameObject&) { return false; }

template <class T>
T* ComponentOf(const platform::Ref<GameObject>& ref) {
  GameObject* go = ref.get();
  return go ? go->get_component<T>() : nullptr;
}

const char* FoodTemplateName(ShiWuType type) {
  switch (type) {
    case ShiWuType::Medium: return "ShiWuMedium";
    case ShiWuType::biggest: return "ShiWuBiggest";
    case ShiWuType::yaoshui: return "ShiWuYaoShui";
    case ShiWuType::JTui: return "ShiWuJTui";
    case ShiWuType::BQL: return "ShiWuBQL";
    case ShiWuType::Pisa: return "ShiWuPisa";
    case ShiWuType::Little: break;
  }
  return "ShiWuLittle";
}

}  // namespace

// ---------------------------------------------------------------- hooks

void GameManager::OnDialogNewGameConfirmButtonClick() {
  Global::isGamePaused = false;
  seam::PlaySound("BtnClick", 1);
  platform::Time::set_time_scale(1);
}

AnimailType GameManager::GetThisLevelFuHuaAnimal() const { return AnimailType::WoLiu; }


// A random hatched pet comes with the pet powers.
void GameManager::OnSJianModeGMRandomAnimalDidSucceed() {}

void GameManager::LoadFuHuaAnimalScene(AnimailType) {
  // The picking scene's mode (0) is stored with the save layer.
  platform::SceneManager::load_scene("AnimalFuHuaAndXuanZeScene");
}


// The shop unlocks come with the shop bar's buttons; the grown fish is made here.
void GameManager::OnZJFishGrowUpEvent(ZJFishType newtype, Vec2 pos, Direction direction, int leftCountTimer,
                                      int generateJingBiTimeCountTmp, Vec2 nextPos, int sortingOrder,
                                      int timercounForChildBirth, bool isXNiLevelFish,
                                      const XNiPurchasedFishData* xnifishData) {
  CreateZJFish(newtype, pos, direction, false, true, leftCountTimer, generateJingBiTimeCountTmp, nextPos, sortingOrder,
               timercounForChildBirth, isXNiLevelFish, xnifishData);
}

// ---------------------------------------------------------------- start-up

void GameManager::on_start() { CommonStartUp(); }

void GameManager::CommonStartUp() {
  platform::Engine& engine = game_object().engine();
  BaseClass::on_start();
  if (auto* go = engine.find("Canvas/GUI/TopRightUILayout/BtnPause"))
    if (auto* b = go->get_component<platform::Button>()) b->on_click.add_listener([this] { OnBtnPauseClick(); });
  if (auto* go = engine.find("Canvas/GUI/TopRightUILayout/BeKeTotalValue/Text"))
    totalBKeValueTxt = go->get_component<platform::Text>();
  RefreshTotalBKeValueText();
  // A fresh level: the record's money is the default one.
  int recordMoney = Global::DefaultMoney;
  if (gameMode == GameMode::XNi) {
    xniMenuBar = engine.find("Canvas/GUI/XNiMenuBar");
  } else {
    if (auto* go = engine.find("Canvas/GUI/TopRightUILayout/MoneyBg/TotalMoney")) theMoney = go->get_component<TotalMoney>();
    if (theMoney) theMoney->SetMoney(recordMoney);
    if (auto* go = engine.find("Canvas/GUI/LeftVMenuBar")) menuBar = go->get_component<LeftVMenuBar>();
    if (LeftVMenuBar* bar = menuBar.get()) {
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
  if (gameMode != GameMode::XNi) revivePanel = engine.find("Canvas/GUI/SubCanvas/RevivePanel");
  if (auto* go = engine.find("Canvas/GUI/TopRightUILayout/BeKeTotalValue/Button")) {
    btnStore = go->get_component<platform::Button>();
    if (btnStore) btnStore->on_click.add_listener([this] { OnBtnStoreClick(); });
  }
  kDouBShengPanel = engine.find("Canvas/GUI/KDouBShengCanvas");
  BindLevelFlowPanels();

  LevelType level = GetLevelType();
  if (level == LevelType::LVBoss) {
    PlayAlienExistBgMusic();
    if (isBossLevelSucceed) {
      DisplayEndBossLevelTip();
    } else {
      bool hasBoss = false;
      for (auto& a : alienList)
        if (a && AlienIsBoss(*a)) hasBoss = true;
      if (!hasBoss && !isBossKilled) {
        const platform::Rect& r = availableSwimArea;
        Vec2 at{platform::Random::range(r.x_min() + 1.5f, r.x_max() - 1.5f),
                platform::Random::range(r.y_min() + 2.f, r.y_max() - 1.2f)};
        delay(3, [this, at] { ShowBossAlien(at); });
      }
      StartAlienTick();
    }
  } else if (level != LevelType::XNi) {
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
    if (level != LevelType::LV1) StartAlienTick();
    ChooseLevelStartMusic();
  }
  StartKeepDataTimer();
  KeepGameManagerData();
  DisplayWholeButtomBubbleParticle();
}

// The 6 s save repetition comes with the level record.
void GameManager::StartKeepDataTimer() {}
void GameManager::KeepGameManagerData() {
  // Once the level has ended its record is cleared for good: writing the tank back would make
  // the next visit resume a finished level.
  if (isLevelRecordClosed) return;
}

// The bottom bubbles come with the effects.
void GameManager::DisplayWholeButtomBubbleParticle() {}


void GameManager::OnBtnStoreClick() {
  seam::PlaySound("BtnClick", 1);
  // The store itself comes with the purchase service.
}

void GameManager::RefreshTotalBKeValueText() {
  if (totalBKeValueTxt) totalBKeValueTxt->set_text(std::to_string(DataManager::GetBKeValue()));
}

void GameManager::DisplayEndBossLevelTip() {
  endBossLevelTipOb = game_object().engine().find("Canvas/GUI/SubCanvas/EndBossLevelTip");
  if (endBossLevelTipOb) endBossLevelTipOb->set_active(true);
}

void GameManager::DisplayAnimalRecharingTip(Vec2 pos) {
  if (const platform::GameTemplate* t = seam::FindTemplate("TipRecharging"))
    game_object().engine().instantiate(*t, {pos.x, pos.y + 0.45f, 0});
  seam::PlaySound("Warning", 1);
}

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

void GameManager::on_destroyed() { StopAlienExistBgMusic(); }

// ---------------------------------------------------------------- per frame

void GameManager::on_update() { LevelFrameWork(); }

bool GameManager::InsideSwimArea(Vec2 p) const {
  const platform::Rect& a = availableSwimArea;
  return p.x > a.x && p.x < a.x + a.width && p.y > a.y && p.y < a.y + a.height;
}

Vec2 GameManager::PointerWorld() const {
  platform::Camera* cam = platform::Camera::main();
  if (!cam) return Global::NO_POSITION;
  Vec3 w = cam->screen_to_world_point(platform::Input::mouse_position());
  return {w.x, w.y};
}

bool GameManager::IsTouchOnButton() const { return platform::EventSystem::is_pointer_over_tag("Button"); }

void GameManager::LevelFrameWork() {
  if (isLevelFail || Global::isGamePaused) return;
  bool isBoss = GetLevelType() == LevelType::LVBoss;
  if (isBoss) {
    if (isBossLevelSucceed) return;
    if (isBossKilled && !IsAlienExist() && IsHasSurviveAnimal()) {
      isBossLevelSucceed = true;
      DisplayEndBossLevelTip();
      KeepGameManagerData();
      return;
    }
    // Losing every pet ends the boss level once the pets exist.
  } else {
    if (isLevelPassThrough) return;
    if (GetLevelType() != LevelType::XNi) {
      InitTheLastAliveFishInfo();
      if (ObtainAliveFishCount() == 0) {
        OnNoFishAlive();
        return;
      }
    }
  }

  bool pressed = platform::Input::get_mouse_button_down(0);
  if (pressed) {
    if (!IsTouchOnButton() && !isTouchingDown) {
      isTouchingDown = true;
      Vec2 p = PointerWorld();
      if (InsideSwimArea(p)) DispatchTap(p);
    }
  } else if (platform::Input::get_mouse_button_up(0) || !platform::Input::get_mouse_button(0)) {
    // Also when the release happened while this work was not running (paused, reviving): a
    // stuck flag would swallow the next press and keep collecting under a hovering mouse.
    isTouchingDown = false;
  }

  if (isTouchingDown) {
    Vec2 p = PointerWorld();
    if (InsideSwimArea(p))
      if (platform::Collider2D* c = platform::Physics2D::overlap_point(p))
        if (c->game_object().compare_tag("JingBi")) CollectCoinUnderFinger(c->game_object());
  }
}

// Collecting (once, with its sound) comes with the coins.
void GameManager::CollectCoinUnderFinger(GameObject&) {}

GameManager::TapOutcome GameManager::DecideTap(const TapContext& c) {
  TapOutcome out;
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
          out.action = c.petRecharge < 1 ? TapAction::ShowRechargingTip : TapAction::CancelWaitAndOpenPanel;
        }
      }
    } else if (t == "Animal") {
      mayDrop = !(c.petIsTadpoleMade || c.petIsKDou);
    } else if (t == "JingBi") {
      out.action = TapAction::CollectCoin;
      mayDrop = false;
    } else if (t == "AnimalZhengZhuBei") {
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
      mayDrop = false;
    }
  }
  if (c.alienExceptPangziAlive || c.isBossLevel) {
    out.weaponHit = true;
  } else {
    out.dropFood = mayDrop && !c.isBossLevel;
  }
  return out;
}

void GameManager::DispatchTap(Vec2 p) {
  bool alienExceptPangzi = IsAlienExistExceptPangzi();
  LevelType level = GetLevelType();
  TapContext ctx;
  ctx.alienExceptPangziAlive = alienExceptPangzi;
  ctx.isBossLevel = level == LevelType::LVBoss;
  platform::Collider2D* hit = platform::Physics2D::raycast_point(p);
  std::string tag;
  if (!hit) {
    lastClickColliderTag.clear();
  } else {
    tag = hit->game_object().tag();
    float now = platform::Time::time();
    ctx.hitCollider = true;
    ctx.tag = tag;
    ctx.isDoubleTap = (now - lastClickTime) <= DOUBLE_CLICK_TIME && tag == lastClickColliderTag && !IsAlienExist();
    lastClickTime = now;
    lastClickColliderTag = tag;
    // Which pet was hit, and its tadpole state, come with the pets.
  }
  TapOutcome out = DecideTap(ctx);
  switch (out.action) {
    case TapAction::CollectCoin: CollectCoinUnderFinger(hit->game_object()); break;
    case TapAction::StartSingleTapWait: SingleTouchOnAnimal(hit->game_object()); break;
    case TapAction::ShowRechargingTip: {
      cancel(singleTouchOnAnimalWait);
      Vec3 at = hit->game_object().transform().position();
      DisplayAnimalRecharingTip({at.x, at.y});
      break;
    }
    case TapAction::CancelWaitAndOpenPanel: cancel(singleTouchOnAnimalWait); break;
    // The pet, bomb and ball actions come with their Parts.
    default: break;
  }
  if (out.weaponHit) {
    // The aquarium's own weapon level comes with the aquarium (l4).
    WQLevel wq = level == LevelType::XNi ? WQLevel::l4 : (menuBar ? menuBar->currentWQLevel : WQLevel::l0);
    ShowWeaponHitBy(wq, p);
  } else if (out.dropFood) {
    CreateShiWu(FoodTypeForTap(), p, false);
  }
}

ShiWuType GameManager::FoodTypeForTap() {
  if (isBuyYaoShuiMenuDidClick) {
    isBuyYaoShuiMenuDidClick = false;
    return ShiWuType::yaoshui;
  }
  // The aquarium's bigger food (upgrade step above 2) comes with the aquarium's shop record.
  if (gameMode == GameMode::XNi) return ShiWuType::Little;
  return menuBar ? menuBar->currentShiWuType : ShiWuType::Little;
}

void GameManager::SingleTouchOnAnimal(GameObject&) {
  cancel(singleTouchOnAnimalWait);
  // The pet's own action by its tag comes with the pets.
  singleTouchOnAnimalWait = delay(DOUBLE_CLICK_TIME, [] {});
}

// ---------------------------------------------------------------- lists

void GameManager::CreateShiWu(ShiWuType type, Vec2 pos, bool isMakeFromSavedData) {
  if (!isMakeFromSavedData) {
    if (gameMode != GameMode::XNi) {
      if (type == ShiWuType::yaoshui) {
        int cost = menuBar ? menuBar->gmYaoShuiMoney : 250;
        if (!theMoney || theMoney->GetMoney() < cost) {
          if (theMoney) theMoney->NotEnoughMoneyWarn();
          return;
        }
        theMoney->DecreaseMoney(cost);
      } else {
        int cap = menuBar ? menuBar->currentMaxShiWuCount : 1;
        if (GetActiveFoodCount() >= cap) {
          // The "only one pellet" prompt of level 1 comes with the prompts.
          return;
        }
        const int cost = 5;
        if (!theMoney || theMoney->GetMoney() < cost) {
          if (theMoney) theMoney->NotEnoughMoneyWarn();
          return;
        }
        theMoney->DecreaseMoney(cost);
      }
    } else if (GetActiveShiWuCountForXNiLevel() > 5) {
      return;
    }
    for (auto& ref : shiwuList) {
      ShiWu* s = ComponentOf<ShiWu>(ref);
      if (!s || s->game_object().active_self() || s->type != type) continue;
      s->Reuse(pos);
      seam::PlaySound("ThrowShiWu", 1);
      return;
    }
  }
  const platform::GameTemplate* tmpl = seam::FindTemplate(FoodTemplateName(type));
  if (!tmpl) return;
  GameObject& go = game_object().engine().instantiate(*tmpl, {pos.x, pos.y, 0});
  if (auto* s = go.get_component<ShiWu>()) s->type = type;
  shiwuList.emplace_back(&go);
  seam::PlaySound("ThrowShiWu", 1);
}

GameObject* GameManager::CreateZJFish(ZJFishType type, Vec2 pos, Direction thedirect, bool isNeedDropFromTop,
                                      bool isfromgrowup, int leftcounttimerGrowUp, int generateJingBiTimerCount,
                                      Vec2 targetposFromGrowUp, int sortingOrderFromGrowUp, int timercountForChildBirth,
                                      bool isXNiFish, const XNiPurchasedFishData* xniFishData) {
  const platform::GameTemplate* tmpl = ZJFish::TemplateOf(type);
  if (!tmpl) return nullptr;
  if (!isXNiFish)
    for (auto& ref : zjFishList) {
      ZJFish* f = ComponentOf<ZJFish>(ref);
      if (f && !f->game_object().active_self() && f->type == type && !f->isSafeKeepByAnimalJingYu &&
          !f->isXNiLevelFish) {
        f->transform().set_position({pos.x, pos.y, 0});
        f->ReUse(isNeedDropFromTop, thedirect, isfromgrowup, targetposFromGrowUp, leftcounttimerGrowUp,
                 generateJingBiTimerCount, sortingOrderFromGrowUp, timercountForChildBirth);
        return &f->game_object();
      }
    }
  GameObject& go = game_object().engine().instantiate(*tmpl, {0, 0, 0});
  go.transform().set_position({pos.x, pos.y, 0});
  ZJFish* f = go.get_component<ZJFish>();
  if (!f) return &go;
  f->SetUpNewFromCreate(type, thedirect, isNeedDropFromTop, isfromgrowup, leftcounttimerGrowUp,
                        generateJingBiTimerCount, targetposFromGrowUp, sortingOrderFromGrowUp,
                        timercountForChildBirth, isXNiFish, xniFishData);
  platform::Ref<GameManager> self(this);
  f->onGrowUpEvent.add([self](const OnZJFishGrowUpMsg& m) {
    if (GameManager* gm = self.get())
      gm->OnZJFishGrowUpEvent(m.newtype, m.pos, m.direction, m.leftCountTimer, m.generateJingBiTimeCountTmp,
                              m.nextPos, m.sortingOrder, m.timercounForChildBirth, m.isXNiLevelFish, &m.xnifishData);
  });
  f->onZJFishIsStarveStateEvent.add([self] {
    if (GameManager* gm = self.get()) gm->OnZJFishIsStarveState();
  });
  zjFishList.emplace_back(&go);
  return &go;
}

ZJFish* GameManager::ObtainClosestFishForEated(Vec2 fishpos, ZJFishType targetEatFishType) const {
  if (IsAlienExist()) return nullptr;
  ZJFish* best = nullptr;
  float bestD = 0;
  for (auto& ref : zjFishList) {
    ZJFish* f = ComponentOf<ZJFish>(ref);
    if (!f || !f->game_object().active_in_hierarchy() || f->type != targetEatFishType || f->isXNiLevelFish ||
        !f->isInAvailableSwimArea || f->isDead)
      continue;
    float d = Vec2::distance(fishpos, f->transform().position());
    if (!best || d < bestD) best = f, bestD = d;
  }
  return best;
}

int GameManager::GetWeaponHitType(WQLevel wqLevel) {
  int v = static_cast<int>(wqLevel);
  if (v >= 0 && v <= 4) return v;
  return 5;
}

float GameManager::GetPitchValueBy(WQLevel wqLevel) {
  static constexpr float pitches[] = {1.0f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f, 1.35f, 1.4f, 1.45f, 1.5f, 1.56f};
  int v = static_cast<int>(wqLevel);
  return v >= 0 && v <= 10 ? pitches[v] : 1.0f;
}

void GameManager::ShowWeaponHitBy(WQLevel wqLevel, Vec2 pos) {
  std::string name = "WeaponHit" + std::to_string(GetWeaponHitType(wqLevel));
  if (const platform::GameTemplate* t = seam::FindTemplate(name)) {
    GameObject& go = game_object().engine().instantiate(*t, {pos.x, pos.y, 0});
    weaponHitList.emplace_back(&go);
  }
  seam::PlaySound("Hit", GetPitchValueBy(wqLevel));
}

void GameManager::ShowBossAlien(Vec2 pos) {
  if (const platform::GameTemplate* t = seam::FindTemplate("AlienBoss")) {
    GameObject& go = game_object().engine().instantiate(*t, {pos.x, pos.y, 0});
    alienList.emplace_back(&go);
  }
}

// ---------------------------------------------------------------- counts

// Player fish so far; the floor fish and the whale's mouth join with their Parts.
int GameManager::ObtainAliveFishCount() const {
  int n = 0;
  for (auto& ref : zjFishList) {
    ZJFish* f = ComponentOf<ZJFish>(ref);
    if (f && !f->isDead && (f->game_object().active_in_hierarchy() || f->isSafeKeepByAnimalJingYu)) ++n;
  }
  return n;
}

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

int GameManager::GetActiveShiWuCountForXNiLevel() const {
  int n = 0;
  for (auto& ref : shiwuList)
    if (ref && ref->active_in_hierarchy()) ++n;
  return n;
}

int GameManager::GetCurrentAlienCount() const {
  int n = 0;
  for (auto& a : alienList)
    if (a && !AlienIsDead(*a)) ++n;
  if (alienLongBone && !AlienIsDead(*alienLongBone)) ++n;
  return n;
}

bool GameManager::IsAlienExist() const { return GetCurrentAlienCount() > 0; }

bool GameManager::IsAlienExistExceptPangzi() const {
  for (auto& a : alienList)
    if (a && !AlienIsDead(*a) && !AlienIsPangZi(*a)) return true;
  return alienLongBone && !AlienIsDead(*alienLongBone);
}

bool GameManager::IsAlienExistExceptBoss() const {
  for (auto& a : alienList)
    if (a && !AlienIsDead(*a) && !AlienIsBoss(*a)) return true;
  return alienLongBone && !AlienIsDead(*alienLongBone);
}

bool GameManager::IsHasBossAlien() const {
  for (auto& a : alienList)
    if (a && AlienIsBoss(*a)) return true;
  return false;
}

bool GameManager::IsHasSurviveAnimal() const { return GetSurvivingAnimalCount() > 0; }

int GameManager::GetSurvivingAnimalCount() const {
  int n = 0;
  for (auto& a : pickedAnimalList)
    if (a && !AnimalIsDead(*a)) ++n;
  return n;
}

// ---------------------------------------------------------------- nearest

bool GameManager::IsNoPosition(Vec2 p) {
  Vec2 d = p - Global::NO_POSITION;
  return d.x * d.x + d.y * d.y < 1e-10f;
}

namespace {

// Visits in list order; a later candidate wins only when strictly nearer.
template <class Pred>
ShiWu* NearestShiWu(const GameManager::ObjectList& list, Vec2 from, Pred ok) {
  ShiWu* best = nullptr;
  float bestDist = 0;
  for (auto& ref : list) {
    ShiWu* s = ComponentOf<ShiWu>(ref);
    if (!s || !s->game_object().active_in_hierarchy() || !ok(*s)) continue;
    Vec3 p = s->transform().position();
    float d = Vec2::distance(from, {p.x, p.y});
    if (!best || d < bestDist) {
      best = s;
      bestDist = d;
    }
  }
  return best;
}

}  // namespace

ShiWu* GameManager::ObtainClosestShiwu(Vec2 needSWPosition, bool isForAlienObtainShiWu, bool isExoticFood,
                                       ShiWuType needExoticShiWyType) const {
  if (!isForAlienObtainShiWu && IsAlienExist()) return nullptr;
  return NearestShiWu(shiwuList, needSWPosition, [&](const ShiWu& s) {
    if (s.isEated || s.isExpire || !s.isReady) return false;
    if (isForAlienObtainShiWu) return true;
    if (isExoticFood) return s.type == needExoticShiWyType;
    return s.type == ShiWuType::Little || s.type == ShiWuType::Medium || s.type == ShiWuType::biggest ||
           s.type == ShiWuType::yaoshui;
  });
}

Vec2 GameManager::ObtainShortestDistanceOfExoticShiWu(Vec2 fishPos, ShiWuType exoticShiwuType) const {
  ShiWu* s = NearestShiWu(shiwuList, fishPos,
                          [&](const ShiWu& c) { return !c.isEated && c.type == exoticShiwuType; });
  if (!s) return Global::NO_POSITION;
  Vec3 p = s->transform().position();
  return {p.x + platform::Random::range(-0.3f, 0.3f), p.y};
}

// ---------------------------------------------------------------- dump

const char* GameManager::LevelStateName() const {
  if (isBossLevelSucceed) return "won";
  if (isLevelPassThrough) return "passed";
  if (isLevelFail) return "failed";
  return "playing";
}

void GameManager::describe(platform::DumpFields& out) const {
  if (theMoney) out.add("money", theMoney->GetMoney());
  out.add("gameMode", static_cast<int>(gameMode));
  out.add("levelType", static_cast<int>(GetLevelType()));
  out.add("state", LevelStateName());
  out.add("activeFood", GetActiveFoodCount());
  out.add("isTouchingDown", isTouchingDown);
}
