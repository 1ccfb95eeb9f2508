/*
 * Counts updates rather than time, and moves to the next picture when enough have passed.
 */
#include "tank/effects/image_animation.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/image.hpp"

void ImageAnimation::on_created() { image = game_object().get_component<platform::Image>(); }

void ImageAnimation::on_update() {
  const int count = static_cast<int>(sprites.size());
  // Nothing to show: an empty list would have no picture to take.
  if (count == 0) return;
  if (!loop && index == count) return;
  // With the default of 6, the picture changes on every sixth update, the first one included.
  if (++frame < spritePerFrame) return;
  if (index < 0 || index >= count) index = 0;
  if (platform::Image* img = image.get()) img->sprite = sprites[static_cast<std::size_t>(index)];
  frame = 0;
  ++index;
  if (index == count) {
    if (loop) index = 0;
    if (destroyOnEnd) game_object().engine().destroy(&game_object());
  }
}
