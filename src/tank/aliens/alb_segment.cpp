#include "tank/aliens/alb_segment.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/global.hpp"
#include "platform/animation/animator.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_2d.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/core/time.hpp"
#include "tank/aliens/alien_host.hpp"
#include "tank/aliens/alien_long_bone.hpp"
#include "tank/aliens/alien_seam.hpp"

using platform::Vec2;
using platform::Vec3;

namespace {

constexpr float kHeadHealth = 40;
// The thrown body's mass: the throw's force over one fixed step gives it a few units a second,
// enough to tumble but not to leave the tank before it lands.
constexpr float kBodyMass = 2.5f;
constexpr float kFixedStep = 0.02f;

Vec2 Pos2(const platform::Transform& t) {
  Vec3 p = t.position();
  return {p.x, p.y};
}

AlienLongBone* ControllerOf(const platform::GameObject& go) {
  platform::GameObject* parent = go.parent();
  return parent ? parent->get_component<AlienLongBone>() : nullptr;
}

}  // namespace

// --- what the base asks

AlienType ALBSegment::GetAlienType() const {
  switch (type) {
    case ALBSegmentType::RoundHead: return AlienType::LongBoneRoundHead;
    case ALBSegmentType::SharpHead: return AlienType::LongBoneSharpHead;
    default: return AlienType::Blue;  // no object reports LongBoneBoneSegment
  }
}

int ALBSegment::GetAlienHealthValue() const { return Global::ALIEN_LONGBONE_TOTAL_HEALTH / 2; }

// --- creation and start-up

void ALBSegment::on_created() {
  JLAlien::on_created();
  thisparent = ControllerOf(game_object());
  add_event_handler("Middle2RightAnimationDidFinish", [this] { Middle2RightAnimationDidFinish(); });
  add_event_handler("Middle2LeftAnimationDidFinish", [this] { Middle2LeftAnimationDidFinish(); });
  add_event_handler("ZhuangShengAnimationDidFinish", [this] { ALBZhuangShengAnimationDidFinish(); });
  add_event_handler("CheckDirectAndFlipIfNeed", [this] { ALBCheckDirectAndFlipIfNeed(); });
}

// Its own start-up: no portal, no identifier; the controller holds the health that counts.
void ALBSegment::on_start() {
  BaseClass::on_start();
  thisparent = ControllerOf(game_object());
  direction = ALBDirection::Middle;
  isMiddleDirection = true;
  alienHealthValue = GetAlienHealthValue();
}

// --- health bar

void ALBSegment::DisplayHealthBar() {
  AlienHost* h = host();
  if (canvasOb && h && h->IsHasAnimalWhiteHaiTun()) canvasOb->set_active(true);
}

void ALBSegment::SetALBHeadHealthBarValue(int value) {
  float fraction = float(value) / kHeadHealth;
  if (platform::Image* f = healthBarFillImg.get()) f->set_fill_amount(fraction);
  if (fraction <= 0 && canvasOb) canvasOb->set_active(false);
}

// --- per frame

void ALBSegment::on_update() {
  if (Global::isGamePaused || !isReady || isBroken) return;
  platform::Animator* a = animator.get();
  Vec2 p = Pos2(transform());
  const bool sharp = type == ALBSegmentType::SharpHead;

  if (isMiddleDirection) {
    if (Vec2::distance(p, targetpos) <= 0.06f) return;
    isMiddleDirection = false;
    if (a) {
      if (sharp) a->set_bool("isBackward", isBackward);
      bool right = targetpos.x > p.x;
      a->set_integer("direction", sharp ? (right ? 1 : 2) : (right ? 2 : 1));
      a->set_bool("isMove", false);
      a->set_bool("isTurn", true);
    }
    isTurning = true;
  } else {
    isDelayToHunt = false;  // the heads bite from now on
    if (!isTurning && !isDrivingAway) {
      bool left = targetpos.x < p.x, right = targetpos.x > p.x;
      bool turn = (direction == ALBDirection::Right && left) || (direction == ALBDirection::Left && right);
      if (sharp && isBackward)
        turn = (direction == ALBDirection::Right && right) || (direction == ALBDirection::Left && left);
      if (turn) {
        StartTurnAnimation();
        isTurning = true;
      }
    }
  }

  CheckDriveAwayOrAttackTheAlien();
  if (isBroken) return;  // the tap broke it off: its body carries it now
  if (isDrivingAway)
    DriveAway();
  else
    MoveToTarget();
}

