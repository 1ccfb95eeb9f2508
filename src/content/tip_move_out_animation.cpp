/*
 * Runs a one-shot rise and fade as two tweens set up at start; the end of the rise, not of the
 * fade, raises the event.
 */
#include "content/tip_move_out_animation.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/object.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/animation/tweens.hpp"

namespace content {

void TipMoveOutAnimation::on_start() {
  platform::Vec3 to = transform().position() + platform::Vec3{0, rise, 0};
  // The callback runs later, so it holds a Ref and checks that the object still exists.
  platform::Ref<platform::GameObject> go(&game_object());
  platform::Tweens::move(transform(), to, duration).on_complete([go] {
    if (!go) return;
    for (auto* b : go->get_components<platform::Behaviour>()) b->on_animation_event("MoveOutAnimationDidFinish");
  });
  if (auto* sr = game_object().get_component<platform::SpriteRenderer>())
    platform::Tweens::fade(*sr, 0, duration).set_delay(duration * 0.5f);
}

}  // namespace content
