/*
 * Runs a fish that walks on the floor line. A one-second Tick lowers timerCounter, which makes the
 * fish hungry, then starving, then dead; on_update walks it toward food or a random point, and a
 * trigger contact feeds it. A meal refills the counter and pushes up a diamond, or a shell on
 * every third aquarium meal. Dead stops the timers and leaves on_update to slide and fade the
 * body, while Relife and its clip's event bring it back. on_start, Reuse and InitFromSavedData
 * prepare a new, pooled or loaded fish, and posY must be set before any of them places it.
 */
#include "tank/fish/four_legged_fish.hpp"

#include <algorithm>

#include "foundation/asset_manager.hpp"
#include "foundation/global.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/storage/record.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/core/time.hpp"
#include "platform/animation/tweens.hpp"
#include "tank/fish/destroy_when_inactive.hpp"
#include "tank/fish/floor_fish_steps.hpp"
#include "tank/fish/four_legged_fish_data_object.hpp"
#include "tank/pickups/bke.hpp"
#include "tank/pickups/jing_bi.hpp"

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// Kinds that are not exotic fall back to Little; the callers here ask EatsExoticFood first.
ShiWuType ExoticShiWuOf(RequiredShiWuType t) {
  switch (t) {
    case RequiredShiWuType::BQL: return ShiWuType::BQL;
    case RequiredShiWuType::PiSa: return ShiWuType::Pisa;
    case RequiredShiWuType::JTui: return ShiWuType::JTui;
    default: return ShiWuType::Little;
  }
}

}  // namespace

void FourLeggedFish::on_created() {
  JLFish::on_created();
  assetManager = &AssetManager::GetAssetManager();
  animator = game_object().get_component<platform::Animator>();
  collider2d = game_object().get_component<platform::BoxCollider2D>();
  add_event_handler("RelifeAnimationDidFinish", [this] { OnRelifeAnimationEnd(); });
}

void FourLeggedFish::on_start() {
  JLFish::on_start();
  // Comes first because StandOnFloorLine and DropFromTop both place the fish by posY.
  posY = FloorFishSteps::FloorLine(*this);
  isReachTargetPos = true;
  if (auto* a = animator.get()) {
    // A fish shown only as a picture never looks starved, and further down it gets no Tick either.
    a->set_bool("isStarveState", isJustDisplayForXNiFishConfig ? false : isStarveState);
    a->set_bool("isDead", false);
  }
  // A loaded fish keeps the counter, sorting order and identifier from its record and does not
  // drop in; a new one gets fresh values.
  if (isInitFromSavedData) {
    isNeedDropDown = false;
    StandOnFloorLine();
  } else {
    NewSortingOrder();
    uniqueIDString = GetRandomString();
    timerCounter = kStartCounter;
    if (!isNeedDropDown) StandOnFloorLine();
  }
  ApplySortingOrder();
  if (!isJustDisplayForXNiFishConfig) StartTick();
  // Called even when there is no drop, since it is also what sets isInAvailableSwimArea.
  DropFromTop();
  // Opens the trigger handlers, and tells a later InitFromSavedData that it must place the fish
  // itself.
  isStartUp = true;
  isInitFinish = true;
}

void FourLeggedFish::NewSortingOrder() { sortingOrder = 50 + platform::Random::range(-50, 20); }

void FourLeggedFish::ApplySortingOrder() {
  if (auto* sr = spriteRenderer()) sr->sorting_order = sortingOrder;
}

void FourLeggedFish::StandOnFloorLine() {
  float x = transform().position().x;
  const platform::Rect& a = availableSwimArea;
  // std::clamp needs its lower bound not above the upper one, so an area of negative width leaves
  // x alone.
  if (a.width >= 0) x = std::clamp(x, a.x_min(), a.x_max());
  transform().set_position({x, posY, 0});
  targetPos = {x, posY};
}

void FourLeggedFish::StartTick() {
  // Cancelling the earlier repeat keeps a second start from counting down twice a second.
  cancel(tick_);
  tick_ = repeat(1.f, 1.f, [this] { Tick(); });
}

