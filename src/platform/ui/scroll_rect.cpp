/*
 * Scrolls by moving the content's Transform, with no separate scroll offset stored. Both
 * rectangles are compared in the viewport's local space, and the normalized position is derived
 * from them on request. Dragging and setting a position both go through move_content_local, then
 * raise on_value_changed only if the normalized position differs.
 */
#include "platform/ui/scroll_rect.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {

void ScrollRect::on_attached() {
  if (!game_object().get_component<RectTransform>()) game_object().add_component<RectTransform>();
}

RectTransform& ScrollRect::viewport_rect() const {
  if (RectTransform* v = viewport.get()) return *v;
  return *game_object().get_component<RectTransform>();
}

Rect ScrollRect::content_in_viewport() const {
  const Transform& vt = viewport_rect().transform();
  auto corners = content->world_corners();
  // Starts inverted so that the first corner replaces both bounds.
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 c : corners) {
    Vec3 p = vt.inverse_transform_point({c.x, c.y, 0});
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::from_min_max(lo, hi);
}

void ScrollRect::move_content_local(Vec2 d) {
  if (d.x == 0 && d.y == 0) return;
  const Transform& vt = viewport_rect().transform();
  // Subtracting the transformed origin removes the viewport's position, leaving only its rotation
  // and scale on the distance.
  Vec3 w = vt.transform_point({d.x, d.y, 0}) - vt.transform_point({0, 0, 0});
  Transform& ct = content->transform();
  ct.set_position(ct.position() + Vec3{w.x, w.y, 0});
  // Adopts the move as the anchored position at once, so a later layout pass keeps it.
  content->sync();
}

Vec2 ScrollRect::normalized_position() const {
  if (!content) return {};
  Rect c = content_in_viewport();
  Rect v = viewport_rect().rect();
  auto axis = [](float vmin, float cmin, float csize, float vsize) {
    float range = csize - vsize;
    // For a viewport from -100, 200 high, and content from -300, 600 high, this is (-100 + 300) /
    // 400 = 0.5. Content that fits has no range and reads 0.
    return range > 0 ? mathf::clamp01((vmin - cmin) / range) : 0.f;
  };
  return {axis(v.x_min(), c.x_min(), c.width, v.width), axis(v.y_min(), c.y_min(), c.height, v.height)};
}

void ScrollRect::set_normalized_position(Vec2 p) {
  if (!content) return;
  Vec2 before = normalized_position();
  Rect c = content_in_viewport();
  Rect v = viewport_rect().rect();
  Vec2 d{};
  // Solves the normalized formula for the content's lower edge; an axis where the content fits is
  // not moved.
  if (c.width > v.width) d.x = (v.x_min() - mathf::clamp01(p.x) * (c.width - v.width)) - c.x_min();
  if (c.height > v.height) d.y = (v.y_min() - mathf::clamp01(p.y) * (c.height - v.height)) - c.y_min();
  move_content_local(d);
  if (normalized_position() != before) on_value_changed.invoke(normalized_position());
}

void ScrollRect::drag_by(Vec2 world_delta) {
  if (!content) return;
  Vec2 before = normalized_position();
  const Transform& vt = viewport_rect().transform();
  Vec3 o = vt.inverse_transform_point({0, 0, 0});
  Vec3 p = vt.inverse_transform_point({world_delta.x, world_delta.y, 0});
  Vec2 d{horizontal ? p.x - o.x : 0, vertical ? p.y - o.y : 0};
  move_content_local(d);
  // Runs before the comparison, so a drag against the end of the range raises no event.
  clamp_content();
  if (normalized_position() != before) on_value_changed.invoke(normalized_position());
}

void ScrollRect::clamp_content() {
  if (!content) return;
  Rect c = content_in_viewport();
  Rect v = viewport_rect().rect();
  Vec2 d{};
  if (horizontal) {
    // Content larger than the viewport can leave a gap on one side at most, and is shifted by just
    // that gap.
    if (c.width > v.width)
      d.x = c.x_min() > v.x_min() ? v.x_min() - c.x_min() : (c.x_max() < v.x_max() ? v.x_max() - c.x_max() : 0);
    else
      d.x = v.x_min() - c.x_min();
  }
  if (vertical) {
    if (c.height > v.height)
      d.y = c.y_min() > v.y_min() ? v.y_min() - c.y_min() : (c.y_max() < v.y_max() ? v.y_max() - c.y_max() : 0);
    else
      d.y = v.y_max() - c.y_max();
  }
  move_content_local(d);
}

}  // namespace platform
