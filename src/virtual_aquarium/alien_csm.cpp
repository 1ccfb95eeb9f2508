/*
 * Turns the animator's "lighting" flag on when asked, and off again 0.08 s after the clip's finish
 * event, so that the next Lighting call can raise it anew.
 */
#include "virtual_aquarium/alien_csm.hpp"

#include "platform/animation/animator.hpp"
#include "platform/core/game_object.hpp"

void AlienCSM::on_created() {
  animator = game_object().get_component<platform::Animator>();
  add_event_handler("LightingAnimationDidFinish", [this] { LightingAnimationDidFinish(); });
}

void AlienCSM::Lighting() {
  if (auto* a = animator.get()) a->set_bool("lighting", true);
}

void AlienCSM::LightingAnimationDidFinish() {
  Delay(0.08f, [this] {
    if (auto* a = animator.get()) a->set_bool("lighting", false);
  });
}
