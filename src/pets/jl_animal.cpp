/*
 * Shared base of the pets: finding the host, restoring, turning, moving, counting seconds and
 * finding aliens. Creation caches the animator and host, and start-up corrects a restored place
 * and adjusts drawing order. Wandering works on a target point: a new one is drawn once the last
 * is reached, and the pet eases towards it while the turn clip flips its direction. Powers run
 * from a one-second counter that stands still while aliens are present or on a boss level. Derived
 * pets supply the poses, the power and the record.
 */
#include "pets/jl_animal.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/asset_manager.hpp"
#include "foundation/global.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/core/random.hpp"
#include "platform/graphics/renderer.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/core/time.hpp"
#include "pets/pet_host.hpp"
#include "tank/aliens/alb_segment.hpp"
#include "tank/aliens/alien_long_bone.hpp"
#include "tank/aliens/alien_seam.hpp"
#include "tank/aliens/jl_alien.hpp"

using platform::Vec2;
using platform::Vec3;

// Hands the alien side plain functions that look the pet up on each call. An object that is no pet
// counts as not dead and reports WoLiu.
void JLAnimal::InstallSeams() {
  alien_seam::SetAnimalDeadHook([](platform::GameObject& go) {
    if (JLAnimal* a = Of(&go)) a->isDead = true;
  });
  alien_seam::SetAnimalQueryHooks(
      [](const platform::GameObject& go) {
        const JLAnimal* a = Of(&go);
        return a && a->isDead;
      },
      [](const platform::GameObject& go) {
        const JLAnimal* a = Of(&go);
        return a ? a->GetAnimalType() : AnimailType::WoLiu;
      });
}

JLAnimal* JLAnimal::Of(const platform::GameObject* go) { return go ? go->get_component<JLAnimal>() : nullptr; }

void JLAnimal::RestoreFromSavedData(const std::string& text) {
  // The raw text is kept besides being parsed, because ObtainSaveData returns it until the pet has
  // started.
  handedRecord_ = text;
  InitFromSavedData(text);
}

// Before start-up the live fields may not be settled, so a save made then passes on the record as
// it was handed in.
std::string JLAnimal::ObtainSaveData() const { return started() ? GetSaveData() : handedRecord_; }

void JLAnimal::on_created() {
  animator = game_object().get_component<platform::Animator>();
  host_ = PetHost::Find(game_object().engine());
  if (platform::GameObject* gm = game_object().engine().find_by_name("GameManager"))
    for (const auto& c : gm->components())
      if (dynamic_cast<PetHost*>(c.get()) == host_) gameManager = c.get();
  if (platform::GameObject* canvas = game_object().find("KDouNameCanvas")) {
    kdouBSNameCanvas = canvas;
    if (platform::GameObject* green = canvas->find("GreenKDouName"))
      kdouGreenNameImage = green->get_component<platform::Image>();
  }
}

void JLAnimal::on_start() {
  BaseClass::on_start();
  CreateLockMarkerObject();
  // The place is corrected here and not while reading the record, as the correction needs the swim
  // area.
  if (isInitDataFromSaved) SetPosition2(RestoredPlace(Position2()));
  if (!isComeKDouBSheng) return;
  platform::SpriteRenderer* sr = Sprite();
  platform::Renderer* canvas = kdouBSNameCanvas ? kdouBSNameCanvas->get_component<platform::Renderer>() : nullptr;
  // The oyster gets fixed orders, 1 for itself and 2 for its name canvas. Other such pets are
  // raised by a constant, with the canvas on the same order.
  if (GetAnimalType() == AnimailType::ZhengZhuBei) {
    if (sr) sr->sorting_order = 1;
    if (canvas) canvas->sorting_order = 2;
  } else if (sr) {
    sr->sorting_order += kKDouBShengSortingRaise;
    if (canvas) canvas->sorting_order = sr->sorting_order;
  }
}

void JLAnimal::on_enabled() {
  // A pet hidden in the middle of a turn lost its turn-end wait with the deactivation; without
  // this it would never turn again.
  if (!isTurning) return;
  isTurning = false;
  // The direction is not flipped, because the turn never ended. If the target is still behind, the
  // next wander step starts the turn afresh.
  if (animator && !turnSwimPose_.empty()) SetPose({turnSwimPose_}, {turnTurnPose_});
}

