/*
 * Runs the swimming fish of the tank: hunger, coins, births, growth, eating, death and revival. A
 * one-second life tick lowers countTimer and raises flags such as isWantShiWu and isNeedDead;
 * on_update acts on them by steering and by starting a death, and trigger contacts turn food into
 * meals. Clip-end events then complete a meal, a death or a revival. Aquarium fish, marked by
 * isXNiLevelFish, take their own branches in ticking, feeding and growing. New fish get their
 * values before on_start, which runs MyInit, while pooled ones go through ReUse, so a change to
 * the starting state usually concerns both.
 */
#include "tank/fish/zj_fish.hpp"

#include <algorithm>
#include <cmath>

#include "content/fish_catalogue.hpp"
#include "foundation/asset_manager.hpp"
#include "foundation/global.hpp"
#include "platform/animation/animator.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/storage/record.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/core/time.hpp"
#include "platform/animation/tweens.hpp"
#include "tank/effects/bubble_manager.hpp"

using platform::GameObject;
using platform::Random;
using platform::Vec2;
using platform::Vec3;

namespace {

// These types eat other creatures instead of pellets, so their meals outside the aquarium earn no
// points and the potion rules in EatTheFood pass them by.
bool IsPredator(ZJFishType t) { return t == ZJFishType::XiaoSRY || t == ZJFishType::BigHead || t == ZJFishType::BigSRY; }

// Meal points of a pellet: heavier food counts more after the first meal.
int MealWeight(ShiWuType food, int pointsSoFar) {
  // Zero points stands for no meal yet. Two Medium pellets in a row give 2 and then 3, so 5 in
  // all; two of the biggest give 2 and then 5, so 7.
  bool first = pointsSoFar == 0;
  switch (food) {
    case ShiWuType::Medium: return first ? 2 : 3;
    case ShiWuType::biggest:
    case ShiWuType::yaoshui: return first ? 2 : 5;
    default: return 1;
  }
}

}  // namespace

// Only fills in fields, so it belongs before on_start: MyInit then starts the tick, replays a
// death or hides the fish according to them. A type without a template becomes Little, and a
// direction other than Right becomes Left.
void ZJFish::InitFromSavedData(const ZJFishDataObject& d) {
  isCreateFromSavedData = true;
  type = IsZJFishTypeWithTemplate(int(d.type)) ? d.type : ZJFishType::Little;
  transform().set_position({d.pos.x, d.pos.y, 0});
  isStarveState = d.isStarveState;
  isDead = d.isDead;
  didEatedShiWuCnt = d.didEatedShiWuCnt;
  theDirection = d.theDirection == Direction::Right ? Direction::Right : Direction::Left;
  isWantShiWu = d.isWantShiWu;
  countTimer = d.countTimer;
  generateJingBiCounter = d.generateJingBiCounter;
  layerOrder = d.layerOrder;
  uniqueIDString = d.uniqueIDString;
  isSafeKeepByAnimalJingYu = d.isSafeKeepByAnimalJingYu;
  timerCountForChildBrith = d.timerCountForChildBrith;
  isXNiLevelFish = d.isXNiLevelFish;
  // Nested data that does not read gives a fish without aquarium data.
  xniFishData = {};
  if (!d.xnifishDataString.empty() && !platform::read_record(d.xnifishDataString, xniFishData)) xniFishData = {};
}

std::string ZJFish::GetSaveData() const {
  // A corpse that has reached the bottom is not kept, so a caller must expect empty text. One
  // still falling is saved with isDead, and MyInit puts it back into its death.
  if (isDead && isFallToEndPosWhenDead) return "";
  ZJFishDataObject d;
  d.type = type;
  d.pos = transform().position();
  d.isStarveState = isStarveState;
  d.isDead = isDead;
  d.didEatedShiWuCnt = didEatedShiWuCnt;
  d.theDirection = theDirection;
  d.isWantShiWu = isWantShiWu;
  d.countTimer = countTimer;
  d.generateJingBiCounter = generateJingBiCounter;
  d.layerOrder = layerOrder;
  d.uniqueIDString = uniqueIDString;
  d.isSafeKeepByAnimalJingYu = isSafeKeepByAnimalJingYu;
  d.timerCountForChildBrith = timerCountForChildBrith;
  d.isXNiLevelFish = isXNiLevelFish;
  if (isXNiLevelFish) d.xnifishDataString = platform::write_record(xniFishData);
  return d.ObtainSaveDataString();
}

void ZJFish::on_created() {
  BaseZJFish::on_created();
  add_event_handler("EatAnimationDidFinish", [this] { OnEatAnimationEnd(); });
  add_event_handler("RelifeAnimationDidFinish", [this] { OnRelifeAnimationEnd(); });
  add_event_handler("DieInToLandAnimationDidFinish", [this] { OnDieInToLandAnimationEnd(); });
}

void ZJFish::on_start() {
  JLFish::on_start();
  followLampFishOffsetVec = {Random::range(-0.15f, 0.15f), Random::range(-0.15f, 0.15f), 0};
  InitZJFishRandomSortingOrder();
  MyInit();
  // Contacts are ignored until this is set, so no meal or alien hit can reach a fish whose timers
  // and targets are not set up yet.
  isStartFunLoaded = true;
  ResetNameCanvasLocationPos();
  SetXNiZJFishColorMaterial();
  SetNameCanvasSortingOrder();
}

void ZJFish::on_destroyed() { onGrowUpEvent.clear(); }

int ZJFish::SortingOrder() const {
  auto* sr = spriteRenderer();
  return sr ? sr->sorting_order : 0;
}

void ZJFish::SetSortingOrder(int order) {
  if (auto* sr = spriteRenderer()) sr->sorting_order = order;
}

float ZJFish::SpriteWorldHeight() const {
  auto* sr = spriteRenderer();
  return sr ? sr->world_bounds().height : 0.f;
}

void ZJFish::InitZJFishRandomSortingOrder() {
  // -999 marks an order not chosen yet. The random one lies between 2 and 98, while an order from
  // a record, a parent or a smaller stage is kept.
  if (layerOrder == -999) layerOrder = 50 + Random::range(-48, 48);
  SetSortingOrder(layerOrder);
}

