/*
 * Hooks the animation's end event at creation; the handler only drops the sprite's alpha, leaving
 * the object itself active.
 */
#include "tank/effects/alien_die_qi_pao.hpp"

#include "platform/core/game_object.hpp"
#include "platform/graphics/sprite_renderer.hpp"

void AlienDieQiPao::on_created() {
  add_event_handler("QiPaoAnimationDidFinish", [this] { QiPaoAnimationDidFinish(); });
}

void AlienDieQiPao::QiPaoAnimationDidFinish() {
  if (auto* sr = game_object().get_component<platform::SpriteRenderer>()) sr->set_alpha(0);
}