void JLAnimal::on_trigger_enter(platform::Collider2D& other) { DetectHitByQuanTouCollider(other); }

// Tests the component reference before giving out the plain host pointer, so callers get null once
// the host is gone. Call it anew instead of storing the result.
PetHost* JLAnimal::GM() const { return gameManager ? host_ : nullptr; }

platform::SpriteRenderer* JLAnimal::Sprite() const { return game_object().get_component<platform::SpriteRenderer>(); }

Vec2 JLAnimal::Position2() const {
  Vec3 p = transform().position();
  return {p.x, p.y};
}

// Sets z to 0 each time, whatever depth the object had.
void JLAnimal::SetPosition2(Vec2 p) { transform().set_position({p.x, p.y, 0}); }

bool JLAnimal::IsAlienAlive() const { return GM() && GM()->IsAlienExist(); }
bool JLAnimal::IsBossLevel() const { return GM() && GM()->GetLevelType() == LevelType::LVBoss; }
bool JLAnimal::IsXNiLevel() const { return GM() && GM()->GetLevelType() == LevelType::XNi; }

// Any value other than Left becomes Right, so an out-of-range number from a record cannot survive.
Direction JLAnimal::SafeDirection(Direction d) { return d == Direction::Left ? Direction::Left : Direction::Right; }

// A negative upper bound is raised to 0 first, since clamp needs its bounds in order; the result
// is then 0.
int JLAnimal::RestoredCount(int v, int hi) { return std::clamp(v, 0, std::max(hi, 0)); }

namespace {
// Kept within half the span beyond either end, else clamped between the ends. An empty or
// inverted span (no tank to measure) says nothing: the value stays.
float HeldNear(float v, float lo, float hi) {
  // With ends 0 and 10, a value that is not finite becomes 5, 14 stays as it is within the margin
  // of 5, and 16 is pulled back to 10.
  if (!std::isfinite(v)) return std::isfinite(lo + hi) ? (lo + hi) / 2 : 0.f;
  if (!(lo < hi)) return v;
  const float margin = (hi - lo) / 2;
  if (v >= lo - margin && v <= hi + margin) return v;
  return std::clamp(v, lo, hi);
}
}  // namespace

float JLAnimal::RestoredX(float x) const {
  return HeldNear(x, availableSwimArea.x, availableSwimArea.x + availableSwimArea.width);
}

Vec2 JLAnimal::RestoredPlace(Vec2 p) const {
  return {RestoredX(p.x), HeldNear(p.y, availableSwimArea.y, availableSwimArea.y + availableSwimArea.height)};
}

void JLAnimal::SetDirection(Direction d) {
  theDirection = SafeDirection(d);
  Flip(theDirection == Direction::Right);
}

Direction JLAnimal::GetRandomDirection() const {
  return platform::Random::range(0, 2) == 1 ? Direction::Left : Direction::Right;
}

namespace {
// An area narrower than the margins would give an inverted range: take it as it lies.
float Between(float a, float b) { return a <= b ? platform::Random::range(a, b) : platform::Random::range(b, a); }
}  // namespace

Vec2 JLAnimal::GetRandomPosition() const {
  const platform::Rect& a = availableSwimArea;
  // Keeps 0.2 off each edge. An area 0.3 wide gives swapped ends, which Between puts back in
  // order.
  return {Between(a.x + 0.2f, a.x + a.width - 0.2f), Between(a.y + 0.2f, a.y + a.height - 0.2f)};
}

void JLAnimal::InitMoveRandomTargetPosition() {
  // Keeps the current target until it is reached, so this can be called every frame without the
  // pet changing its mind.
  if (!isReachTargetPos) return;
  isReachTargetPos = false;
  const platform::Rect& a = availableSwimArea;
  targetPosition = {Between(a.x, a.x + a.width), Between(a.y, a.y + a.height)};
}

void JLAnimal::PlaceByPattern() {
  // A restored pet keeps its saved place and just has its facing applied. One with
  // isComeKDouBSheng stays where it was put, and any other gets a random place and facing.
  if (isInitDataFromSaved) {
    SetDirection(theDirection);
    return;
  }
  if (isComeKDouBSheng) return;
  theDirection = GetRandomDirection();
  SetPosition2(GetRandomPosition());
  SetDirection(theDirection);
}