// Sets up a fish on its first start, whether new, grown or from a record. Later steps override
// earlier ones: a grown fish replaces the fresh hunger counter and the random target with those it
// carried over.
void ZJFish::MyInit() {
  moveToFoodSpeed = Random::range(0.1f, 0.5f) + 1.6f;
  moveFreedomSpeed = Random::range(0.2f, 0.45f);
  GenerateJingBiDuration = 7;
  if (type == ZJFishType::XiaoSRY || type == ZJFishType::BigHead) {
    GenerateJingBiDuration = 10;
    moveToFoodSpeed = Random::range(0.35f, 0.5f) + 1.4f;
    moveFreedomSpeed = Random::range(0.3f, 0.65f);
  } else if (type == ZJFishType::BigSRY) {
    moveToFoodSpeed = Random::range(0.5f, 0.9f) + 1.8f;
    moveFreedomSpeed = Random::range(0.3f, 0.65f);
  }

  if (isNeedDropFromTop) {
    PlayDropFromTopAnimation();
  } else {
    // The fish stays invisible while it is being set up and is shown near the end, except for one
    // kept in the whale's mouth.
    SetSpriteRendererTransparent(true);
    if (isJustDisplayForXNiFishConfig) theDirection = Direction::Left;
    if (theDirection == Direction::Right) Flip(true);
    const platform::Rect& a = availableSwimArea;
    targetPos = {Random::range(a.x_min(), a.x_max()), Random::range(a.y_min(), a.y_max())};
    isInAvailableSwimArea = true;
  }
  if (auto* a = animator.get()) {
    a->set_bool("isYouYong", true);
    SetAnimatorStarving(*a, isJustDisplayForXNiFishConfig ? false : isStarveState);
    a->set_bool("isZhuanSheng", false);
    a->set_bool("isEat", false);
    a->set_bool("isDead", false);
  }
  // One above the point where a fish wants food. StartLifeTick below ticks at once, which brings
  // the counter onto that point, so with the point above 0 and no aliens in the tank a new fish is
  // hungry from the start.
  if (!isCreateFromSavedData) countTimer = GetNeedShiWuTimePoint() + 1;
  if (isFromGrowUp) {
    if (type != ZJFishType::XXFish) PlayGrowUpAnimation();
    countTimer = countTimerFromGrowUp;
    targetPos = targetPosFromGrowUp;
    isReachTargetPos = false;
  }
  // A counter below the death point, which an aquarium fish can reach as it does not die of
  // hunger, restarts at 0 with the fish wanting food.
  if (countTimer < deadTimePoint) {
    countTimer = 0;
    isWantShiWu = true;
  }
  if (isCreateFromSavedData) {
    isDelayFishMove = true;
    delay(0.5f, [this] { isDelayFishMove = false; });
  }
  if (!isJustDisplayForXNiFishConfig) StartLifeTick();
  // Has to follow StartLifeTick, because Dead cancels the timers and the corpse must not keep one.
  // No sound or dying clip is played: the animator is switched off and the dead sprite shown.
  if (isCreateFromSavedData && isDead) Dead(false, false);
  if (!isCreateFromSavedData) uniqueIDString = GetRandomString();
  if (isCreateFromSavedData && isSafeKeepByAnimalJingYu) {
    delay(0.07f, [this] { game_object().set_active(false); });
  } else {
    SetSpriteRendererTransparent(false);
  }
  isInitFinish = true;
}

void ZJFish::StartLifeTick() {
  // Callers may start the tick again at any time; ending the old timer first keeps hunger from
  // running twice as fast.
  cancel(lifeTick_);
  // The first tick runs at once.
  LifeTick();
  lifeTick_ = repeat(1.f, 1.f, [this] { LifeTick(); });
}

void ZJFish::LifeTick() {
  if (isXNiLevelFish)
    XniFishStateAndBKeDropChecking();
  else
    NotXNiFishStateAndJingBiDropChecking();
}

// Seconds that one meal adds to countTimer. For pellet eaters in the aquarium it depends on
// currentEatShiWuType, so the meal has to record the pellet's type before asking: a Medium pellet
// adds 18, a Little one 10.
int ZJFish::GetChangeToHungryStateNeedTime() const {
  if (!isXNiLevelFish) return kHungerTime;
  using R = RequiredShiWuType;
  switch (xniFishData.swType) {
    case R::NormalFishShiWu:
      switch (currentEatShiWuType) {
        case ShiWuType::Little: return 10;
        case ShiWuType::Medium: return 18;
        case ShiWuType::biggest:
        case ShiWuType::yaoshui: return 26;
        default: return 12;
      }
    case R::LitterZJFish: return 15;
    case R::XiaoSRY: return 20;
    case R::DaSRY: return 26;
    case R::XingXing: return 12;
    default: return 15;
  }
}

void ZJFish::XniFishStateAndBKeDropChecking() {
  FishTank* t = tank();
  if ((t && t->IsAlienExist()) || isDead) return;
  FishMomGaveChildBrithChecking();
  // Hunger without death: a starving aquarium fish wears its normal look and waits.
  const int n = --countTimer;
  if (n <= 0) {
    isStarveState = true;
    isWantShiWu = true;
    SetXNiZJFishColorMaterial();
  } else if (n == GetNeedShiWuTimePoint()) {
    isWantShiWu = true;
  }
  // A starving aquarium fish drops nothing and its drop counter stands still, so after a meal the
  // interval goes on from where it stopped.
  if (isStarveState) return;
  ++generateJingBiCounter;
  // GetGenerateBKeDuration must not return 0, as the remainder would be undefined. The DaSRY kind
  // drops nothing here, because AfterXNiMeal makes its bag after each meal.
  if (generateJingBiCounter % GetGenerateBKeDuration() == 0 && xniFishData.fishType != XNiFishType::DaSRY)
    GenerageBKe(GetGenerateBKeType(type));
}