void ALBSegment::MoveToTarget() {
  Vec2 p = Pos2(transform());
  Vec2 next;
  if (IsLeading()) {
    Vec2 to = targetpos - p;
    float d = to.length();
    next = d <= t ? targetpos : p + to * (t / d);
  } else {
    next = Vec2::lerp(p, targetpos, std::clamp(t, 0.f, 1.f));
  }
  transform().set_position({next.x, next.y, 0});
}

void ALBSegment::DriveAway() {
  Vec2 p = Pos2(transform());
  Vec2 next = Vec2::lerp(p, driveAwayTargetPos, std::clamp(1.2f * platform::Time::delta_time(), 0.f, 1.f));
  transform().set_position({next.x, next.y, 0});
  LetAlienNotOverStepAvailableSwimArea();
  isReachTargetPos = true;
}

// --- taps

bool ALBSegment::CheckDriveAwayOrAttackTheAlien() {
  if (!platform::Input::get_mouse_button_down(0) || platform::EventSystem::is_pointer_over_ui()) return false;
  platform::Camera* cam = platform::Camera::main();
  if (!cam) return false;
  touchPos = cam->screen_to_world_point(platform::Input::mouse_position());
  platform::Collider2D* c = platform::Physics2D::raycast_point(touchPos);
  if (!c || c->game_object().name() != game_object().name()) return false;
  // Only the leading head is ever pushed, and only by a tap on its body, not on its mouth.
  bool pushDue = c->kind() != platform::ColliderKind::Circle && IsLeading();
  if (!IsLeading()) isDrivingAway = false;

  AlienLongBone* chain = thisparent.get();
  if (!chain) return true;
  chain->ChangeALBColorWhenHit();
  chain->ReduceALBAlienHealthValue(GetWeaponPower());
  if (pushDue && !isBroken && !chain->isAlienLongBonesAllDead) {
    if (!isDrivingAway) delay(2.2f, [this] { isDrivingAway = false; });
    isDrivingAway = true;
    InitDriveAwayTargetPoistionAndSetAlienDirection(touchPos);
  }
  return true;
}

// --- hits by pets and balls

void ALBSegment::HitByAnimal(AnimailType animalType) {
  AlienLongBone* chain = thisparent.get();
  // A broken segment or a dead chain takes no more hits.
  if (!chain || isBroken || chain->isAlienLongBonesAllDead || !chain->isCanHitByAnimal) return;
  int amount = 0;
  switch (animalType) {
    case AnimailType::JianFish: amount = 1; break;
    case AnimailType::DaZhaXie: amount = 2; break;
    case AnimailType::RedShark: amount = 3; break;
    default: break;
  }
  chain->DelayTheAnimalHit();
  chain->ChangeALBColorWhenHit();
  alien_seam::PlaySound(SoundType::Hit);
  chain->ReduceALBAlienHealthValue(amount);
}

void ALBSegment::HitByQiu() {
  AlienLongBone* chain = thisparent.get();
  if (!chain || isBroken || chain->isAlienLongBonesAllDead || !chain->isCanHitByAnimal) return;
  chain->DelayTheAnimalHit();
  chain->ChangeALBColorWhenHit();
  alien_seam::PlaySound(SoundType::AnimalFishMotherBirth);
  chain->ReduceALBAlienHealthValue(3);
}

// --- turns

void ALBSegment::StartTurnAnimation() {
  platform::Animator* a = animator.get();
  if (!a) return;
  if (type == ALBSegmentType::SharpHead) a->set_bool("isBackward", isBackward);
  a->set_bool("isMove", false);
  a->set_bool("isTurn", true);
}

