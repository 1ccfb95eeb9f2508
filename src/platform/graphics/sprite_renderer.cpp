/*
 * Turns a sprite and its object's transform into one draw item, and computes the matching world
 * rectangle for bounds queries. Both paths start from local_size and the sprite's pivot and yield
 * nothing without a sprite, so a change to the placement rules has to be made in both.
 */
#include "platform/graphics/sprite_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/dump_fields.hpp"
#include "platform/core/game_object.hpp"

namespace platform {

Vec2 SpriteRenderer::local_size() const {
  if (draw_size) return *draw_size;
  return sprite ? sprite->size : Vec2{};
}

Rect SpriteRenderer::world_bounds() const {
  if (!sprite) return {};
  Vec2 size = local_size();
  Vec2 pivot = sprite->pivot;
  const Transform& t = transform();
  Vec3 scale = t.lossy_scale();
  // A flip mirrors about the pivot, as a negative scale does.
  float sx = flip_x ? -scale.x : scale.x;
  float sy = flip_y ? -scale.y : scale.y;
  float r = t.rotation_z() * mathf::deg2rad;
  float c = std::cos(r), s = std::sin(r);
  Vec3 origin = t.position();
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  // Corners are measured from the pivot: 0.5 gives -0.5 and 0.5, while 0 gives 0 and 1. Each is
  // scaled and mirrored first, then rotated, then moved, and the result is the upright box round
  // all four.
  for (float fx : {-pivot.x, 1 - pivot.x})
    for (float fy : {-pivot.y, 1 - pivot.y}) {
      float x = fx * size.x * sx, y = fy * size.y * sy;
      Vec2 p{origin.x + x * c - y * s, origin.y + x * s + y * c};
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
  return Rect::from_min_max(lo, hi);
}

void SpriteRenderer::collect(std::vector<DrawItem>& out) const {
  if (!sprite) return;
  const Transform& t = transform();
  Vec3 scale = t.lossy_scale();
  Vec3 p = t.position();
  Vec2 size = local_size();
  DrawItem item;
  item.kind = DrawItem::Kind::Sprite;
  item.sprite = sprite;
  item.position = {p.x, p.y};
  // The size stays positive; the sign of the scale goes into the flips below.
  item.size = {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
  item.pivot = sprite->pivot;
  item.rotation = t.rotation_z();
  // A flip and a negative scale cancel out: with both set, the sprite is drawn unmirrored.
  item.flip_x = flip_x != (scale.x < 0);
  item.flip_y = flip_y != (scale.y < 0);
  item.color = color();
  item.hue_shift = hue_shift;
  item.sorting_layer = SortingLayers::value_of(sorting_layer);
  item.sorting_order = sorting_order;
  out.push_back(std::move(item));
}

void SpriteRenderer::describe(DumpFields& out) const {
  out.add("sprite", sprite ? sprite->name : std::string());
  out.add("sorting", sorting_layer + ":" + std::to_string(sorting_order));
  if (color().a != 1) out.add("alpha", color().a);
}

}  // namespace platform