// Returns None when the fish stays as it is. An aquarium fish needs one, two or three times b
// points by size: with b at 5, a Little one grows at 5, a Medium one at 10 and a biggest one at
// 15.
ZJFishType ZJFish::CheckZJFishIfCanGrowUp() const {
  using Z = ZJFishType;
  if (!isXNiLevelFish) return ZJFishCanGrowWith(type, didEatedShiWuCnt) ? ZJFishGrowsInto(type) : Z::None;
  if (xniFishData.fishType == XNiFishType::PreNameGraaavo) return Z::None;
  // This kind skips the Medium size: a Little one becomes biggest when its feeding count is
  // exactly 2, and meal points play no part.
  if (xniFishData.fishType == XNiFishType::PreNameHollinn)
    return xniFishData.beFedTime == 2 && type == Z::Little ? Z::biggest : Z::None;
  const int b = ObtainXNiFishGrowBigerNeedShiWuEachStep();
  bool grows = false;
  switch (type) {
    case Z::Little:
    case Z::LittleFishMom: grows = didEatedShiWuCnt >= b; break;
    case Z::Medium:
    case Z::MediumFishMom: grows = didEatedShiWuCnt >= 2 * b; break;
    // A coloured fish stays at its biggest size.
    case Z::biggest: grows = didEatedShiWuCnt >= 3 * b && xniFishData.clrType == ZJFishColorType::None; break;
    case Z::XXFish: grows = didEatedShiWuCnt >= 70; break;
    default: break;
  }
  return grows ? ZJFishGrowsInto(type) : Z::None;
}

GameObject* ZJFish::MakeJRFishForFishMM(Vec2 pos, Direction direction, int sortingOrder) {
  FishTank* t = tank();
  if (!t) return nullptr;
  // Marked before the child is made, so the mother has this kind of child once, even if the
  // creation fails. The mark lies in xniFishData and is therefore saved with her.
  xniFishData.isFishMMGivedBirthJRFish = true;
  XNiPurchasedFishData child = XNiPurchasedFishData::Create();
  child.fishType = XNiFishType::JRFish;
  child.name = xniFishData.name + " JR.";
  child.swType = RequiredShiWuType::NormalFishShiWu;
  child.isJRFish = true;
  GameObject* go = t->CreateZJFish(ZJFishType::Little, pos, direction, false, false, 0, 0, {}, sortingOrder, 0, true, &child);
  if (auto* f = go ? go->get_component<ZJFish>() : nullptr) {
    // The order passed on creation is taken over only by fish that grew up, so it is set here by
    // hand. Setting layerOrder too keeps on_start from replacing it with a random one.
    f->layerOrder = sortingOrder;
    f->SetSortingOrder(sortingOrder);
  }
  return go;
}

// Stores the creation values for MyInit to use in on_start. Order, target, hunger and coin counter
// are taken over only with isfromgrowup; otherwise those arguments are ignored.
void ZJFish::SetUpNewFromCreate(ZJFishType newType, Direction thedirect, bool needDropFromTop, bool isfromgrowup,
                                int leftcounttimerGrowUp, int generateJingBiTimerCount, Vec2 targetposFromGrowUp,
                                int sortingOrderFromGrowUp, int timercountForChildBirth, bool isXNiFish,
                                const XNiPurchasedFishData* data) {
  theDirection = thedirect;
  isNeedDropFromTop = needDropFromTop;
  type = newType;
  if (isfromgrowup) {
    layerOrder = sortingOrderFromGrowUp;
    targetPosFromGrowUp = targetposFromGrowUp;
    countTimerFromGrowUp = leftcounttimerGrowUp;
    isFromGrowUp = true;
    generateJingBiCounter = generateJingBiTimerCount;
  }
  xniFishData = data ? *data : XNiPurchasedFishData{};
  isXNiLevelFish = isXNiFish;
  timerCountForChildBrith = timercountForChildBirth;
}

// Brings a pooled fish back without on_start or MyInit, so each state flag of its last life has to
// be reset here. The type, the speeds and the aquarium data are left as they are.
void ZJFish::ReUse(bool fallFromTop, Direction thedirect, bool isfromGrowUp, Vec2 targetposFromGrowUp,
                   int leftTimeCounterFromGrowUp, int generateJingBiTimeCounterTmp, int sortingorderFromGrowUp,
                   int timercountForChildBirth) {
  isDelayFishMove = true;
  isReLifeing = false;
  SetSpriteForState(false);
  SetSpriteRendererTransparent(true);
  DismissLockOfGuidedBomb();
  // Flags left from a clip that was cut off would block the fish: isEating refuses meals, and
  // either isEating or isTurning holds back a due death.
  isDead = isNeedDead = isKillByAnimalFlashFish = isTurning = isEating = false;
  isNeedDeadBecauseEatYaoShui = isNeedChangToXXFish = false;
  if (auto* a = animator.get()) a->enabled = true;
  game_object().set_active(true);
  if (auto* a = animator.get()) {
    a->play("ZCYouYong");
    a->set_bool("isYouYong", true);
  }
  // A fish that drops in gets a random direction from PlayDropFromTopAnimation, so the argument
  // counts only for one that appears in place.
  if (!fallFromTop) SetDirection(thedirect);
  timerCountForChildBrith = timercountForChildBirth;
  generateJingBiCounter = generateJingBiTimeCounterTmp;
  isStarveState = false;
  didEatedShiWuCnt = 0;
  isWantShiWu = isReachTargetPos = isCreateFromSavedData = false;
  isFoodTargetRemembered = false;
  preTargetShiwu.reset();
  SetMouthEnabled(true);
  isNeedDropFromTop = fallFromTop;
  if (fallFromTop)
    PlayDropFromTopAnimation();
  else
    SetSortingOrder(sortingorderFromGrowUp);
  isInAvailableSwimArea = !fallFromTop;
  isFromGrowUp = isfromGrowUp;
  isFallToEndPosWhenDead = false;
  isSafeKeepByAnimalJingYu = false;
  countTimer = GetNeedShiWuTimePoint() + 1;
  countTimerFromGrowUp = leftTimeCounterFromGrowUp;
  if (isfromGrowUp) {
    if (type != ZJFishType::XXFish) PlayGrowUpAnimation();
    countTimer = leftTimeCounterFromGrowUp;
    targetPos = targetposFromGrowUp;
    layerOrder = sortingorderFromGrowUp;
    SetSortingOrder(sortingorderFromGrowUp);
  } else {
    InitZJFishRandomSortingOrder();
  }
  SetSpriteRendererTransparent(false);
  isDelayFishMove = false;
  // Ticks at once, so the hunger counter must be final by now. A grown fish loses one second of
  // the time it brought along, and a fresh one starts out wanting food.
  StartLifeTick();
  uniqueIDString = GetRandomString();
}