void ALBSegment::SetFacing(ALBDirection facing) {
  direction = facing;
  // The base's push turns by its own facing.
  if (facing == ALBDirection::Left) theDirection = Direction::Left;
  if (facing == ALBDirection::Right) theDirection = Direction::Right;
}

void ALBSegment::EndMiddleTurn(ALBDirection facing) {
  delay(0.08f, [this, facing] {
    SetFacing(facing);
    if (platform::Animator* a = animator.get()) {
      a->set_bool("isMove", true);
      a->set_bool("isTurn", false);
    }
    isMiddleDirection = false;
    isTurning = false;
  });
}

void ALBSegment::Middle2RightAnimationDidFinish() { EndMiddleTurn(ALBDirection::Right); }
void ALBSegment::Middle2LeftAnimationDidFinish() { EndMiddleTurn(ALBDirection::Left); }

void ALBSegment::ALBZhuangShengAnimationDidFinish() {
  delay(0.08f, [this] {
    isTurning = false;
    if (direction == ALBDirection::Left)
      SetFacing(ALBDirection::Right);
    else if (direction == ALBDirection::Right)
      SetFacing(ALBDirection::Left);
    if (platform::Animator* a = animator.get()) {
      if (type == ALBSegmentType::SharpHead) a->set_bool("isBackward", isBackward);
      a->set_bool("isMove", true);
      a->set_bool("isTurn", false);
    }
  });
}

void ALBSegment::ALBCheckDirectAndFlipIfNeed() {
  if (direction == ALBDirection::Left) Flip(false);
  if (direction == ALBDirection::Right) Flip(true);
}

// --- breaking off and landing

void ALBSegment::AddRandomForeToBody() {
  Vec2 force;
  do {
    force = {platform::Random::range(-350.f, 350.f), platform::Random::range(-350.f, 350.f)};
  } while (std::fabs(force.x) + std::fabs(force.y) <= 200);
  auto* body = game_object().get_component<platform::Rigidbody2D>();
  if (!body) return;
  body->set_body_type(platform::RigidbodyType2D::Dynamic);
  // A force over one fixed step.
  body->velocity += force * (kFixedStep / kBodyMass);
  body->angular_velocity = platform::Random::range(-280.f, 320.f);
}

void ALBSegment::on_trigger_enter(platform::Collider2D& other) { CheckLanding(other); }
void ALBSegment::on_trigger_stay(platform::Collider2D& other) { CheckLanding(other); }

void ALBSegment::CheckLanding(platform::Collider2D& other) {
  // A broken segment eats no pets on the way down.
  if (!isBroken) {
    CheckEatAnimalInBossLevel(other);
    return;
  }
  if (landed_ || !other.game_object().compare_tag("Ground")) return;
  platform::CircleCollider2D* mouth = circleCollider2D.get();
  if (!mouth || !other.is_touching(*mouth)) return;
  landed_ = true;
  if (platform::SpriteRenderer* sr = spriteRenderer()) SetColorTransparent(*sr, true);
  alien_seam::PlaySound(SoundType::Explode3);
  auto bubble = [this] {
    AlienHost* h = host();
    if (!h) return;
    Vec2 p = Pos2(transform());
    Vec2 at{p.x + platform::Random::range(-0.2f, 0.2f), p.y + platform::Random::range(-0.2f, 0.2f)};
    if (platform::GameObject* b = h->ShowAlienDieQiPao(at, 200))
      if (auto* sr = b->get_component<platform::SpriteRenderer>()) sr->set_alpha(platform::Random::range(0.2f, 0.7f));
  };
  bubble();
  delay(0.2f, bubble);
}

void ALBSegment::describe(platform::DumpFields& out) const {
  out.add("segmentType", static_cast<int>(type));
  out.add("direction", static_cast<int>(direction));
  out.add("isBroken", isBroken);
}
