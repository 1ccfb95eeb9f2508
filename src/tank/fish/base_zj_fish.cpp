/*
 * Steers a swimming fish by choosing targetPos and facing; no code here moves the body toward that
 * target. ChaseFood, given a food object and the frame time, walks targetPos along a curve and
 * then straight at the food. Once the food is gone, ReInitFishRandomMove carries on along the last
 * heading and later picks random points. StartTurnIfNeeded starts a turn when the target lies
 * behind, and the animation event registered in on_created finishes it. The phases share
 * ctrlPointInfo, bezierTimeParam and the isTurning and isFoodTargetRemembered flags.
 */
#include "tank/fish/base_zj_fish.hpp"

#include <algorithm>
#include <cmath>

#include "platform/animation/animator.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/collider_2d.hpp"
#include "tank/fish/zj_fish.hpp"

using platform::GameObject;
using platform::Random;
using platform::Vec2;

void BaseZJFish::on_created() {
  JLFish::on_created();
  // Read once while the canvas still has its starting place; ResetNameCanvasLocationPos puts it
  // back there after each flip made here.
  if (GameObject* canvas = game_object().find("Canvas")) nameCanvasPos = canvas->transform().local_position();
  animator = game_object().get_component<platform::Animator>();
  eatFoodCollider = game_object().get_component<platform::CircleCollider2D>();
  add_event_handler("ZhuanShenAnimationDidFinish", [this] { OnTurnAnimationEnd(); });
}

void BaseZJFish::on_enabled() {
  JLFish::on_enabled();
  // Null matches no animator, so the next RefreshAnimatorStarving sends the flag even when its
  // value equals the last one sent.
  starvingSentTo_ = nullptr;
}

void BaseZJFish::SetAnimatorStarving(platform::Animator& a, bool starving) {
  a.set_bool("isStarveState", starving);
  starvingSentTo_ = &a;
  starvingSent_ = starving;
}

void BaseZJFish::SetMouthEnabled(bool on) {
  if (auto* c = eatFoodCollider.get()) c->set_enabled(on);
}

void BaseZJFish::SetAnimatorSwimming() {
  if (auto* a = animator.get()) {
    a->set_bool("isZhuanSheng", false);
    a->set_bool("isYouYong", true);
    a->set_bool("isEat", false);
    a->set_bool("isDead", false);
    // Goes through the helper so that the remembered value stays equal to what the animator holds.
    SetAnimatorStarving(*a, isStarveState);
  }
}

// Builds both control points once per food, while type is -1; later calls only shift p2 by the
// food's movement since the last call. For example, from (0, 0) to food at (4, -2) the sideways
// case applies: p1.x falls in 0 to 2, p2.x in 2 to 4 and both heights in -2 to 0. If the food then
// sinks by 0.5, p2 sinks by 0.5 and p1 stays.
void BaseZJFish::InitBezierCurveContolInfo(Vec2 start, Vec2 food, BenzierControllPointInfo& info) {
  Vec2 fishPos = transform().position();
  if (info.type == -1) {
    // Set here so that the shift further down is zero on the first call and leaves the fresh p2
    // alone.
    info.shiwuPrePos = food;
    info.fishMoveDirect = food - fishPos;
    Vec2 mid = (start + food) * 0.5f;
    if (std::fabs(start.x - food.x) < 3) {
      info.type = 1;
      // Food well below gets an S-shaped path: p1 lies ahead of the fish and p2 on the other side
      // of the food. Facing right from (0, 0) to (1, -4), p1.x is 0.2 to 2, p2.x is -1.2 to 0.8
      // and both heights are -2.
      if (start.y > food.y && Vec2::distance(start, food) > 2) {
        float r1 = Random::range(0.2f, 2.f);
        float r2 = Random::range(0.2f, 2.2f);
        info.p1.y = info.p2.y = mid.y;
        if (theDirection == Direction::Right) {
          info.p1.x = start.x + r1;
          info.p2.x = food.x - r2;
        } else {
          info.p1.x = start.x - r1;
          info.p2.x = food.x + r2;
        }
      } else {
        // With both control points on the midpoint the curve is a straight line.
        info.p1 = info.p2 = mid;
      }
    } else {
      info.type = 2;
      float lo = std::min(start.y, food.y), hi = std::max(start.y, food.y);
      info.p1.y = Random::range(lo, hi);
      info.p2.y = Random::range(lo, hi);
      info.p1.x = Random::range(std::min(start.x, mid.x), std::max(start.x, mid.x));
      info.p2.x = Random::range(std::min(mid.x, food.x), std::max(mid.x, food.x));
    }
  }
  // The second control point follows the food, so the path ends on it.
  info.p2 += food - info.shiwuPrePos;
  info.shiwuPrePos = food;
  // Kept current during the curve, because ReInitFishRandomMove needs a heading after the food
  // itself is gone.
  info.fishMoveDirect = food - fishPos;
}