// Starts the fish half its sprite height above the screen, or 2 above the swim area when there is
// no camera. The x stays 1 inside both sides, and the fish ends 0.9 to 1.9 below the area's top.
void ZJFish::PlayDropFromTopAnimation() {
  SetDirection(Random::chance(0.5f) ? Direction::Right : Direction::Left);
  platform::Camera* cam = platform::Camera::main();
  const platform::Rect& a = availableSwimArea;
  float halfPixels = 0;
  if (auto* sr = spriteRenderer(); sr && sr->sprite) halfPixels = sr->sprite->native_pixels().y / 2;
  float y = cam ? cam->screen_to_world_point({0, float(game_object().engine().screen().height) + halfPixels}).y
                : a.y_max() + 2;
  float x = Random::range(a.x_min() + 1, a.x_max() - 1);
  transform().set_position({x, y, 0});
  Vec3 to{x, a.y_max() - Random::range(0.9f, 1.9f), 0};
  targetPos = to;
  isInAvailableSwimArea = false;
  // The move waits 0.15 s and ends at 0.95 s. The timer below fires at 0.4 s, which is 0.25 s into
  // the move, and from then on on_update steers the fish as well.
  platform::Tweens::move(transform(), to, 0.8f).set_ease(platform::Ease::OutBack).set_delay(0.15f);
  // The drop counts as over before the ease has settled.
  delay(0.8f + 0.15f - 0.55f, [this] {
    isNeedDropFromTop = false;
    isDelayFishMove = false;
    isInAvailableSwimArea = true;
    Vec3 at = transform().position();
    if (type == ZJFishType::BigSRY)
      BubbleManager::Emit(game_object().engine(), {at.x, at.y}, 3, 6, -1, 5.8f);
    else
      BubbleManager::Emit(game_object().engine(), {at.x, at.y}, 3, 4, 0.24f, 5.8f);
  });
}

// Shows the new size by starting at the share k of it and swelling to full in 0.35 s: a Medium
// fish starts at two thirds. The x scale keeps its sign, so a mirrored fish stays mirrored; types
// not listed appear at full size.
void ZJFish::PlayGrowUpAnimation() {
  float k = 1;
  switch (type) {
    case ZJFishType::Medium:
    case ZJFishType::MediumFishMom: k = 2.f / 3.f; break;
    case ZJFishType::biggest:
    case ZJFishType::BiggestFishMom: k = 0.75f; break;
    case ZJFishType::Little: k = 1; break;
    default: return;
  }
  Vec3 s = transform().local_scale();
  transform().set_local_scale({k * s.x, k, 1});
  platform::Tweens::scale(transform(), Vec3{s.x, 1, 1}, 0.35f).set_ease(platform::Ease::OutBack);
}

void ZJFish::SetSpriteForState(bool dead) {
  if (auto* sr = spriteRenderer()) sr->sprite = content::FishSprite(type, dead);
}

void ZJFish::NotXNiFishStateAndJingBiDropChecking() {
  FishTank* t = tank();
  if ((t && t->IsAlienExist()) || isDead) return;
  FishMomGaveChildBrithChecking();
  JingBiType coin{};
  // Types without a coin skip the counter too. Unlike aquarium fish, a starving fish here still
  // pays, and in the aquarium game the counter runs on but no coin comes.
  if (GetGenerateCoinType(coin)) {
    ++generateJingBiCounter;
    if (GenerateJingBiDuration > 0 && generateJingBiCounter % GenerateJingBiDuration == 0 && !(t && t->IsXNiGameMode()))
      GenerateJingBi();
  }
  int n = --countTimer;
  // The starving event is raised again on every tick between 0 and the death point, so its
  // listeners must cope with repeats.
  if (n <= 0 && n > deadTimePoint) {
    isStarveState = true;
    isWantShiWu = true;
    onZJFishIsStarveStateEvent.raise();
  } else if (n > 0 && n == GetNeedShiWuTimePoint()) {
    isWantShiWu = true;
  } else if (n <= deadTimePoint) {
    // The tick only asks for the death. on_update carries it out when the fish is neither eating
    // nor turning, and a meal finished before then cancels it.
    isNeedDead = true;
  }
}

void ZJFish::FishMomGaveChildBrithChecking() {
  if (type != ZJFishType::MediumFishMom && type != ZJFishType::BiggestFishMom) return;
  ++timerCountForChildBrith;
  if (timerCountForChildBrith % kBirthPeriod != 0) return;
  FishTank* t = tank();
  if (!t) return;
  Vec2 p = transform().position();
  // The child appears at the mother's lower edge, but not below the swim area.
  p.y = std::max(p.y - SpriteWorldHeight() / 2, availableSwimArea.y_min());
  Direction d = Random::chance(0.5f) ? Direction::Right : Direction::Left;
  int order = SortingOrder() - 1;
  // Only an aquarium mother's first child is a named aquarium fish; her later ones are ordinary
  // Little fish without the aquarium's mark.
  if (isXNiLevelFish && !xniFishData.isFishMMGivedBirthJRFish) {
    MakeJRFishForFishMM(p, d, order);
  } else if (GameObject* child = t->CreateZJFish(ZJFishType::Little, p, d, false, false, 0, 0, {}, order, 0, false, nullptr))
    if (auto* f = child->get_component<ZJFish>()) {
      f->layerOrder = order;
      f->SetSortingOrder(order);
    }
  t->PlaySound(SoundType::AnimalFishMotherBirth);
}

// Returns false for types that make no coin and then leaves out untouched, so the result must be
// checked before the coin is used.
bool ZJFish::GetGenerateCoinType(JingBiType& out) const {
  switch (type) {
    case ZJFishType::Medium: out = JingBiType::YinSe; return true;
    case ZJFishType::biggest: out = JingBiType::JingSe; return true;
    case ZJFishType::Crown: out = JingBiType::ZhuangShi; return true;
    case ZJFishType::XXFish: out = JingBiType::XingXing; return true;
    case ZJFishType::XiaoSRY: out = JingBiType::ZhuangShi; return true;
    case ZJFishType::BigHead: out = JingBiType::ZhenZhu; return true;
    case ZJFishType::BigSRY: out = JingBiType::BaoXiang; return true;
    default: return false;
  }
}

