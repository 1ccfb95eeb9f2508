/*
 * Runs the fish from three drivers: a one-second tick for hunger and golden bugs, the frame update
 * for walking and for the slide after death, and trigger contacts for jumping and eating. Hunger
 * is one falling counter; Tick derives isWantShiWu and isStarveState from it, the update and the
 * contacts act on them, and a meal clears them. isReady and isJumping hold the update back while a
 * fall or jump tween owns the position. MyInit has to run, through on_start or Reuse, before
 * contacts count. Death ends in an inactive object, which Reuse can put back into the tank.
 */
#include "tank/fish/two_tongs_fish.hpp"

#include <algorithm>

#include "foundation/asset_manager.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/capsule_collider_2d.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/storage/record.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/core/time.hpp"
#include "platform/animation/tweens.hpp"
#include "tank/fish/floor_fish_steps.hpp"
#include "tank/fish/two_tongs_fish_data_object.hpp"
#include "tank/fish/zj_fish.hpp"

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

void TwoTongsFish::on_created() {
  JLFish::on_created();
  assetManager = &AssetManager::GetAssetManager();
  animator = game_object().get_component<platform::Animator>();
  detectDistanceCollider = game_object().get_component<platform::CapsuleCollider2D>();
  eatFishCollider = game_object().get_component<platform::BoxCollider2D>();
  // Both handlers finish what a clip began: the first returns the fish to its swimming clip after
  // a jump, the second completes a revival. Until the second one runs, a revived fish still has
  // isDead set.
  add_event_handler("JumpAnimationDidFinish", [this] { OnJumpAnimationEnd(); });
  add_event_handler("RelifeAnimationDidFinish", [this] { OnRelifeAnimationEnd(); });
}

void TwoTongsFish::on_start() {
  JLFish::on_start();
  MyInit();
  // Set once MyInit has placed the fish. InitFromSavedData reads it to tell whether on_start will
  // still apply a record or whether it must do so itself.
  isStarted_ = true;
}

void TwoTongsFish::MyInit() {
  // Must come first: both standing on the floor and falling in take their height from posY.
  posY = FloorFishSteps::FloorLine(*this);
  moveFreedomSpeed = 0.35f;
  // A restored fish keeps the hunger counter, the flags and the id read from its record. The other
  // branch gives a new id, a random direction and a full counter.
  if (isCreateFromSavedData) {
    isNeedFallFromTop = false;
    isReady = true;
    isInAvailableSwimArea = true;
    StandOnFloorLine();
  } else {
    uniqueIDString = GetRandomString();
    theDirection = platform::Random::chance(0.5f) ? Direction::Left : Direction::Right;
    timerCountForEat = kStartCounter;
    if (isNeedFallFromTop) {
      FallFromTopAnimation();
    } else {
      // Made in place (not falling, not from a record): it stands on the floor, ready at once.
      isInAvailableSwimArea = true;
      isReady = true;
      StandOnFloorLine();
    }
  }
  // Counting the target as reached makes the first ready update pick a random floor point, unless
  // there is prey to chase.
  isReachTargetPos = true;
  StartAnimation(true, false, false);
  SetTwoTongFishFootDirection(theDirection);
  if (!isJustDisplayForXNiFishConfig) StartTick();
  isInitFinish = true;
  SetSpriteRendererTransparent(false);
}

void TwoTongsFish::StandOnFloorLine() {
  float x = transform().position().x;
  const platform::Rect& a = availableSwimArea;
  // std::clamp is undefined when the lower bound exceeds the upper, so an area of negative width
  // leaves x as it is.
  if (a.width >= 0) x = std::clamp(x, a.x_min(), a.x_max());
  transform().set_position({x, posY, 0});
  targetPos = {x, posY};
}