// The count stands still while an alien lives, while the fish is dead and until its drop has
// ended.
void FourLeggedFish::Tick() {
  FishTank* t = tank();
  if ((t && t->IsAlienExist()) || isDead || isNeedDropDown) return;
  const int n = --timerCounter;
  // Above deadTimePoint the fish only gets hungry or starves. At or below it the fish dies, except
  // in the virtual aquarium, where it goes on starving and the counter goes on falling.
  if (n > deadTimePoint) {
    if (n <= 0) {
      isStarveState = true;
      if (auto* a = animator.get()) a->set_bool("isStarveState", true);
      isNeedFood = true;
    } else if (n == kHungryCounter) {
      isNeedFood = true;
    }
  } else if (!FloorFishSteps::InXNiLevel(*this)) {
    Dead(true, true);
  }
}

// Brings a pooled fish back as a new one, with a full counter and a new identifier and sorting
// order. posY is taken as it stands.
void FourLeggedFish::Reuse(bool isNeeDrop) {
  isDead = false;
  isStarveState = false;
  isNeedFood = false;
  isDeadFadeOut = false;
  isReLifeing = false;
  isInitFromSavedData = false;
  // Tweens left from the previous life are stopped before the object is shown, or they could still
  // move it or fade it.
  fadeTween_.kill();
  dropTween_.kill();
  if (auto* sr = spriteRenderer()) sr->sprite = normalSprite;
  isNeedDropDown = isNeeDrop;
  timerCounter = kStartCounter;
  // Goes before the animator flags below, because an animator forgets its values while its object
  // is inactive.
  game_object().set_active(true);
  if (auto* a = animator.get()) a->enabled = true;
  SetSpriteRendererTransparent(false);
  if (auto* a = animator.get()) {
    a->set_bool("isDead", false);
    a->set_bool("isStarveState", false);
    a->set_bool("isRelife", false);
  }
  isInAvailableSwimArea = !isNeeDrop;
  if (auto* c = collider2d.get()) c->set_enabled(true);
  if (!isNeeDrop) StandOnFloorLine();
  isReachTargetPos = true;
  StartTick();
  DropFromTop();
  isInitFinish = true;
  NewSortingOrder();
  ApplySortingOrder();
  uniqueIDString = GetRandomString();
}

// Two clocks end a drop: the tween clears isNeedDropDown, which lets the fish walk and get hungry,
// and the 2 s delay shows the bubbles and sets isInAvailableSwimArea, which lets it eat.
void FourLeggedFish::DropFromTop() {
  if (!isNeedDropDown) {
    isInAvailableSwimArea = true;
    return;
  }
  isInAvailableSwimArea = false;
  platform::Engine& engine = game_object().engine();
  const platform::Rect& a = availableSwimArea;
  float x = platform::Random::range(a.x_min(), a.x_max());
  float y = FloorFishSteps::WorldYOfScreenHeight(engine, float(engine.screen().height) + kDropStartPixels);
  transform().set_position({x, y, 0});
  targetPos = {x, posY};
  isReachTargetPos = true;
  const Vec2 landing{x, posY};
  dropTween_.kill();
  // The completion holds a Ref instead of this, so it does nothing if the fish is gone by then.
  dropTween_ = platform::Tweens::move(transform(), {x, posY, 0}, kDropSeconds)
                   .set_ease(platform::Ease::OutExpo)
                   .on_complete([self = platform::Ref<FourLeggedFish>(this), landing] {
                     FourLeggedFish* f = self.get();
                     if (!f) return;
                     // Exactly on the floor line, whatever the ease's rounding.
                     f->transform().set_position({landing.x, landing.y, 0});
                     f->isNeedDropDown = false;
                   });
  delay(2.f, [this, landing] {
    FloorFishSteps::ShowLandingBubbles(game_object().engine(), landing);
    isInAvailableSwimArea = true;
  });
}

