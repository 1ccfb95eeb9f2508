/*
 * Sets up the whole flight at start as one tween, whose completion starts the fade and the delayed
 * destruction.
 */
#include "tank/effects/musical_note.hpp"

#include <cmath>

#include "platform/graphics/camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/animation/tweens.hpp"

void MusicalNote::on_start() {
  platform::Engine& engine = game_object().engine();
  auto* sr = game_object().get_component<platform::SpriteRenderer>();
  platform::Vec3 p = transform().position();
  endposY = p.y;
  if (platform::Camera* cam = platform::Camera::main()) {
    float top = cam->screen_to_world_point({0, static_cast<float>(engine.screen().height)}).y;
    // Half the sprite's height is taken off, so its upper edge, not its centre, stops at the
    // screen top.
    float half = sr ? sr->world_bounds().height * 0.5f : 0.f;
    endposY = top - half;
  }
  // A longer way takes longer, at the same average speed: 3.5 units take 3.5 / 0.35 = 10 s.
  float duration = std::fabs(endposY - p.y) / kRiseSpeed;
  platform::Ref<MusicalNote> self(this);
  platform::Tweens::move(transform(), {p.x, endposY, p.z}, duration)
      .set_ease(platform::Ease::OutSine)
      .on_complete([self] {
        if (!self) return;
        if (auto* r = self->game_object().get_component<platform::SpriteRenderer>())
          platform::Tweens::fade(*r, 0, kFadeSeconds);
        self->game_object().engine().destroy(&self->game_object(), kDestroyAfterMove);
      });
}