void BaseZJFish::MakeSureThePosInAvailableSwimArea(Vec2& pos) const {
  const platform::Rect& a = availableSwimArea;
  if (pos.x < a.x_min()) pos.x = a.x_min();
  if (pos.x > a.x_max()) pos.x = a.x_max();
  if (pos.y < a.y_min() + 0.1f) pos.y = a.y_min() + 0.1f;
  if (pos.y > a.y_max()) pos.y = a.y_max();
}

// Can be called every frame without food: it changes nothing until a chase has just ended or
// isReachTargetPos is set. The ended chase is handled first, so the fish glides on before it picks
// a random point.
void BaseZJFish::ReInitFishRandomMove() {
  if (isFoodTargetRemembered) {
    // The food chased last was eaten or vanished: swim on along the last heading.
    isFoodTargetRemembered = false;
    preTargetShiwu.reset();
    isReachTargetPos = false;
    moveFreedomSpeed = isWantShiWu ? Random::range(0.5f, 0.9f) : Random::range(0.2f, 0.5f);
    targetPos = GetLetFishMoveForwardTargetPositionWhenFoodEated(ctrlPointInfo.fishMoveDirect);
    return;
  }
  if (isReachTargetPos) {
    moveFreedomSpeed = Random::range(0.2f, 0.45f);
    isReachTargetPos = false;
    const platform::Rect& a = availableSwimArea;
    targetPos = {Random::range(a.x_min(), a.x_max()), Random::range(a.y_min(), a.y_max())};
  }
}

// Only the angle of direction counts, not its length. The distance is 2.1 to 3.8 for a fish that
// wants food and 1.3 to 2 otherwise, before the clamp to the swim area shortens it.
Vec2 BaseZJFish::GetLetFishMoveForwardTargetPositionWhenFoodEated(Vec2 direction) const {
  float a = std::atan2(direction.y, direction.x);
  float r = isWantShiWu ? Random::range(0.3f, 2.f) + 1.8f : Random::range(0.3f, 1.f) + 1.f;
  Vec2 p = Vec2(transform().position()) + Vec2{std::cos(a), std::sin(a)} * r;
  MakeSureThePosInAvailableSwimArea(p);
  return p;
}

// Faces the fish at once, without the turn clip that StartTurnIfNeeded plays.
void BaseZJFish::SetDirection(Direction d) {
  theDirection = d;
  Flip(d == Direction::Right);
  ResetNameCanvasLocationPos();
}

void BaseZJFish::CheckDirectAndFlipIfNeed() {
  Flip(theDirection == Direction::Right);
  ResetNameCanvasLocationPos();
}

void BaseZJFish::ResetNameCanvasLocationPos() {
  if (GameObject* canvas = game_object().find("Canvas")) canvas->transform().set_local_position(nameCanvasPos);
}

void BaseZJFish::ChaseFood(GameObject& food, const std::string& foodId, float dt) {
  std::string prevId;
  if (GameObject* prev = preTargetShiwu.get()) {
    // The same object counts as the same food without asking the tank; for another object the
    // identifiers decide.
    if (prev == &food)
      prevId = foodId;
    else if (FishTank* t = tank())
      prevId = t->FoodIdentifierOf(*prev);
  }
  if (!preTargetShiwu || prevId != foodId) {
    // A new food restarts the approach from where the fish is now: type -1 makes
    // InitBezierCurveContolInfo choose new control points, and the curve parameter returns to 0.
    fishPosWhenFoundShiwuFirstTime = transform().position();
    preBezierPosition = fishPosWhenFoundShiwuFirstTime;
    ctrlPointInfo.type = -1;
    bezierTimeParam = 0;
  }
  preTargetShiwu = &food;
  isFoodTargetRemembered = true;
  Vec2 foodPos = food.transform().position();
  // The parameter passes 1 once the curve is used up; from then on the fish heads for the food
  // directly until another chase resets it.
  if (bezierTimeParam <= 1) {
    InitBezierCurveContolInfo(fishPosWhenFoundShiwuFirstTime, foodPos, ctrlPointInfo);
    const Vec2 p0 = fishPosWhenFoundShiwuFirstTime, p1 = ctrlPointInfo.p1, p2 = ctrlPointInfo.p2, p3 = foodPos;
    Vec2 point = preBezierPosition;
    // Step along the curve until the point has moved far enough. The walk ends once t passes 1
    // (the next frame heads for the food itself) and after a bounded number of steps, since a
    // point clamped against a wall or corner may never move again.
    for (int steps = 0; steps < kMaxBezierStepsPerFrame; ++steps) {
      // With dt at 0.02 a step adds 0.012, so at one step per frame the curve lasts 84 frames,
      // about 1.7 s. The parameter itself may pass 1, but t is held at 1 so that the last point is
      // the food's own position before the clamp.
      bezierTimeParam += 0.6f * dt;
      float t = std::min(bezierTimeParam, 1.f), u = 1 - t;
      point = p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
      MakeSureThePosInAvailableSwimArea(point);
      // A dt of zero would never advance the parameter, so the first step ends the loop.
      if (dt <= 0 || Vec2::distance(point, preBezierPosition) >= 0.01f || bezierTimeParam > 1) break;
    }
    preBezierPosition = point;
    targetPos = point;
  } else {
    // Food may lie where the fish cannot go (a pellet's area is wider than a fish's); the fish
    // heads for the nearest point it may reach instead of leaving the tank.
    targetPos = foodPos;
    MakeSureThePosInAvailableSwimArea(targetPos);
    ctrlPointInfo.shiwuPrePos = foodPos;
  }
}