void FourLeggedFish::on_update() {
  FishTank* t = tank();
  if ((t && t->IsGamePaused()) || isJustDisplayForXNiFishConfig || isNeedDropDown) return;
  const float dt = platform::Time::delta_time();
  if (!isDead || isReLifeing) {
    if (isNeedFood && t && t->IsHasAnimalWhiteHaiTun())
      DisplayJiEIcon();
    else
      DismissJiEIcon();
  }
  if (isDead) {
    // A fish being revived stands where it lies.
    if (!isReLifeing) SlideWhenDead(dt);
    return;
  }

  Vec2 pos = transform().position();
  bool chasing = false;
  // Food is looked up anew each frame, so the fish follows moving food. When none is found it
  // walks on to its last target before choosing a random one.
  if (isNeedFood && t) {
    Vec2 food = EatsExoticFood() ? t->ObtainShortestDistanceOfExoticShiWu(pos, ExoticShiWuOf(xniFishData.swType))
                                 : t->GetShortestDistanceOfXingXingPosition(pos);
    if (!FishTank::IsNoPosition(food)) {
      // Only the food's x is used: the fish waits on the floor below it, and the meal itself comes
      // from the trigger contact.
      targetPos = {food.x, posY};
      isReachTargetPos = false;
      chasing = true;
    }
  }
  if (!chasing && isReachTargetPos) {
    targetPos = FloorFishSteps::RandomFloorPoint(*this, posY);
    isReachTargetPos = false;
  }
  const float dist = Vec2::distance(pos, targetPos);
  // A chasing fish that has arrived stands still, and the next frame's query decides where it
  // goes.
  if (dist <= (chasing ? kChaseArrive : kWanderArrive)) {
    isReachTargetPos = true;
    return;
  }
  // Matters only in a chase, since WalkStep ignores the speed when wandering.
  moveToShiWuSpeed = dist <= kNearDistance ? kNearSpeed : kChaseSpeed;
  pos = FloorFishSteps::WalkStep(pos, targetPos, chasing, moveToShiWuSpeed, moveFreedomSpeed, dt);
  transform().set_position({pos.x, pos.y, transform().position().z});
}

// Moves a quarter of the remaining way per second, so a slide of 0.8 takes about 4.7 s to come
// within 0.25 of its end. There the fade starts once, guarded by isDeadFadeOut, and the slide goes
// on beneath it.
void FourLeggedFish::SlideWhenDead(float dt) {
  Vec2 pos = transform().position();
  pos = FloorFishSteps::WalkStep(pos, deadEndPos, false, 0, 0.25f, dt);
  transform().set_position({pos.x, pos.y, transform().position().z});
  if (isDeadFadeOut || Vec2::distance(pos, deadEndPos) > 0.25f) return;
  isDeadFadeOut = true;
  auto* sr = spriteRenderer();
  // With no sprite to fade, the object is switched off at once.
  if (!sr) {
    game_object().set_active(false);
    return;
  }
  fadeTween_ = platform::Tweens::fade(*sr, 0, kDeadFadeSeconds).on_complete([self = platform::Ref<FourLeggedFish>(this)] {
    FourLeggedFish* f = self.get();
    // Both flags are checked again because revival and reuse clear them, and such a fish must stay
    // active.
    if (f && f->isDead && f->isDeadFadeOut) f->game_object().set_active(false);
  });
}

bool FourLeggedFish::EatsExoticFood() const {
  return IsXNiFishHaveExoticShiTShuPropery();
}

void FourLeggedFish::on_trigger_enter(platform::Collider2D& other) {
  if (!isStartUp) return;
  IsEatTargetShiWuSucceed(other);
  CheckFishAndAlienCollider(other);
}

// A lasting contact repeats only the alien check; eating belongs to the enter event.
void FourLeggedFish::on_trigger_stay(platform::Collider2D& other) {
  if (!isStartUp) return;
  CheckFishAndAlienCollider(other);
}

bool FourLeggedFish::IsEatTargetShiWuSucceed(platform::Collider2D& other) {
  // A meal clears isNeedFood, so a second food touched in the same moment is left alone.
  if (!isNeedFood || isDead || !isStartUp || !isInAvailableSwimArea) return false;
  FishTank* t = tank();
  GameObject& og = other.game_object();
  if (EatsExoticFood()) {
    // Exotic food must be active, of the wanted kind and not yet eaten; marking it eaten
    // afterwards keeps it from feeding another fish.
    if (!t || !og.compare_tag("ShiWu") || !og.active_in_hierarchy() || !t->IsShiWu(og) || t->IsShiWuEated(og) ||
        t->ShiWuTypeOf(og) != ExoticShiWuOf(xniFishData.swType))
      return false;
    t->SetShiWuEated(og);
  } else {
    // Of a star's contacts only the one through its box collider counts.
    if (!og.compare_tag("JingBi") || other.kind() != platform::ColliderKind::Box) return false;
    JingBi* star = og.get_component<JingBi>();
    if (!star || star->theType != JingBiType::XingXing || star->isCollected || !star->IsTouchable()) return false;
    star->SetEated();
  }
  AfterMeal();
  return true;
}

