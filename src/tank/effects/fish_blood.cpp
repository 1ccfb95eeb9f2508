/*
 * Replays one object's animation on demand: Show wakes the object before playing, and the clip's
 * end event deactivates it until the next Show.
 */
#include "tank/effects/fish_blood.hpp"

#include "platform/animation/animator.hpp"
#include "platform/core/game_object.hpp"

void FishBlood::on_created() {
  animator = game_object().get_component<platform::Animator>();
  add_event_handler("AnimationDidFish", [this] { AnimationDidFish(); });
}

void FishBlood::Show() {
  game_object().set_active(true);
  if (platform::Animator* a = animator.get()) a->play("Blood");
}

void FishBlood::AnimationDidFish() { game_object().set_active(false); }
