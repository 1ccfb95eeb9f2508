#pragma once
// The steps the two floor fish share: their floor line, walking toward a target on it, the slide
// of a dead fish, the bubbles where a fish lands and the start height of a drop.
#include "platform/core/math.hpp"

class JLFish;

namespace platform {
class Animator;
class Engine;
class Tween;
}

class FloorFishSteps {
 public:
  // In the virtual aquarium: the game mode, or a fish carrying the aquarium's record.
  static bool InXNiLevel(const JLFish& fish);
  // The swim area's bottom edge, 0.1 higher in the virtual aquarium.
  static float FloorLine(const JLFish& fish);
  // A wander target: x uniform across the swim area, on the floor line.
  static platform::Vec2 RandomFloorPoint(const JLFish& fish, float posY);
  // Where a dead fish slides: 0.8 further on the side its last target lay, kept inside the area.
  static platform::Vec2 DeadSlideEnd(const JLFish& fish, float posY);
  // One frame of walking: straight at speed when chasing, else by the fraction factor * dt of
  // the remaining way.
  static platform::Vec2 WalkStep(platform::Vec2 pos, platform::Vec2 target, bool chasing, float speed,
                                 float wanderFactor, float dt);
  // The bubble effect shown where a fish lands: rate 3, at most 5 particles, gone after 10 s.
  static void ShowLandingBubbles(platform::Engine& engine, platform::Vec2 at);
  // The world y of a screen height measured from the bottom of the screen.
  static float WorldYOfScreenHeight(const platform::Engine& engine, float pixels);
  static float ScreenTopWorldY(const platform::Engine& engine);
  // The start of a revival: the dead fade stops, the revival clip plays and its sound is heard.
  // Nothing happens unless the fish lies dead and is not already coming back.
  static void BeginRelife(JLFish& fish, platform::Tween& deadFade, bool& isDeadFadeOut, platform::Animator* animator);
};