void JLAnimal::SetPose(std::initializer_list<std::string_view> on, std::initializer_list<std::string_view> off) {
  if (!animator) return;
  // Off flags are written before on flags, so a name in both lists ends up on.
  for (std::string_view n : off) animator->set_bool(n, false);
  for (std::string_view n : on) animator->set_bool(n, true);
}

bool JLAnimal::StartTurnIfBehind(std::string_view swimPose, std::string_view turnPose) {
  if (isTurning) return false;
  const float x = transform().position().x;
  // Facing right at x = 2 with a target at x = 1 is behind; a target at exactly the same x is not,
  // so no turn starts.
  const bool behind = theDirection == Direction::Right ? targetPosition.x < x : targetPosition.x > x;
  if (!behind) return false;
  SetPose({turnPose}, {swimPose});
  // Blocks further turns until the turn-end handler clears it. The direction itself changes there,
  // not here.
  isTurning = true;
  return true;
}

void JLAnimal::AddTurnEndHandler(std::string name, float delaySeconds, std::string swimPose, std::string turnPose) {
  // Remembered so that on_enabled can restore the swimming pose when a deactivation cuts a turn
  // short.
  turnSwimPose_ = swimPose;
  turnTurnPose_ = turnPose;
  add_event_handler(std::move(name), [this, delaySeconds, swimPose, turnPose] {
    Delay(delaySeconds, [this, swimPose, turnPose] {
      isTurning = false;
      theDirection = theDirection == Direction::Right ? Direction::Left : Direction::Right;
      SetPose({swimPose}, {turnPose});
    });
  });
}

void JLAnimal::MoveEasing(float factor) {
  const Vec2 p = Position2();
  // Covers a share of the remaining way: factor 2 and a 0.02 s frame give 4 percent, so the pet
  // slows as it nears. The clamp stops a long frame from overshooting.
  const float t = std::clamp(factor * platform::Time::delta_time(), 0.f, 1.f);
  SetPosition2(p + (targetPosition - p) * t);
}

void JLAnimal::MoveStraight(float unitsPerSecond) {
  const Vec2 p = Position2();
  const Vec2 d = targetPosition - p;
  const float dist = d.length();
  // Guards the division below when the pet already stands on its target.
  if (dist <= 0) return;
  // The last step is cut to the distance left, so the pet lands exactly on the target.
  const float step = std::min(dist, unitsPerSecond * platform::Time::delta_time());
  SetPosition2(p + d * (step / dist));
}

void JLAnimal::WanderByPattern(float reachDistance, std::string_view swimPose, std::string_view turnPose) {
  if (Global::isGamePaused) return;
  InitMoveRandomTargetPosition();
  // Easing closes in without quite arriving, so reaching means coming within this distance. The
  // next call then draws a new target.
  if (DistanceToTarget() <= reachDistance) {
    isReachTargetPos = true;
    return;
  }
  StartTurnIfBehind(swimPose, turnPose);
  // Movement goes on during a turn; the result of StartTurnIfBehind is not needed here.
  MoveEasing(speed);
}

float JLAnimal::DistanceToTarget() const { return (targetPosition - Position2()).length(); }

void JLAnimal::BeginCounter(int period, bool firstTickAtStartUp, std::function<void()> power,
                            std::function<bool()> extraCondition) {
  // A period of at least 1 keeps the remainder in CounterTick from dividing by zero.
  period_ = std::max(1, period);
  power_ = std::move(power);
  extraCondition_ = std::move(extraCondition);
  // The power and condition must be stored by now, as this tick may already use them. The count is
  // not reset, so a restored value carries on.
  if (firstTickAtStartUp) CounterTick();
  repeat(1, 1, [this] { CounterTick(); });
}

void JLAnimal::CounterTick() {
  // The count pauses and is not lost while aliens are present, on a boss level or without a host.
  if (!GM() || IsAlienAlive() || IsBossLevel()) return;
  if (extraCondition_ && !extraCondition_()) return;
  ++counter_;
  // With period 40 the power runs at 40, 80, 120 and so on, after the count has been raised.
  if (counter_ % period_ == 0 && power_) power_();
}

