/*
 * Keeps a special aquarium fish hungry, fed, moving and growing. Tick counts once a second towards
 * hunger and the next shell, and on_update steers each frame towards food or a free target. They
 * meet in isWantShiWu: Tick sets it, on_update and on_trigger_enter act on it, and EatTheFood
 * clears it. A meal can end this object's part, as GrowUp hides it and hands its purchase record
 * to a new object of the next stage.
 */
#include "virtual_aquarium/xni_t_you_fish.hpp"

#include <algorithm>

#include "foundation/global.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/storage/record.hpp"
#include "tank/fish/zj_fish.hpp"

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

XNiFishType XNiTYouFish::NextStageOf(XNiFishType t) {
  switch (t) {
    case XNiFishType::WiffleBallYu: return XNiFishType::SoccerBallYu;
    case XNiFishType::SoccerBallYu: return XNiFishType::BeachBallYu;
    case XNiFishType::XiaoBlueAlienFish: return XNiFishType::DaBlueAlienFish;
    default: return t;
  }
}

bool XNiTYouFish::IsBallFish() const {
  return type == XNiFishType::WiffleBallYu || type == XNiFishType::SoccerBallYu || type == XNiFishType::BeachBallYu;
}

void XNiTYouFish::on_created() {
  BaseZJFish::on_created();
  // For fish that are not balls this handler is what clears isTurning; without it on_trigger_enter
  // would refuse food after the first turn.
  add_event_handler("ZhuangShengAnimationDidFinish", [this] { ZhuangShengAnimationDidFinish(); });
}

void XNiTYouFish::on_start() {
  JLFish::on_start();
  animator = game_object().get_component<platform::Animator>();
  if (!isCreateFromSavedData) uniqueIDString = GetRandomString();
  if (!isJustDisplayForXNiFishConfig) repeat(1, 1, [this] { Tick(); });
  moveToFoodSpeed = 1.6f + platform::Random::range(0.1f, 0.5f);
  isXNiLevelFish = true;
  DisplayName();
  ResetNameCanvasLocationPos();
  if (isJustDisplayForXNiFishConfig) theDirection = Direction::Left;
  SetDirection(theDirection);
  StartAnimation(true, false);
  isInitFinish = true;
}

void XNiTYouFish::Tick() {
  // A meal sets the counter to 13, so it reads 0 after thirteen ticks and -1 on the fourteenth,
  // which makes the fish hungry. A counter of 0, as in a new fish, does so on the first tick.
  --needShiWuTimeCounter;
  if (needShiWuTimeCounter < 0) {
    isWantShiWu = true;
  } else if (!isWantShiWu) {
    // Hungry seconds are not counted. The counter is not reset either, so shells fall at 30, 60,
    // 90 and so on.
    ++dropBKeTimeCounter;
    if (dropBKeTimeCounter % ObtainBKeGenerateDuration() == 0) GenerageBKe(GetGenerateBKeType(ZJFishType::None));
  }
}

void XNiTYouFish::StartAnimation(bool isSwiming, bool isZSheng) {
  if (auto* a = animator.get()) {
    a->set_bool("isSwiming", isSwiming);
    a->set_bool("isZSheng", isZSheng);
  }
}

std::string XNiTYouFish::GetShiWuMyTag(const GameObject* food) const {
  if (!food || !isXNiLevelFish) return "";
  if (auto* prey = food->get_component<ZJFish>()) return prey->uniqueIDString;
  FishTank* t = tank();
  return t ? t->FoodIdentifierOf(*food) : "";
}