void ZJFish::GenerateJingBi() {
  JingBiType coin{};
  FishTank* t = tank();
  if (!t || !GetGenerateCoinType(coin)) return;
  Vec2 p = transform().position();
  // The sprite's world height taken as pixels, so the coin starts practically at the fish.
  if (platform::Camera* cam = platform::Camera::main()) {
    Vec2 s = cam->world_to_screen_point(transform().position());
    s.y -= SpriteWorldHeight() / 2;
    p = cam->screen_to_world_point(s);
  }
  t->CreateJingBi(coin, p, SortingOrder() + 1, true);
}

// Picks what the fish swims towards. The types must match those accepted in
// CheckEatFoodColliderAndOther, or a fish would chase something that it cannot eat on contact.
GameObject* ZJFish::ObtainFood() const {
  if (isXNiLevelFish) return ObtainTargetShiWuForXniFish();
  FishTank* t = tank();
  if (!t) return nullptr;
  Vec2 p = transform().position();
  switch (type) {
    case ZJFishType::BigSRY: return t->ObtainClosestFishForEated(p, ZJFishType::XiaoSRY);
    case ZJFishType::XiaoSRY: return t->ObtainClosestFishForEated(p, ZJFishType::Little);
    case ZJFishType::BigHead: return t->ObtainShortestGolderBug(p);
    default: return t->ObtainClosestShiwu(p, false, false, ShiWuType::Little);
  }
}

void ZJFish::on_update() {
  FishTank* t = tank();
  if ((t && t->IsGamePaused()) || isJustDisplayForXNiFishConfig) return;
  float dt = platform::Time::delta_time();
  // A death waits for the running meal or turn to end, because OnEatAnimationEnd may still call it
  // off.
  if (isNeedDead && !isEating && !isTurning) {
    isNeedDead = false;
    Dead(true, true);
  }
  if (isDead) {
    if (!isReLifeing && !isFallToEndPosWhenDead) DeathFall(dt);
    return;
  }
  if (isReLifeing) return;
  if (isWantShiWu && t && t->IsHasAnimalWhiteHaiTun())
    DisplayJiEIcon();
  else
    DismissJiEIcon();
  if (isNeedDropFromTop || isDelayFishMove) return;
  isInAvailableSwimArea = true;

  bool chasing = false, followingLamp = false;
  bool follows = type == ZJFishType::Little || type == ZJFishType::Medium || type == ZJFishType::biggest ||
                 type == ZJFishType::Crown || type == ZJFishType::XXFish || type == ZJFishType::LittleFishMom ||
                 type == ZJFishType::BiggestFishMom;
  // While aliens are in, the lamp fish leads: asked first, since a tank seldom has one.
  GameObject* lamp = nullptr;
  if (t && follows && !isXNiLevelFish)
    if (GameObject* l = t->ObtainAnimalLampFish(); l && t->IsAlienExist()) lamp = l;
  // Following the lamp fish goes before hunger: no food is looked for in this branch. The offset
  // chosen in on_start differs from fish to fish, so they do not all gather on one point.
  if (lamp) {
    targetPos = Vec2(lamp->transform().position()) + Vec2(followLampFishOffsetVec);
    isReachTargetPos = true;
    followingLamp = true;
  } else {
    GameObject* food = isWantShiWu ? ObtainFood() : nullptr;
    if (food) {
      std::string id;
      if (auto* prey = food->get_component<ZJFish>())
        id = prey->uniqueIDString;
      else if (t)
        id = t->FoodIdentifierOf(*food);
      ChaseFood(*food, id, dt);
      chasing = true;
    } else {
      ReInitFishRandomMove();
    }
  }
  if (!isTurning && !isEating)
    if (auto* a = animator.get()) RefreshAnimatorStarving(*a);

  Vec2 pos = transform().position();
  const bool speedy = IsXNiFishHaveSpeedyTShuPropery();
  // A free swimmer covers a share of the remaining distance each frame and would creep towards its
  // target for long, so 0.1 counts as there. A chase has to close in almost fully, as the meal
  // depends on the colliders touching.
  float arrive = chasing ? 0.0012f : speedy ? 0.0002f : 0.1f;
  if (Vec2::distance(pos, targetPos) <= arrive) {
    isReachTargetPos = true;
    return;
  }
  StartTurnIfNeeded();
  if (chasing) {
    Vec2 d = targetPos - pos;
    float len = d.length(), step = moveToFoodSpeed * dt * (speedy ? static_cast<float>(Random::range(25, 30)) : 1.f);
    // A chase runs at constant speed and is capped at the target: at speed 2 with a frame of 0.02
    // s the step is 0.04, so a fish 0.03 away lands exactly on it instead of swinging past.
    pos = len <= step ? targetPos : pos + d * (step / len);
  } else {
    float s = moveFreedomSpeed * (followingLamp ? 3.9f : 1.f) * (speedy ? static_cast<float>(Random::range(5, 8)) : 1.f);
    // The clamp matters for long frames and speedy fish, where a factor above 1 would throw the
    // fish beyond its target.
    pos = Vec2::lerp(pos, targetPos, std::clamp(s * dt, 0.f, 1.f));
  }
  transform().set_position({pos.x, pos.y, transform().position().z});
}

// Sinks the corpse at 0.65 per second until it is within 0.05 of its end point or no longer above
// it. Reaching the bottom is final: Relife then refuses the fish and GetSaveData drops it.
void ZJFish::DeathFall(float dt) {
  Vec2 pos = transform().position();
  if (pos.y > deadFallDownEndPos.y && Vec2::distance(pos, deadFallDownEndPos) > 0.05f) {
    Vec2 d = deadFallDownEndPos - pos;
    float len = d.length(), step = 0.65f * dt;
    pos = len <= step ? deadFallDownEndPos : pos + d * (step / len);
    transform().set_position({pos.x, pos.y, transform().position().z});
    return;
  }
  isFallToEndPosWhenDead = true;
  if (auto* a = animator.get()) {
    // Dead without an animation switched the animator off, and the landing clip must play, since
    // its end event leads to the fade and the hiding.
    a->enabled = true;
    a->play("DieInToLand");
  }
  SetSortingOrder(0);
}

