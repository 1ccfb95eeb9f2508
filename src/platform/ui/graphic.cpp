/*
 * Ties a UI picture to its rectangle and builds the basic draw item an emit() can start from.
 * Attaching makes sure the object has a RectTransform, which the other methods then use without a
 * check. Outside any canvas, collect() calls emit() and stamps the items with the graphic's own
 * sorting; under a canvas it adds nothing, since Canvas::collect() calls emit() itself.
 */
#include "platform/ui/graphic.hpp"

#include <cmath>

#include "platform/ui/canvas.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {

void Graphic::on_attached() {
  if (!game_object().get_component<RectTransform>()) game_object().add_component<RectTransform>();
}

RectTransform& Graphic::rect_transform() const { return *game_object().get_component<RectTransform>(); }

Canvas* Graphic::canvas() const { return game_object().get_component_in_parent<Canvas>(); }

bool Graphic::shown() const { return enabled && game_object().active_in_hierarchy() && !game_object().destroying(); }

bool Graphic::hit(Vec2 world_point) const { return rect_transform().contains_world_point(world_point); }

// The stored colour is left alone, so a fade and a widget state combine: alpha 0.5 under a tint
// alpha of 0.5 draws at 0.25.
Color Graphic::draw_color() const {
  Color c = color();
  return {c.r * state_tint_.r, c.g * state_tint_.g, c.b * state_tint_.b, c.a * state_tint_.a};
}

Rect Graphic::world_bounds() const { return rect_transform().world_rect(); }

void Graphic::collect(std::vector<DrawItem>& out) const {
  if (canvas()) return;  // the canvas draws it in its place
  std::size_t first = out.size();
  emit(out);
  for (std::size_t i = first; i < out.size(); ++i) {
    out[i].sorting_layer = SortingLayers::value_of(sorting_layer);
    out[i].sorting_order = sorting_order;
  }
}

DrawItem Graphic::box_item() const {
  const RectTransform& rt = rect_transform();
  const Transform& t = transform();
  Rect r = rt.rect();
  Vec3 s = t.lossy_scale();
  Vec3 p = t.position();
  DrawItem item;
  item.position = {p.x, p.y};
  // The size stays positive and the flip flags carry the sign of the scale: a width of 100 at
  // scale -0.01 gives 1 with flip_x set.
  item.size = {r.width * std::fabs(s.x), r.height * std::fabs(s.y)};
  item.pivot = rt.pivot();
  item.rotation = t.rotation_z();
  item.flip_x = s.x < 0;
  item.flip_y = s.y < 0;
  item.color = draw_color();
  item.hue_shift = hue_shift;
  return item;
}

}  // namespace platform