// Clears what the previous life left behind, then runs MyInit as for a new fish. A record has to
// be applied after this call, since isCreateFromSavedData and the counters are reset here.
void TwoTongsFish::Reuse(bool needFallFromTop) {
  if (auto* c = eatFishCollider.get()) c->set_enabled(true);
  SetDetectionEnabled(true);
  isDead = false;
  isCreateFromSavedData = false;
  isJumping = false;
  // A tween left from the last life would go on moving the fish or hide it again, so all three are
  // ended.
  jumpTween_.kill();
  fallTween_.kill();
  // A fish that falls in is ready once it has landed, as a new one is.
  isReady = !needFallFromTop;
  isDeadFadeOut = false;
  fadeTween_.kill();
  timerCountForGenerateGoldenBug = 0;
  isNeedFallFromTop = needFallFromTop;
  game_object().set_active(true);
  if (auto* a = animator.get()) a->enabled = true;
  isStarveState = false;
  isWantShiWu = false;
  isReLifeing = false;
  MyInit();
}

void TwoTongsFish::FallFromTopAnimation() {
  platform::Engine& engine = game_object().engine();
  const platform::Rect& a = availableSwimArea;
  float x = platform::Random::range(a.x_min() + 0.2f, a.x_max() - 0.2f);
  float h = 0;
  if (auto* sr = spriteRenderer()) h = sr->world_bounds().height;
  // Starts half a sprite height above the top of the screen; without a sprite renderer h stays 0
  // and the fish starts on the edge itself.
  float y = FloorFishSteps::ScreenTopWorldY(engine) + h / 2;
  transform().set_position({x, y, 0});
  targetPos = {x, posY};
  isReady = false;
  isInAvailableSwimArea = false;
  const Vec2 landing{x, posY};
  fallTween_.kill();
  fallTween_ = platform::Tweens::move(transform(), {x, posY, 0}, kFallSeconds)
                   .set_ease(platform::Ease::OutExpo)
                   .on_complete([self = platform::Ref<TwoTongsFish>(this), landing] {
                     TwoTongsFish* f = self.get();
                     if (!f) return;
                     // Exactly on the floor line, whatever the ease's rounding.
                     f->transform().set_position({landing.x, landing.y, 0});
                     f->isReady = true;
                   });
  // The bubbles and the swim-area flag come at 1 s, before the 1.5 s fall ends. Only the tween's
  // end sets isReady, so walking and hunting wait for that.
  delay(1.f, [this, landing] {
    FloorFishSteps::ShowLandingBubbles(game_object().engine(), landing);
    isInAvailableSwimArea = true;
  });
}

void TwoTongsFish::StartAnimation(bool isYouYong, bool isJump, bool isDeadAnim) {
  platform::Animator* a = animator.get();
  if (!a) return;
  a->set_bool("isYouYong", isYouYong);
  a->set_bool("isJump", isJump);
  a->set_bool("isDead", isDeadAnim);
  a->set_bool("isStarveState", isJustDisplayForXNiFishConfig ? false : isStarveState);
}

void TwoTongsFish::SetTwoTongFishFootDirection(Direction direction) {
  theDirection = direction;
  if (auto* a = animator.get()) a->set_float("direction", direction == Direction::Right ? 1.f : -1.f);
  // The picture faces left.
  if (auto* sr = spriteRenderer()) sr->flip_x = direction == Direction::Right;
}

void TwoTongsFish::SetDetectionEnabled(bool on) {
  if (auto* c = detectDistanceCollider.get()) c->set_enabled(on);
}

void TwoTongsFish::StartTick() {
  // Ending the old timer keeps a single tick running; two would double the speed of hunger and of
  // golden bugs.
  cancel(tick_);
  tick_ = repeat(1.f, 1.f, [this] { Tick(); });
}