void XNiTYouFish::on_update() {
  FishTank* t = tank();
  if ((t && t->IsGamePaused()) || isJustDisplayForXNiFishConfig) return;
  if (t && t->IsHasAnimalWhiteHaiTun() && isWantShiWu)
    DisplayJiEIcon();
  else
    DismissJiEIcon();
  const float dt = platform::Time::delta_time();
  bool chasing = false;
  GameObject* food = isWantShiWu ? ObtainTargetShiWuForXniFish() : nullptr;
  if (food) {
    ChaseFood(*food, GetShiWuMyTag(food), dt);
    chasing = true;
  } else {
    ReInitFishRandomMove();
  }
  Vec2 pos = transform().position();
  // The drift closes only a fraction of the gap each frame and slows as it nears, so it counts as
  // arrived 0.1 away; the speedy fish and the chase go on much closer.
  const float arrive = chasing ? 0.0012f : IsXNiFishHaveSpeedyTShuPropery() ? 0.0002f : 0.1f;
  if (Vec2::distance(pos, targetPos) <= arrive) {
    isReachTargetPos = true;
    return;
  }
  if (!isTurning && !isEating) {
    const bool behind = (theDirection == Direction::Right && targetPos.x < pos.x) ||
                        (theDirection == Direction::Left && targetPos.x > pos.x);
    if (behind) {
      SetMouthEnabled(false);
      StartAnimation(false, true);
      isTurning = true;
      // The balls roll round at once: they are never held in a turn.
      if (IsBallFish()) {
        // A ball can therefore still take food in on_trigger_enter during its turn clip, while
        // theDirection waits for the clip's end.
        SetMouthEnabled(true);
        isTurning = false;
      }
    }
  }
  if (chasing) {
    const Vec2 d = targetPos - pos;
    // The chase keeps a constant speed and stops on the target instead of passing it: at speed 1.8
    // and 1/60 s a step is 0.03, so a gap of 0.02 is closed at once.
    const float len = d.length(), step = moveToFoodSpeed * dt;
    pos = len <= step ? targetPos : pos + d * (step / len);
  } else {
    pos = Vec2::lerp(pos, targetPos, std::clamp(moveFreedomSpeed * dt, 0.f, 1.f));
  }
  transform().set_position({pos.x, pos.y, transform().position().z});
}

void XNiTYouFish::ZhuangShengAnimationDidFinish() {
  Delay(0.08f, [this] {
    StartAnimation(true, false);
    SetMouthEnabled(true);
    isTurning = false;
    // The direction is toggled, not worked out from the target, so two end events for one turn
    // would cancel each other.
    theDirection = theDirection == Direction::Right ? Direction::Left : Direction::Right;
    // The turn clip does not mirror the picture; the end of the turn does.
    CheckDirectAndFlipIfNeed();
  });
}

void XNiTYouFish::on_trigger_enter(platform::Collider2D& other) {
  if (!animator || !isWantShiWu || isTurning) return;
  CheckXNiFishColliderAndTargetShiWu(other);
}

void XNiTYouFish::EatTheFood(GameObject& food) {
  FishTank* t = tank();
  const RequiredShiWuType sw = xniFishData.swType;
  // Prey is hidden at once. Pellets need a tank to mark them eaten, and a refused one leaves
  // hunger and meal count as they were.
  if (sw == RequiredShiWuType::LitterZJFish || sw == RequiredShiWuType::XiaoSRY || sw == RequiredShiWuType::DaSRY) {
    const Vec2 p = food.transform().position();
    food.set_active(false);
    if (sw == RequiredShiWuType::LitterZJFish)
      DisplaySmallFishEatedBlood(p);
    else
      DisplayBigFishEatedBlood(p);
    if (t) t->PlaySound(SoundType::BigEat);
  } else {
    // A pellet another fish ate first is no meal.
    if (!t || !t->IsShiWu(food) || t->IsShiWuEated(food)) return;
    t->SetShiWuEated(food);
    t->PlaySound(SoundType::SmallEat);
  }
  isWantShiWu = false;
  needShiWuTimeCounter = ObtainWantShiWuDuration();
  xniFishData.beFedTime = Global::SaturatingAdd(xniFishData.beFedTime, 1);
  if (IsCanZhangDa())
    GrowUp();
  else
    CheckMusicTShuPropery();
}