void BaseZJFish::StartTurnIfNeeded() {
  // Turning during a turn would restart the clip, and an eating fish finishes its bite first.
  // theDirection keeps its old value until the turn ends.
  if (isTurning || isEating) return;
  float x = transform().position().x;
  bool behind = (theDirection == Direction::Right && targetPos.x < x) || (theDirection == Direction::Left && targetPos.x > x);
  if (!behind) return;
  // The mouth stays off until OnTurnAnimationEnd switches it on again, so its collider takes no
  // food during the turn.
  SetMouthEnabled(false);
  if (auto* a = animator.get()) {
    a->set_bool("isZhuanSheng", true);
    a->set_bool("isYouYong", false);
    a->set_bool("isEat", false);
    a->set_bool("isDead", false);
  }
  isTurning = true;
}

void BaseZJFish::OnTurnAnimationEnd() {
  delay(0.08f, [this] {
    SetAnimatorSwimming();
    SetMouthEnabled(true);
    isTurning = false;
    // Must change before the flip below, which reads theDirection.
    theDirection = theDirection == Direction::Right ? Direction::Left : Direction::Right;
    // Our turn clip does not mirror the picture, so the end of the turn does.
    CheckDirectAndFlipIfNeed();
  });
}

void BaseZJFish::DisplayBigFishEatedBlood(Vec2 p) {
  FishTank* t = tank();
  if (!t) return;
  // Draws points in the square from -1 to 1 until one falls inside the unit circle, which spreads
  // them evenly over the disc; about 79 in 100 draws succeed.
  auto inCircle = [] {
    for (;;) {
      Vec2 v{Random::range(-1.f, 1.f), Random::range(-1.f, 1.f)};
      if (v.sqr_length() <= 1) return v;
    }
  };
  t->ShowFishBlood(p);
  t->ShowFishBlood(p + inCircle() * 0.2f);
  t->ShowFishBlood(p - inCircle() * 0.2f);
  t->ShowFishBlood(p + inCircle() * 0.1f);
}

void BaseZJFish::DisplaySmallFishEatedBlood(Vec2 p) {
  if (FishTank* t = tank()) t->ShowFishBlood(p);
}

// Does nothing for a fish without the aquarium flag. The contact is matched against the one food
// kind in the record, and a match is passed to EatTheFood, which is empty here and left to derived
// classes.
void BaseZJFish::CheckXNiFishColliderAndTargetShiWu(platform::Collider2D& other) {
  if (!isXNiLevelFish) return;
  FishTank* t = tank();
  GameObject& og = other.game_object();
  using R = RequiredShiWuType;
  const R food = xniFishData.swType;
  switch (food) {
    case R::NormalFishShiWu:
      if (og.compare_tag("ShiWu")) EatTheFood(og);
      return;
    case R::LitterZJFish:
    case R::XiaoSRY:
    case R::DaSRY: {
      const ZJFishType preyType = food == R::LitterZJFish ? ZJFishType::Little
                                  : food == R::XiaoSRY    ? ZJFishType::XiaoSRY
                                                          : ZJFishType::BigSRY;
      auto* prey = og.get_component<ZJFish>();
      // Prey must be a living fish of the wanted type, not this fish itself and not another
      // aquarium fish.
      if (og.compare_tag("ZJFish") && prey && prey != this && prey->type == preyType && !prey->IsDead() &&
          !prey->isXNiLevelFish)
        EatTheFood(og);
      return;
    }
    case R::JingGuizi:
      if (og.compare_tag("JingBi") && t && t->IsGoldenBug(other))
        EatTheFood(og);
      return;
    case R::BQL:
    case R::PiSa:
    case R::JTui:
      // IsShiWu is asked before ShiWuTypeOf, so the kind is read only from an object the tank
      // accepts as food.
      if (og.compare_tag("ShiWu") && t && t->IsShiWu(og) && t->ShiWuTypeOf(og) == ObtainShiWuTypeByTShuRequiredShiWuType(food))
        EatTheFood(og);
      return;
    default: return;  // stars are the floor fish's food
  }
}