// Hunger and bug laying both stand still while aliens are in the tank. From 10, the second tick
// reaches 8 and the fish wants food, the tenth reaches 0 and it starves, and the eighteenth
// reaches -8 and it dies, unless InXNiLevel holds.
void TwoTongsFish::Tick() {
  FishTank* t = tank();
  if ((t && t->IsAlienExist()) || isDead) return;
  const int n = --timerCountForEat;
  if (n <= 0) {
    if (n > DeadPoint) {
      isWantShiWu = true;
      isStarveState = true;
    } else if (!FloorFishSteps::InXNiLevel(*this)) {
      Dead(true, true);
    }
  } else if (n <= kHungryCounter) {
    isWantShiWu = true;
  }
  if (isXNiLevelFish && isStarveState) return;
  ++timerCountForGenerateGoldenBug;
  // The counter is stored in the record, so the interval carries over a reload: saved at 7, the
  // next bug comes after three more ticks.
  if (timerCountForGenerateGoldenBug % kGoldenBugTicks == 0 && t) {
    Vec2 p = transform().position();
    t->CreateJingBi(JingBiType::GoldenBug, {p.x, p.y + 0.12f}, 200, true);
  }
}

void TwoTongsFish::on_update() {
  FishTank* t = tank();
  // While isJumping is set the jump tween moves the fish, and walking would fight it. A fish that
  // dies in mid-jump therefore lands before it begins to slide.
  if ((t && t->IsGamePaused()) || isJustDisplayForXNiFishConfig || !isReady || isJumping) return;
  const float dt = platform::Time::delta_time();
  if (!isDead || isReLifeing) {
    if (auto* a = animator.get()) a->set_bool("isStarveState", isStarveState);
    if (isWantShiWu && t && t->IsHasAnimalWhiteHaiTun())
      DisplayJiEIcon();
    else
      DismissJiEIcon();
  }
  if (isDead) {
    if (!isReLifeing) SlideWhenDead(dt);
    return;
  }

  Vec2 pos = transform().position();
  bool chasing = false;
  if (isWantShiWu && t) {
    Vec2 prey = t->ObtainShortestDistanceOfLitterZJFishPositon(pos);
    if (!FishTank::IsNoPosition(prey)) {
      // Only the prey's x is followed, as the fish stays on the floor. If the prey vanishes,
      // isReachTargetPos is still false, so the fish first walks to the last known x and then
      // picks a random point.
      targetPos = {prey.x, posY};
      isReachTargetPos = false;
      chasing = true;
    }
  }
  if (!chasing && isReachTargetPos) {
    targetPos = FloorFishSteps::RandomFloorPoint(*this, posY);
    isReachTargetPos = false;
  }
  const float dist = Vec2::distance(pos, targetPos);
  if (dist <= kArrive) {
    isReachTargetPos = true;
    return;
  }
  if (theDirection == Direction::Right && targetPos.x < pos.x)
    SetTwoTongFishFootDirection(Direction::Left);
  else if (theDirection == Direction::Left && targetPos.x > pos.x)
    SetTwoTongFishFootDirection(Direction::Right);
  const float speed = dist <= kNearDistance ? kNearSpeed : kChaseSpeed;
  pos = FloorFishSteps::WalkStep(pos, targetPos, chasing, speed, moveFreedomSpeed, dt);
  transform().set_position({pos.x, pos.y, transform().position().z});
}

void TwoTongsFish::SlideWhenDead(float dt) {
  Vec2 pos = transform().position();
  pos = FloorFishSteps::WalkStep(pos, deadEndPos, false, 0, 0.25f, dt);
  transform().set_position({pos.x, pos.y, transform().position().z});
  if (isDeadFadeOut || Vec2::distance(pos, deadEndPos) > 0.25f) return;
  // Set before the fade starts, so later frames keep sliding the fish but don't start a second
  // fade.
  isDeadFadeOut = true;
  auto* sr = spriteRenderer();
  if (!sr) {
    game_object().set_active(false);
    return;
  }
  fadeTween_ = platform::Tweens::fade(*sr, 0, kDeadFadeSeconds).on_complete([self = platform::Ref<TwoTongsFish>(this)] {
    TwoTongsFish* f = self.get();
    // The fish may have been revived or reused during the fade, so both flags are checked again
    // before it is hidden.
    if (f && f->isDead && f->isDeadFadeOut) f->game_object().set_active(false);
  });
}