void ZJFish::OnDieInToLandAnimationEnd() {
  delay(0.6f, [this] { platform::Tweens::move(transform(), transform().position() - Vec3{0, 0.1f, 0}, 0.6f); });
  // Sinking runs from 0.6 to 1.2 s after the clip and the fade from 0.9 to 1.4 s, so the two
  // overlap.
  delay(0.9f, [this] {
    if (auto* sr = spriteRenderer())
      platform::Tweens::fade(*sr, 0, 0.5f).on_complete([ref = platform::Ref<ZJFish>(this)] {
        ZJFish* f = ref.get();
        // If the fish was taken from the pool during the fade, ReUse has cleared isDead and it
        // must not be hidden.
        if (!f || !f->isDead) return;
        if (auto* a = f->animator.get()) a->enabled = false;
        f->game_object().set_active(false);
      });
  });
}

// Works on a fish whose isDead is already set, as MyInit needs for a dead fish from a record, so
// callers have to prevent repeated deaths. Without a camera the end point is the fish's own height
// and the fall ends on the next update.
void ZJFish::Dead(bool isNeedPlayDeadSound, bool isNeedAnimation) {
  FishTank* t = tank();
  if (isNeedPlayDeadSound && t) t->PlaySound(SoundType::SiWan);
  isReLifeing = false;
  float floorY = transform().position().y;
  if (platform::Camera* cam = platform::Camera::main()) floorY = cam->screen_to_world_point({0, 55}).y;
  deadFallDownEndPos = {transform().position().x, floorY};
  DismissLockOfGuidedBomb();
  DismissJiEIcon();
  cancel_all_timers();
  lifeTick_ = 0;
  isDead = true;
  if (isNeedAnimation) {
    if (auto* a = animator.get()) {
      a->set_bool("isZhuanSheng", false);
      a->set_bool("isYouYong", false);
      a->set_bool("isEat", false);
      a->set_bool("isDead", true);
      SetAnimatorStarving(*a, isStarveState);
    }
  } else {
    if (auto* a = animator.get()) a->enabled = false;
    SetSpriteForState(true);
  }
  if (isKillByAnimalFlashFish) {
    // The flash fish's kill pays once; the flag must not outlive this death.
    isKillByAnimalFlashFish = false;
    if (t) {
      Vec2 p = transform().position();
      if (GameObject* coin = t->CreateJingBi(JingBiType::ZhuangShi, p, SortingOrder(), true)) {
        // The coin rises 1 to 2 above the fish, but not past the top of the swim area. Its time is
        // the distance over the speed: 1.5 at a speed of 2 takes 0.75 s.
        float y = std::min(p.y + Random::range(1.f, 2.f), availableSwimArea.y_max());
        float dist = std::fabs(y - p.y), speed = Random::range(0.5f, 1.f) + 1.1f;
        platform::Tweens::move(coin->transform(), Vec3{p.x, y, 0}, dist / speed).set_ease(platform::Ease::OutSine);
      }
    }
  }
}

// Only starts the revival. isDead stays set until OnRelifeAnimationEnd, so hunger and contacts
// remain off, while isReLifeing stops the fall and leaves the fish where it was caught.
void ZJFish::Relife() {
  if (!game_object().active_in_hierarchy() || isReLifeing || isFallToEndPosWhenDead || !isDead) return;
  if (auto* a = animator.get()) {
    a->enabled = true;
    a->set_bool("isRelife", true);
    a->set_bool("isDead", true);
  }
  isReLifeing = true;
  isDelayFishMove = false;
  if (FishTank* t = tank()) t->PlaySound(SoundType::Relife);
}

void ZJFish::OnRelifeAnimationEnd() {
  delay(0.08f, [this] {
    if (auto* a = animator.get()) {
      a->set_bool("isZhuanSheng", false);
      a->set_bool("isYouYong", true);
      a->set_bool("isEat", false);
      a->set_bool("isDead", false);
      SetAnimatorStarving(*a, false);
      a->set_bool("isRelife", false);
    }
    SetSpriteForState(false);
    SetSpriteRendererTransparent(false);
    // The tick's immediate run still sees a dead fish and does nothing.
    StartLifeTick();
    isNeedDead = isReLifeing = isDead = isWantShiWu = isStarveState = false;
    isKillByAnimalFlashFish = false;
    // A fish that died mid-turn or mid-meal never heard that clip end; without this it could
    // neither turn, eat nor die again.
    isTurning = isEating = false;
    isNeedDeadBecauseEatYaoShui = isNeedChangToXXFish = false;
    // The tick started above did not count, as the fish was still dead, so the first real one
    // comes a second later and makes the fish want food.
    countTimer = GetNeedShiWuTimePoint() + 1;
    SetMouthEnabled(true);
    CheckDirectAndFlipIfNeed();
  });
}

void ZJFish::on_trigger_enter(platform::Collider2D& other) {
  if (!isStartFunLoaded || isDead) return;
  CheckEatFoodColliderAndOther(other);
  CheckFishAndAlienCollider(other);
  CheckSneezeDrop(other);
  // The checks above can kill the fish or take it out of the tank, so its state is looked at again
  // before it is pushed.
  if (isDead || !game_object().active_in_hierarchy()) return;
  // The boxing pet's fist: a fish pushed aside picks a new place to swim to.
  if (PushByAnimalQEiQuanTouCollider(other) && !isTurning) {
    isReachTargetPos = true;
    ReInitFishRandomMove();
  }
}

// Repeats the checks while a contact lasts: a fish that becomes hungry or finishes a turn while
// already touching food would get no new enter event for it.
void ZJFish::on_trigger_stay(platform::Collider2D& other) {
  if (!isStartFunLoaded || isDead) return;
  CheckEatFoodColliderAndOther(other);
  CheckFishAndAlienCollider(other);
  CheckSneezeDrop(other);
}

void ZJFish::CheckSneezeDrop(platform::Collider2D& other) {
  if (!isStarveState || isDead || isXNiLevelFish || !game_object().active_in_hierarchy()) return;
  if (type != ZJFishType::Little && type != ZJFishType::Medium && type != ZJFishType::biggest &&
      type != ZJFishType::Crown)
    return;
  FishTank* t = tank();
  if (t && t->TakeBtiDrop(other)) t->ZJFishChangeToAnimalBZiBecauseTouchedBTi(game_object());
}

