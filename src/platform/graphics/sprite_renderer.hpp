#pragma once
// Draws a sprite at its object's transform. Flips and negative scales mirror it about its pivot.
#include <optional>

#include "platform/graphics/renderer.hpp"
#include "platform/graphics/sprite.hpp"

namespace platform {

class SpriteRenderer : public Renderer {
 public:
  SpritePtr sprite;
  bool flip_x = false;
  bool flip_y = false;
  // Drawn at this world size (at scale 1) in place of the sprite's own.
  std::optional<Vec2> draw_size;

  // World size at scale 1: the override, else the sprite's own, else nothing.
  Vec2 local_size() const;
  Rect world_bounds() const override;
  void collect(std::vector<DrawItem>& out) const override;
  void describe(DumpFields& out) const override;
};

}  // namespace platform
