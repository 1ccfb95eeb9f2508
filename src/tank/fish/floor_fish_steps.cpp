/*
 * Works out positions for the floor fish and starts their landing bubbles and revival. The class
 * keeps no state: results depend on the fish, area and camera, and the caller writes a returned
 * position to the transform. BeginRelife is the one step that changes the fish it is given.
 */
#include "tank/fish/floor_fish_steps.hpp"

#include <algorithm>

#include "foundation/asset_manager.hpp"
#include "platform/animation/animator.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/particle_system.hpp"
#include "platform/core/random.hpp"
#include "platform/animation/tween.hpp"
#include "tank/fish/fish_tank.hpp"
#include "tank/fish/jl_fish.hpp"
#include "tank/effects/bubble_manager.hpp"

using platform::Vec2;

bool FloorFishSteps::InXNiLevel(const JLFish& fish) {
  FishTank* t = fish.tank();
  return fish.isXNiLevelFish || (t && t->IsXNiGameMode());
}

float FloorFishSteps::FloorLine(const JLFish& fish) {
  return fish.availableSwimArea.y_min() + (InXNiLevel(fish) ? 0.1f : 0.f);
}

Vec2 FloorFishSteps::RandomFloorPoint(const JLFish& fish, float posY) {
  const platform::Rect& a = fish.availableSwimArea;
  return {platform::Random::range(a.x_min(), a.x_max()), posY};
}

// A fish at x 2 whose target was at x 1 slides to 1.2; with the target at or right of 2 it slides
// to 2.8.
Vec2 FloorFishSteps::DeadSlideEnd(const JLFish& fish, float posY) {
  Vec2 pos = fish.transform().position();
  const platform::Rect& a = fish.availableSwimArea;
  float x = pos.x + (fish.targetPos.x < pos.x ? -0.8f : 0.8f);
  // An area narrower than nothing (a tiny screen) keeps the fish where it is.
  if (a.width >= 0) x = std::clamp(x, a.x_min(), a.x_max());
  return {x, posY};
}

// Wandering covers a share of what remains, so it slows down and needs an arrival distance in the
// caller. A factor of 0.3 and dt of 0.02 cover 0.6 percent per frame.
Vec2 FloorFishSteps::WalkStep(Vec2 pos, Vec2 target, bool chasing, float speed, float wanderFactor, float dt) {
  if (!chasing) return Vec2::lerp(pos, target, std::clamp(wanderFactor * dt, 0.f, 1.f));
  Vec2 d = target - pos;
  float len = d.length(), step = speed * dt;
  // Landing on the target when it is within one step prevents overshoot and keeps a zero length
  // out of the division.
  return len <= step ? target : pos + d * (step / len);
}

void FloorFishSteps::ShowLandingBubbles(platform::Engine& engine, Vec2 at) {
  BubbleManager::Emit(engine, at, 3, 5, -1, 10);
}

float FloorFishSteps::WorldYOfScreenHeight(const platform::Engine&, float pixels) {
  platform::Camera* cam = platform::Camera::main();
  // Without a main camera 100 pixels count as one unit, so 1080 becomes 10.8.
  return cam ? cam->screen_to_world_point({0, pixels}).y : pixels / 100.f;
}

float FloorFishSteps::ScreenTopWorldY(const platform::Engine& engine) {
  return WorldYOfScreenHeight(engine, float(engine.screen().height));
}

void FloorFishSteps::BeginRelife(JLFish& fish, platform::Tween& deadFade, bool& isDeadFadeOut,
                                 platform::Animator* animator) {
  if (fish.isReLifeing || !fish.isDead || !fish.game_object().active_in_hierarchy()) return;
  // The fade goes first, since its end would switch the fish off in the middle of the revival.
  // isDead stays true until the fish's own handler ends the revival.
  deadFade.kill();
  isDeadFadeOut = false;
  fish.isReLifeing = true;
  if (animator) {
    animator->enabled = true;
    animator->set_bool("isRelife", true);
    animator->set_bool("isDead", true);
  }
  if (FishTank* t = fish.tank()) t->PlaySound(SoundType::Relife);
}