int XNiTYouFish::ObtainXNiFishGrowBigerNeedShiWuEachStep() const {
  const int b = xniFishData.xniFishGrowBiggerBaseNeedShiWuCnt;
  // beFedTime runs on across stages, hence the doubled number: with a base of 5 the WiffleBallYu
  // grows on meal 6 and the SoccerBallYu on meal 11.
  return type == XNiFishType::SoccerBallYu ? Global::SaturatingAdd(b, b) : b;
}

bool XNiTYouFish::IsCanZhangDa() const {
  // These are the kinds NextStageOf changes; a new stage has to be added in both places.
  if (type != XNiFishType::WiffleBallYu && type != XNiFishType::SoccerBallYu && type != XNiFishType::XiaoBlueAlienFish)
    return false;
  return xniFishData.beFedTime > ObtainXNiFishGrowBigerNeedShiWuEachStep();
}

void XNiTYouFish::GrowUp() {
  game_object().set_active(false);
  FishTank* t = tank();
  if (!t) return;
  const XNiFishType next = NextStageOf(type);
  XNiPurchasedFishData record = xniFishData;
  // The record replaces the new fish's own, so the changed diet has to be written into it here.
  if (type == XNiFishType::XiaoBlueAlienFish) record.swType = RequiredShiWuType::DaSRY;
  record.fishType = next;
  GameObject* go = t->CreateXNiTYouFish(next);
  XNiTYouFish* grown = go ? go->get_component<XNiTYouFish>() : nullptr;
  if (!grown) return;
  go->transform().set_position(transform().position());
  grown->theDirection = theDirection;
  grown->xniFishData = record;
  // Fed seconds carry over: a fish that grows at 20 drops its next shell 10 fed seconds later.
  grown->dropBKeTimeCounter = dropBKeTimeCounter;
  // From 0 the first tick makes the grown fish hungry, without the wait that follows an ordinary
  // meal.
  grown->needShiWuTimeCounter = 0;
  grown->isWantShiWu = false;
}

std::string XNiTYouFish::GetSaveData() const {
  XNiTYouFishDataObject d;
  d.type = type;
  d.pos = transform().position();
  d.theDirection = theDirection;
  d.isWantShiWu = isWantShiWu;
  d.needShiWuTimeCounter = needShiWuTimeCounter;
  d.dropBKeTimeCounter = dropBKeTimeCounter;
  d.uniqueIDString = uniqueIDString;
  d.isXNiLevelFish = isXNiLevelFish;
  d.xnifishDataString = xniFishData.GetSavedDataString();
  return d.ObtainSaveDataString();
}

void XNiTYouFish::InitFromSavedData(const std::string& text) {
  // The saved type is not applied; the fish keeps the kind it was made with.
  XNiTYouFishDataObject d;
  if (!platform::read_record(text, d)) return;
  isCreateFromSavedData = true;
  transform().set_position({d.pos.x, d.pos.y, 0});
  theDirection = d.theDirection == Direction::Right ? Direction::Right : Direction::Left;
  isWantShiWu = d.isWantShiWu;
  needShiWuTimeCounter = d.needShiWuTimeCounter;
  dropBKeTimeCounter = d.dropBKeTimeCounter;
  uniqueIDString = d.uniqueIDString;
  isXNiLevelFish = d.isXNiLevelFish;
  // Read into a spare record, so a purchase text that fails leaves xniFishData as it was while the
  // fields above stay restored.
  XNiPurchasedFishData record;
  if (XNiPurchasedFishData::Read(d.xnifishDataString, record)) xniFishData = record;
}

void XNiTYouFish::describe(platform::DumpFields& out) const {
  out.add("type", static_cast<int>(type));
  out.add("name", xniFishData.name);
  out.add("hunger", needShiWuTimeCounter);
  out.add("isWantShiWu", isWantShiWu);
  out.add("meals", xniFishData.beFedTime);
}