void FourLeggedFish::AfterMeal() {
  // Keeps a third of the remaining count and adds 21: 30 becomes 31, and a starving fish at -5 is
  // first raised to 0 and gets 21.
  timerCounter = std::max(timerCounter, 0) / 3 + 21;
  isNeedFood = false;
  isStarveState = false;
  if (auto* a = animator.get()) a->set_bool("isStarveState", false);
  if (FishTank* t = tank()) t->PlaySound(SoundType::BigEat);
  if (FloorFishSteps::InXNiLevel(*this)) {
    eatShiWuCntInXNiLevel = Global::SaturatingAdd(eatShiWuCntInXNiLevel, 1);
    if (eatShiWuCntInXNiLevel % 3 == 0) PushBlueBKe();
  } else {
    PushUpZhuanShi();
  }
  CountXNiFishBeFedTime();
  CheckMusicTShuPropery();
}

// Creates the item at the fish's mark, or at the fish when it has none, and lifts it to 0.3 below
// the top of the swim area above the fish. isReadyToFalldown stays false during the lift, and the
// tween's completion sets it.
GameObject* FourLeggedFish::PushUpItem(const platform::GameTemplate& tmpl, float seconds, bool isShell) {
  platform::Engine& engine = game_object().engine();
  Vec3 from = transform().position();
  if (GameObject* mark = game_object().find("PushZhuanShiPosition")) from = mark->transform().position();
  from.z = 0;
  GameObject& item = engine.instantiate(tmpl, from);
  // Nobody lists or reuses these items, so each goes for good once it has faded or been paid.
  item.add_component<DestroyWhenInactive>();
  FishTank* t = tank();
  if (isShell) {
    for (auto* sr : item.get_components<platform::SpriteRenderer>()) sr->sorting_order = sortingOrder + 1;
    if (BKe* shell = item.get_component<BKe>()) shell->isReadyToFalldown = false;
  } else if (JingBi* j = item.get_component<JingBi>()) {
    j->theType = JingBiType::ZhuangShi;
    j->isCanCollected = true;
    j->isReadyToFalldown = false;
    j->sortingLayer = sortingOrder + 1;
    j->isInXNiLevel = t && t->IsXNiGameMode();
  }
  const Vec3 to{transform().position().x, availableSwimArea.y_max() - 0.3f, 0};
  platform::Ref<GameObject> ref(&item);
  // Collected on the way up (its collider goes off), the item leaves the push to its own flight.
  auto stillPushed = [ref] {
    GameObject* g = ref.get();
    if (!g) return false;
    auto* c = g->get_component<platform::CircleCollider2D>();
    return !c || c->enabled();
  };
  platform::Tweens::to<Vec3>([ref] { return ref ? ref->transform().position() : Vec3{}; },
                             [ref, stillPushed](Vec3 p) {
                               // stillPushed is also false once the item is destroyed, so ref is
                               // never followed when empty.
                               if (stillPushed()) ref->transform().set_position(p);
                             },
                             to, seconds, &item)
      .set_ease(platform::Ease::OutSine)
      .on_complete([ref, isShell, to] {
        GameObject* g = ref.get();
        if (!g) return;
        if (isShell) {
          if (BKe* shell = g->get_component<BKe>()) shell->isReadyToFalldown = true;
        } else if (JingBi* j = g->get_component<JingBi>()) {
          j->endPos.x = to.x;
          j->isReadyToFalldown = true;
        }
      });
  if (t) t->PlaySound(SoundType::Buy);
  return &item;
}

void FourLeggedFish::PushUpZhuanShi() {
  const AssetManager& am = assetManager ? *assetManager : AssetManager::GetAssetManager();
  // When the list yields no template nothing is pushed up, but the meal still counts.
  if (const platform::GameTemplate* tmpl = AssetManager::At(am.jingBiTemplates, int(JingBiType::ZhuangShi)))
    PushUpItem(*tmpl, 1.35f, false);
}

void FourLeggedFish::PushBlueBKe() {
  const AssetManager& am = assetManager ? *assetManager : AssetManager::GetAssetManager();
  if (const platform::GameTemplate* tmpl = AssetManager::At(am.bkeTemplates, kBlueBKeTemplate))
    PushUpItem(*tmpl, 1.25f, true);
}