void ZJFish::CheckEatFoodColliderAndOther(platform::Collider2D& other) {
  platform::Animator* a = animator.get();
  // A turning fish does not bite; the contact is tried again through on_trigger_stay when the turn
  // is over.
  if (!a || !isWantShiWu || a->get_bool("isZhuanSheng")) return;
  if (isXNiLevelFish) {
    CheckXNiFishColliderAndTargetShiWu(other);
    return;
  }
  GameObject& og = other.game_object();
  if (type == ZJFishType::BigSRY || type == ZJFishType::XiaoSRY) {
    ZJFishType preyType = type == ZJFishType::BigSRY ? ZJFishType::XiaoSRY : ZJFishType::Little;
    auto* prey = og.get_component<ZJFish>();
    // Aquarium fish are not prey for ordinary hunters, and the comparison with this keeps a fish
    // from taking itself as food.
    if (og.compare_tag("ZJFish") && prey && prey != this && prey->type == preyType && !prey->isDead && !prey->isXNiLevelFish)
      EatTheFood(og);
  } else if (type == ZJFishType::BigHead) {
    FishTank* t = tank();
    if (og.compare_tag("JingBi") && t && t->IsGoldenBug(other)) EatTheFood(og);
  } else if (og.compare_tag("ShiWu")) {
    EatTheFood(og);
  }
}

void ZJFish::EatTheFood(GameObject& food) {
  // isEating lets one meal through at a time, even when several pieces of food touch the fish in
  // the same frame. OnEatAnimationEnd clears it.
  if (isDead || isEating) return;
  if (isXNiLevelFish) {
    EatAsXNiFish(food);
    return;
  }
  FishTank* t = tank();
  if (IsPredator(type)) {
    Vec2 p = food.transform().position();
    food.set_active(false);
    if (type == ZJFishType::BigSRY)
      DisplayBigFishEatedBlood(p);
    else
      DisplaySmallFishEatedBlood(p);
    if (t) t->PlaySound(SoundType::BigEat);
  } else {
    // Two fish can touch the same pellet, and the first one marks it as eaten. The second leaves
    // here before its hunger or its animation changes.
    if (!t || !t->IsShiWu(food) || t->IsShiWuEated(food)) return;
    currentEatShiWuType = t->ShiWuTypeOf(food);
    didEatedShiWuCnt = Global::SaturatingAdd(didEatedShiWuCnt, MealWeight(currentEatShiWuType, didEatedShiWuCnt));
    t->SetShiWuEated(food);
    t->PlaySound(SoundType::SmallEat);
  }
  isEating = true;
  if (auto* a = animator.get()) {
    a->set_bool("isEat", true);
    a->set_bool("isZhuanSheng", false);
    a->set_bool("isYouYong", false);
    a->set_bool("isDead", false);
    SetAnimatorStarving(*a, isStarveState);
  }
  // Debt from starving is dropped before the meal is added: at -5 the fish gets the full time of
  // the meal, not 5 less. A fish that eats early keeps what was left.
  countTimer = Global::SaturatingAdd(std::max(countTimer, 0), GetChangeToHungryStateNeedTime());
  // Hunters have to be left out, because their meal does not set currentEatShiWuType and an old
  // value could still say potion.
  if (!IsPredator(type) && currentEatShiWuType == ShiWuType::yaoshui) {
    if (type == ZJFishType::Little || type == ZJFishType::Medium) {
      // The potion kills Little and Medium fish, but only when the eating clip ends. Clearing
      // isWantShiWu stops further bites until then.
      isNeedDeadBecauseEatYaoShui = true;
      isWantShiWu = false;
      return;
    }
    if (type == ZJFishType::biggest) isNeedChangToXXFish = true;
  }
  isWantShiWu = false;
  isStarveState = false;
}

// A meal of an aquarium fish: its record's food, whatever its kind; no potion rules.
void ZJFish::EatAsXNiFish(GameObject& food) {
  FishTank* t = tank();
  const bool fishFood = food.get_component<ZJFish>() != nullptr;
  const bool pellet = t && t->IsShiWu(food);
  // currentEatShiWuType is set here, before the hunger time is worked out below, since that time
  // depends on the pellet just eaten. Prey and golden bugs leave it unchanged.
  if (pellet) {
    if (t->IsShiWuEated(food)) return;
    currentEatShiWuType = t->ShiWuTypeOf(food);
    didEatedShiWuCnt = Global::SaturatingAdd(didEatedShiWuCnt, MealWeight(currentEatShiWuType, didEatedShiWuCnt));
    t->SetShiWuEated(food);
    t->PlaySound(SoundType::SmallEat);
  } else {
    // Prey, or a golden bug.
    const Vec2 p = food.transform().position();
    food.set_active(false);
    const bool meatLike = IsXNiFishHaveMeatLikeTShuPropery() || IsXNiFishOfKind(XNiFishType::PreNameGraaavo);
    if (!fishFood)
      DisplaySmallFishEatedBlood(p);
    else if (type == ZJFishType::BigSRY || meatLike)
      DisplayBigFishEatedBlood(p);
    else if (!IsXNiFishOfKind(XNiFishType::PreNamePelllarV))
      DisplaySmallFishEatedBlood(p);
    if (t) t->PlaySound(SoundType::BigEat);
    // A fish lover that is not a hunter by kind counts its prey as five points.
    if (fishFood && meatLike && !IsPredator(type)) didEatedShiWuCnt = Global::SaturatingAdd(didEatedShiWuCnt, 5);
  }
  isEating = true;
  if (auto* a = animator.get()) {
    a->set_bool("isEat", true);
    a->set_bool("isZhuanSheng", false);
    a->set_bool("isYouYong", false);
    a->set_bool("isDead", false);
    SetAnimatorStarving(*a, isStarveState);
  }
  countTimer = Global::SaturatingAdd(std::max(countTimer, 0), GetChangeToHungryStateNeedTime());
  isWantShiWu = false;
  isStarveState = false;
  AfterXNiMeal();
}

void ZJFish::AfterXNiMeal() {
  SetXNiZJFishColorMaterial();
  // EatAsXNiFish has just cleared this flag, so this kind is hungry again at once. isEating still
  // holds the next bite back until the clip ends.
  if (IsXNiFishOfKind(XNiFishType::PreNamePelllarV)) isWantShiWu = true;
  if (IsXNiFishOfKind(XNiFishType::PreNameCookie))
    delay(0.5f, [this] {
      if (FishTank* t = tank()) t->PreNameCooookieFishDropShiWu(*this);
    });
  if (IsXNiFishOfKind(XNiFishType::DaSRY)) delay(0.25f, [this] { GenerageBKe(BKeType::Bag); });
  CountXNiFishBeFedTime();
  CheckMusicTShuPropery();
  if (IsXNiFishOfKind(XNiFishType::PreNamePelllarV) && xniFishData.beFedTime > 10 && Random::range(1, 6) == 2) {
    const platform::GameTemplate& tip = AssetManager::GetAssetManager().lastPisaTipTemplate;
    if (tip) {
      Vec3 at = transform().position();
      game_object().engine().instantiate(tip, {at.x, at.y + 0.35f, 0});
    }
  }
}

