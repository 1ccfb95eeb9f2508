/*
 * Keeps boxes and texts laid out in screen pixels and converts them to world space each time they
 * are collected for drawing. Drawing and hit testing both start from pixel_rect, so a button is
 * hit where it is drawn. Later elements win: button_at walks the list backwards, while collect
 * emits it forwards with one shared layer and order.
 */
#include "platform/services/service_overlay.hpp"

#include "platform/graphics/camera.hpp"
#include "platform/core/engine.hpp"

namespace platform {
namespace {
// The default camera's view when a scene has none: 7.2 world units high, centred on the origin.
constexpr float kDefaultOrthographicSize = 3.6f;
}  // namespace

ServiceOverlay::ServiceOverlay() { sorting_layer = "Top"; }

// The reference points into the vector, so another add may reallocate and leave it dangling.
ServiceOverlay::Element& ServiceOverlay::add(Element e) {
  elements.push_back(std::move(e));
  return elements.back();
}

// With duplicate names the first one added is found.
ServiceOverlay::Element* ServiceOverlay::element(std::string_view name) {
  for (Element& e : elements)
    if (e.name == name) return &e;
  return nullptr;
}

const ServiceOverlay::Element* ServiceOverlay::element(std::string_view name) const {
  for (const Element& e : elements)
    if (e.name == name) return &e;
  return nullptr;
}

// An anchor of 0.5 on a screen 800 wide with an offset of -100 puts the left edge at 300.
Rect ServiceOverlay::pixel_rect(const Element& e) const {
  const ScreenState& s = game_object().engine().screen();
  if (e.full_screen) return {0, 0, float(s.width), float(s.height)};
  return {e.anchor.x * float(s.width) + e.offset.x, e.anchor.y * float(s.height) + e.offset.y, e.size.x, e.size.y};
}

// A visible element that isn't clickable doesn't block one beneath it. A hit on a clickable
// element without a name looks the same as no hit.
std::string ServiceOverlay::button_at(Vec2 p) const {
  for (auto it = elements.rbegin(); it != elements.rend(); ++it)
    if (it->visible && it->clickable && pixel_rect(*it).contains(p)) return it->name;
  return {};
}

// Text elements don't count as cover, only boxes do.
bool ServiceOverlay::covers(Vec2 p) const {
  for (const Element& e : elements)
    if (e.visible && e.kind == DrawItem::Kind::Rect && pixel_rect(e).contains(p)) return true;
  return false;
}

Vec2 ServiceOverlay::to_world(Vec2 p) const {
  const Engine& engine = game_object().engine();
  if (const Camera* cam = engine.main_camera()) return cam->screen_to_world_point(p);
  const ScreenState& s = engine.screen();
  // A screen 720 high gives 720 / 7.2 = 100 pixels per unit, so pixel y 360 maps to 0 and 720 to
  // 3.6.
  float ppu = float(s.height) / (2 * kDefaultOrthographicSize);
  return {(p.x - float(s.width) / 2) / ppu, (p.y - float(s.height) / 2) / ppu};
}

void ServiceOverlay::collect(std::vector<DrawItem>& out) const {
  int layer = SortingLayers::value_of(sorting_layer);
  Color tint = color();
  for (const Element& e : elements) {
    if (!e.visible) continue;
    Rect px = pixel_rect(e);
    Vec2 lo = to_world({px.x_min(), px.y_min()});
    Vec2 hi = to_world({px.x_max(), px.y_max()});
    DrawItem item;
    item.kind = e.kind;
    item.position = (lo + hi) * 0.5f;
    item.size = hi - lo;
    item.color = {e.color.r * tint.r, e.color.g * tint.g, e.color.b * tint.b, e.color.a * tint.a};
    item.text = e.text;
    // Scales the font like the box. An element of zero height has no ratio to take, so a fixed one
    // avoids dividing by zero.
    float world_per_px = px.height > 0 ? item.size.y / px.height : 0.01f;
    item.font_size = e.font_px * world_per_px;
    item.bold = e.bold;
    item.sorting_layer = layer;
    item.sorting_order = sorting_order;
    out.push_back(std::move(item));
  }
}

Rect ServiceOverlay::world_bounds() const {
  // The first visible element seeds the bounds; starting from the zero vectors would always pull
  // the origin in.
  bool any = false;
  Vec2 lo{}, hi{};
  for (const Element& e : elements) {
    if (!e.visible) continue;
    Rect px = pixel_rect(e);
    Vec2 a = to_world({px.x_min(), px.y_min()}), b = to_world({px.x_max(), px.y_max()});
    if (!any) {
      lo = a;
      hi = b;
      any = true;
    } else {
      lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
      hi = {std::max(hi.x, b.x), std::max(hi.y, b.y)};
    }
  }
  return any ? Rect::from_min_max(lo, hi) : Rect{};
}

}  // namespace platform