void TwoTongsFish::on_trigger_enter(platform::Collider2D& other) {
  if (!isInitFinish) return;
  platform::BoxCollider2D* mouth = eatFishCollider.get();
  if (mouth && mouth->is_touching(other)) CheckFishAndAlienCollider(other);
  // A dead fish hunts nothing, even while a jump begun alive is still in the air.
  if (isDead || !game_object().active_in_hierarchy()) return;
  if (!isReady || !isWantShiWu) return;
  GameObject& og = other.game_object();
  if (!og.compare_tag("ZJFish")) return;
  ZJFish* prey = og.get_component<ZJFish>();
  if (!prey || prey->type != ZJFishType::Little || prey->IsDead() || prey->isXNiLevelFish) return;
  platform::CapsuleCollider2D* detect = detectDistanceCollider.get();
  // The detection capsule is tested before the mouth, so contact there leads to a jump and not a
  // meal. Jump switches the capsule off, which lets the mouth branch below take prey met on the
  // way up.
  if (detect && detect->is_touching(other)) {
    Jump(prey->transform().position());
    return;
  }
  if (mouth && mouth->is_touching(other) && og.active_in_hierarchy() && !prey->isSafeKeepByAnimalJingYu && isWantShiWu)
    EatLittleFish(og);
}

void TwoTongsFish::EatLittleFish(GameObject& prey) {
  Vec2 p = prey.transform().position();
  prey.set_active(false);
  FishTank* t = tank();
  if (t) t->ShowFishBlood(p);
  isWantShiWu = false;
  isStarveState = false;
  // The counter is floored at -8 first, as it can run lower in the aquarium. A meal at 8 gives 8 /
  // 2 + 18 = 22, and one at -8 or below gives 14.
  timerCountForEat = std::max(timerCountForEat, DeadPoint) / 2 + 18;
  if (t) t->PlaySound(SoundType::BigEat);
  CountXNiFishBeFedTime();
  CheckMusicTShuPropery();
}

void TwoTongsFish::Jump(Vec2 preyPos) {
  if (isJumping) return;
  const Vec3 start = transform().position();
  const float top = preyPos.y - 0.1f;
  // The jump goes straight up and stops 0.1 below the prey, so prey without room above the fish's
  // own height gives no jump.
  if (top <= start.y) return;
  if (auto* a = animator.get()) a->set_bool("isStarveState", isStarveState);
  StartAnimation(false, true, false);
  isJumping = true;
  SetDetectionEnabled(false);
  // The rise takes its time from the height and the way down is 2.2 times quicker: a rise of 1.7
  // takes 1 s and the return about 0.45 s.
  const float up = (top - start.y) / 1.7f;
  platform::Ref<TwoTongsFish> self(this);
  jumpTween_.kill();
  jumpTween_ = platform::Tweens::move(transform(), {start.x, top, start.z}, up)
                   .set_ease(platform::Ease::OutExpo)
                   .on_complete([self, start, up] {
                     TwoTongsFish* f = self.get();
                     if (!f) return;
                     f->jumpTween_ = platform::Tweens::move(f->transform(), start, up / 2.2f)
                                         .set_ease(platform::Ease::OutSine)
                                         .on_complete([self, start] {
                                           TwoTongsFish* g = self.get();
                                           if (!g) return;
                                           g->transform().set_position(start);
                                           g->isJumping = false;
                                           // Dead switched detection off, and a fish that died in
                                           // the air must keep it off when it lands.
                                           if (!g->isDead) g->SetDetectionEnabled(true);
                                         });
                   });
}

void TwoTongsFish::OnJumpAnimationEnd() {
  delay(0.1f, [this] {
    if (!isDead) StartAnimation(true, false, false);
  });
}