// Settles the meal in a fixed order: a change into XXFish first, then a death by potion, and only
// then the ordinary end with a check for growth. The first two return early, so such a fish does
// not also grow.
void ZJFish::OnEatAnimationEnd() {
  delay(0.08f, [this] {
    FishTank* t = tank();
    if (isNeedChangToXXFish) {
      isNeedChangToXXFish = false;
      Vec2 pos = transform().position();
      Vec2 next = ForwardPointAlongLastHeading();
      int order = SortingOrder();
      game_object().set_active(false);
      // The new fish takes over position, direction, hunger, coin and birth counters, the drawing
      // order and the point ahead, so the change does not reset its progress. No aquarium data is
      // passed, as the potion rules are skipped for aquarium fish.
      if (t)
        t->CreateZJFish(ZJFishType::XXFish, pos, theDirection, false, true, countTimer, generateJingBiCounter, next,
                        order, timerCountForChildBrith, false, nullptr);
      return;
    }
    if (isNeedDeadBecauseEatYaoShui) {
      isNeedDeadBecauseEatYaoShui = false;
      Dead(true, true);
      if (t) {
        t->ShowBlueCircleExplosion(transform().position());
        t->PlaySound(SoundType::Explode3);
      }
      return;
    }
    isStarveState = false;
    SetXNiZJFishColorMaterial();
    SetAnimatorSwimming();
    // The meal saves the fish: a death that fell due while it ate is called off, flash fish's too.
    isNeedDead = false;
    isKillByAnimalFlashFish = false;
    isEating = false;
    SetMouthEnabled(true);
    // In the virtual aquarium a fish without the aquarium's mark never grows.
    const bool growsHere = !(t && t->IsXNiGameMode() && !isXNiLevelFish);
    const ZJFishType next = growsHere ? CheckZJFishIfCanGrowUp() : ZJFishType::None;
    // Without a listener nobody would make the bigger fish, so this one stays in the tank as it is
    // instead of being hidden.
    if (next != ZJFishType::None && !onGrowUpEvent.empty()) {
      OnZJFishGrowUpMsg msg;
      msg.newtype = next;
      msg.pos = transform().position();
      msg.direction = theDirection;
      msg.leftCountTimer = countTimer;
      msg.generateJingBiTimeCountTmp = generateJingBiCounter;
      msg.nextPos = ForwardPointAlongLastHeading();
      msg.sortingOrder = SortingOrder();
      msg.timercounForChildBirth = timerCountForChildBrith;
      msg.isXNiLevelFish = isXNiLevelFish;
      msg.xnifishData = xniFishData;
      if (auto* a = animator.get()) a->enabled = false;
      game_object().set_active(false);
      // The message already holds everything the next stage needs. The old fish is hidden and its
      // timers ended before the event goes out, so that it cannot tick beside its successor.
      cancel_all_timers();
      onGrowUpEvent.raise(msg);
    }
  });
}

// Hides the fish but does not set isSafeKeepByAnimalJingYu, which SetFreeFromAnimalWhale clears
// and which a record needs to bring the fish back hidden.
void ZJFish::SafeKeepedByAnimalWhaleInMouth() {
  if (auto* a = animator.get()) a->enabled = false;
  SetMouthEnabled(true);
  game_object().set_active(false);
}

void ZJFish::SetFreeFromAnimalWhale() {
  SetSpriteRendererTransparent(false);
  // A turn or meal cut off by the hiding may not report its end, so its flag is cleared here;
  // otherwise the fish could not eat or die of hunger.
  isSafeKeepByAnimalJingYu = isTurning = isEating = false;
  if (auto* a = animator.get()) a->enabled = true;
  SetMouthEnabled(true);
  game_object().set_active(true);
  SetAnimatorSwimming();
  isReachTargetPos = true;
  DismissLockOfGuidedBomb();
  isDelayFishMove = true;
  // The random wait lets fish freed together swim off at different moments.
  delay(Random::range(0.25f, 1.2f), [this] { isDelayFishMove = false; });
  StartLifeTick();
}

void ZJFish::DrivedUpByAnimalConch() {
  float d = Random::range(0.2f, 1.f) + 0.75f;
  // Distance over speed: a push of 1.2 at a speed of 3 takes 0.4 s. The ranges allow pushes of
  // 0.95 to 1.75 at speeds of 2.6 to 3.7.
  float duration = d / (Random::range(0.1f, 1.2f) + 2.5f);
  platform::Tweens::move(transform(), transform().position() + Vec3{0, d, 0}, duration)
      .set_ease(platform::Ease::OutSine)
      .on_complete([ref = platform::Ref<ZJFish>(this)] {
        if (ZJFish* f = ref.get()) f->isReachTargetPos = true;
      });
}

// Pays at once, after 1 s and after 2 s, outside the regular interval and without touching its
// counter. A type that makes no coin gets nothing, as GenerateJingBi checks for that.
void ZJFish::ThreeTimesGenerateJingBiDueToBeautyFishChanGe() {
  GenerateJingBi();
  delay(1.f, [this] { GenerateJingBi(); });
  delay(2.f, [this] { GenerateJingBi(); });
}

// Only raises flags, and on_update carries out the death. If the fish is in the middle of a meal,
// the end of that meal clears both flags, so it survives and no coin is paid.
void ZJFish::KilledByAnimalFlashFish() {
  if (isDead || isXNiLevelFish) return;
  isNeedDead = true;
  isKillByAnimalFlashFish = true;
}

void ZJFish::describe(platform::DumpFields& out) const {
  out.add("type", ZJFishTypeName(type));
  out.add("hunger", countTimer);
  out.add("meals", didEatedShiWuCnt);
  out.add("isDead", isDead);
  out.add("isWantShiWu", isWantShiWu);
  out.add("isStarveState", isStarveState);
}