JLAlien* JLAnimal::GetClosestAlienToAnimal() const {
  if (!GM() || IsBossLevel()) return nullptr;
  // Distance plays no part: the first living alien in the host's list is returned, and the
  // long-bone chain is tried when the list has none.
  for (auto& ref : GM()->ObtainAlienList()) {
    platform::GameObject* go = ref.get();
    JLAlien* a = go ? go->get_component<JLAlien>() : nullptr;
    if (a && !a->isDead) return a;
  }
  platform::GameObject* lb = GM()->ObtainAlienLongBone();
  AlienLongBone* chain = lb ? lb->get_component<AlienLongBone>() : nullptr;
  if (chain && !chain->isAlienLongBonesAllDead) return chain->ObtainPowerHead();
  return nullptr;
}

bool JLAnimal::IsAlienCollider(const platform::Collider2D& collider) {
  const platform::GameObject& go = collider.game_object();
  if (go.compare_tag("Alien")) return true;
  if (!go.compare_tag("AlienLongBoneBoneSegment") && !go.compare_tag("AlienLongBoneRoundHead") &&
      !go.compare_tag("AlienLongBoneSharpHead"))
    return false;
  // A chain part counts while it has a segment that is not broken; a tagged part without that
  // component does not count.
  const ALBSegment* segment = go.get_component<ALBSegment>();
  return segment && !segment->isBroken;
}

JLAlien* JLAnimal::AlienOfCollider(const platform::Collider2D& collider) {
  return collider.game_object().get_component<JLAlien>();
}

bool JLAnimal::IsRestingEightClaw(const JLAlien* alien) {
  return alien && alien->IsEgihtClawFishAlien() && alien->IsXiuXiState();
}

void JLAnimal::DetectHitByQuanTouCollider(platform::Collider2D& collider) {
  if (!PushByAnimalQEiQuanTouCollider(collider)) return;
  // For these pets the hit goes to the host instead of the pet's own reaction.
  if (isComeKDouBSheng) {
    if (GM()) GM()->BShengAnimalHitByQuanTou();
    return;
  }
  AnimalHitByQEiQuanTou();
}

void JLAnimal::DisplayKDouBShengBubble() {
  const platform::GameTemplate& tmpl = AssetManager::GetAssetManager().kdouBShengBubbleTemplate;
  if (!tmpl) return;
  platform::GameObject& bubble = game_object().engine().instantiate(tmpl, transform().position());
  // Parented without keeping the world place, then zeroed, so the bubble sits on the pet and moves
  // with it. It is drawn one order in front.
  bubble.transform().set_parent(&transform(), false);
  bubble.transform().set_local_position({0, 0, 0});
  platform::SpriteRenderer* own = Sprite();
  if (auto* sr = bubble.get_component<platform::SpriteRenderer>()) sr->sorting_order = (own ? own->sorting_order : 0) + 1;
}

void JLAnimal::DisplayKDouBSProgressBar() {
  if (kdouBSNameCanvas) {
    kdouBSNameCanvas->set_active(true);
    platform::SpriteRenderer* own = Sprite();
    if (auto* canvas = kdouBSNameCanvas->get_component<platform::Renderer>()) canvas->sorting_order = own ? own->sorting_order : 0;
    if (kdouGreenNameImage) kdouGreenNameImage->set_fill_amount(kdouBShengProgressBarValue);
    // Starts from the current value, so a partly filled bar continues instead of beginning again.
    if (kdouBShengProgressBarValue < 1) Delay(0.005f, [this] { RechargeStep(); });
  }
  DisplayKDouBShengBubble();
}

void JLAnimal::RechargeStep() {
  // Each step adds about 0.00139, so an empty bar needs some 720 steps, at least 3.6 s. The cap at
  // 1 ends the chain of delays.
  kdouBShengProgressBarValue = std::min(1.f, kdouBShengProgressBarValue + 0.005f * 100.f / 360.f);
  if (kdouGreenNameImage) kdouGreenNameImage->set_fill_amount(kdouBShengProgressBarValue);
  if (kdouBShengProgressBarValue < 1) Delay(0.005f, [this] { RechargeStep(); });
}

void JLAnimal::describe(platform::DumpFields& out) const {
  out.add("animalType", static_cast<int>(GetAnimalType()));
  out.add("direction", theDirection == Direction::Left ? "Left" : "Right");
  out.add("isDead", isDead);
  out.add("counter", counter_);
}