// Later calls on a dead fish do nothing, so the sound and the slide start once. The slide's end is
// taken from the last targetPos, which decides the side.
void FourLeggedFish::Dead(bool isNeedPlayDeadSound, bool /*isNeedAnimation*/) {
  if (isDead) return;
  FishTank* t = tank();
  if (isNeedPlayDeadSound && t) t->PlaySound(SoundType::SiWan);
  // Stops the Tick and any pending delay of this fish; StartTick sets up a new repeat after a
  // revival.
  cancel_all_timers();
  tick_ = 0;
  DismissLockOfGuidedBomb();
  DismissJiEIcon();
  isDead = true;
  if (auto* a = animator.get()) a->set_bool("isDead", true);
  deadEndPos = FloorFishSteps::DeadSlideEnd(*this, posY);
}

void FourLeggedFish::Relife() { FloorFishSteps::BeginRelife(*this, fadeTween_, isDeadFadeOut, animator.get()); }

void FourLeggedFish::OnRelifeAnimationEnd() {
  // Until this delay ends isDead and isReLifeing are both true, and on_update keeps the fish
  // standing where it lies.
  delay(0.08f, [this] {
    if (auto* a = animator.get()) {
      a->set_bool("isStarveState", false);
      a->set_bool("isDead", false);
      a->set_bool("isRelife", false);
    }
    isReLifeing = false;
    SetSpriteRendererTransparent(false);
    isDead = false;
    isNeedFood = false;
    timerCounter = kStartCounter;
    isStarveState = false;
    // Makes the next update choose a new wander target instead of the one from before the death.
    isReachTargetPos = true;
    StartTick();
  });
}

std::string FourLeggedFish::GetSaveData() const {
  FourLeggedFishDataObject d;
  d.isStarveState = isStarveState;
  d.isNeedFood = isNeedFood;
  d.timerCounter = timerCounter;
  d.sortingOrder = sortingOrder;
  d.pos = transform().position();
  d.isXNiLevelFish = isXNiLevelFish;
  // The aquarium record is nested as text inside the fish's own record, and left out for a plain
  // fish.
  if (isXNiLevelFish) d.xnifishDataString = platform::write_record(xniFishData);
  d.eatShiWuCntInXNiLevel = eatShiWuCntInXNiLevel;
  d.uniqueIDString = uniqueIDString;
  return d.ObtainSaveDataString();
}

// Before on_start this only stores the values, and on_start places the fish. Text that is empty or
// cannot be read leaves the fish unchanged, because the record is first read into a local object.
void FourLeggedFish::InitFromSavedData(const std::string& text) {
  if (text.empty()) return;
  FourLeggedFishDataObject d;
  if (!platform::read_record(text, d)) return;
  isInitFromSavedData = true;
  isStarveState = d.isStarveState;
  isNeedFood = d.isNeedFood;
  timerCounter = d.timerCounter;
  sortingOrder = d.sortingOrder;
  transform().set_position({d.pos.x, d.pos.y, 0});
  isXNiLevelFish = d.isXNiLevelFish;
  xniFishData = {};
  // A nested record that fails to read is reset to defaults, so no half-read values remain.
  if (!d.xnifishDataString.empty() && !platform::read_record(d.xnifishDataString, xniFishData)) xniFishData = {};
  eatShiWuCntInXNiLevel = d.eatShiWuCntInXNiLevel;
  uniqueIDString = d.uniqueIDString;
  if (!isStartUp) return;
  // A fish taken again from the pool started long ago: the record's place and looks apply now.
  dropTween_.kill();
  isNeedDropDown = false;
  isInAvailableSwimArea = true;
  // Computed again because the record may have changed isXNiLevelFish, which raises the floor line
  // by 0.1.
  posY = FloorFishSteps::FloorLine(*this);
  StandOnFloorLine();
  ApplySortingOrder();
  if (auto* a = animator.get()) a->set_bool("isStarveState", isStarveState);
}

void FourLeggedFish::describe(platform::DumpFields& out) const {
  out.add("type", "FourLeggedFish");
  // This is the raw countdown, so a smaller number means a hungrier fish.
  out.add("hunger", timerCounter);
  out.add("isNeedFood", isNeedFood);
  out.add("isStarveState", isStarveState);
  out.add("isDead", isDead);
  out.add("isNeedDropDown", isNeedDropDown);
}