// A second call does nothing, so the sound and the slide's end point belong to the first death.
// The jump and fall tweens are left to finish.
void TwoTongsFish::Dead(bool isNeedPlayDeadSound, bool /*isNeedAnimation*/) {
  if (isDead) return;
  FishTank* t = tank();
  if (isNeedPlayDeadSound && t) t->PlaySound(SoundType::SiWan);
  SetDetectionEnabled(false);
  isDead = true;
  DismissLockOfGuidedBomb();
  DismissJiEIcon();
  cancel_all_timers();
  tick_ = 0;
  StartAnimation(false, false, true);
  deadEndPos = FloorFishSteps::DeadSlideEnd(*this, posY);
}

void TwoTongsFish::Relife() { FloorFishSteps::BeginRelife(*this, fadeTween_, isDeadFadeOut, animator.get()); }

void TwoTongsFish::OnRelifeAnimationEnd() {
  delay(0.08f, [this] {
    if (auto* a = animator.get()) {
      a->set_bool("isRelife", false);
      a->set_bool("isDead", false);
      a->set_bool("isStarveState", false);
      a->set_bool("isJump", false);
      a->set_bool("isYouYong", true);
    }
    SetSpriteRendererTransparent(false);
    isReLifeing = false;
    SetDetectionEnabled(true);
    isWantShiWu = false;
    timerCountForEat = kStartCounter;
    isStarveState = false;
    isReachTargetPos = true;
    StartTick();
    isDead = false;
  });
}

std::string TwoTongsFish::GetSaveData() const {
  TwoTongsFishDataObject d;
  // Saves posY instead of the current height, so a fish caught in mid-jump or mid-fall is restored
  // standing on the floor.
  d.pos = {transform().position().x, posY};
  d.timerCountForEat = timerCountForEat;
  d.timerCountForGenerateGoldenBug = timerCountForGenerateGoldenBug;
  d.isStarveState = isStarveState;
  d.isWantShiWu = isWantShiWu;
  d.uniqueIDString = uniqueIDString;
  d.isXNiLevelFish = isXNiLevelFish;
  if (isXNiLevelFish) d.xnifishDataString = platform::write_record(xniFishData);
  return d.ObtainSaveDataString();
}

void TwoTongsFish::InitFromSavedData(const std::string& text) {
  if (text.empty()) return;
  TwoTongsFishDataObject d;
  // Reading into a local record means that text which fails to read leaves the fish unchanged.
  if (!platform::read_record(text, d)) return;
  isCreateFromSavedData = true;
  transform().set_position({d.pos.x, d.pos.y, 0});
  timerCountForEat = d.timerCountForEat;
  timerCountForGenerateGoldenBug = d.timerCountForGenerateGoldenBug;
  isStarveState = d.isStarveState;
  isWantShiWu = d.isWantShiWu;
  uniqueIDString = d.uniqueIDString;
  isXNiLevelFish = d.isXNiLevelFish;
  xniFishData = {};
  if (!d.xnifishDataString.empty() && !platform::read_record(d.xnifishDataString, xniFishData)) xniFishData = {};
  // Before on_start the fields are enough, because MyInit places the fish from them later. A
  // started fish gets no such call, so the lines below end a fall in progress and stand it on the
  // floor.
  if (!isStarted_) return;
  // A fish taken again from the pool started long ago: the record's place applies now.
  fallTween_.kill();
  isNeedFallFromTop = false;
  isReady = true;
  isInAvailableSwimArea = true;
  posY = FloorFishSteps::FloorLine(*this);
  StandOnFloorLine();
  StartAnimation(true, false, false);
}

void TwoTongsFish::describe(platform::DumpFields& out) const {
  out.add("type", "TwoTongsFish");
  out.add("hunger", timerCountForEat);
  out.add("goldenBugTicks", timerCountForGenerateGoldenBug);
  out.add("isWantShiWu", isWantShiWu);
  out.add("isStarveState", isStarveState);
  out.add("isDead", isDead);
  out.add("isJumping", isJumping);
}
