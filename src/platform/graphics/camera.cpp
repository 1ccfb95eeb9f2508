/*
 * Converts between screen pixels and world units with one scale, taken from the screen's height,
 * and one centre, the transform's position plus the shake offset. The visible rectangle and both
 * point conversions share that pair, so they agree with each other while the view shakes.
 */
#include "platform/graphics/camera.hpp"

#include "platform/core/engine.hpp"

namespace platform {

Camera::~Camera() {
  // Without a current engine there is no registration to undo, so teardown skips it.
  if (Engine* e = Engine::current_or_null()) e->unregister_camera(this);
}

void Camera::on_attached() { game_object().engine().register_camera(this); }

Camera* Camera::main() {
  Engine* e = Engine::current_or_null();
  return e ? e->main_camera() : nullptr;
}

float Camera::pixels_per_unit() const {
  const ScreenState& s = game_object().engine().screen();
  // At size 3.6 a 720 pixel high screen gives 720 / 7.2 = 100 pixels per unit. A size of zero or
  // less falls back to 1 instead of dividing by it.
  return orthographic_size > 0 ? float(s.height) / (2 * orthographic_size) : 1.f;
}

Vec2 Camera::view_center() const {
  Vec3 p = game_object().transform().position();
  return Vec2{p.x, p.y} + shake_offset;
}

Rect Camera::world_view() const {
  const ScreenState& s = game_object().engine().screen();
  float ppu = pixels_per_unit();
  float w = float(s.width) / ppu, h = float(s.height) / ppu;
  Vec2 c = view_center();
  return {c.x - w / 2, c.y - h / 2, w, h};
}

Vec3 Camera::screen_to_world_point(Vec2 screen) const {
  const ScreenState& s = game_object().engine().screen();
  float ppu = pixels_per_unit();
  Vec2 c = view_center();
  return {c.x + (screen.x - float(s.width) / 2) / ppu, c.y + (screen.y - float(s.height) / 2) / ppu, 0};
}

Vec2 Camera::world_to_screen_point(Vec3 world) const {
  const ScreenState& s = game_object().engine().screen();
  float ppu = pixels_per_unit();
  Vec2 c = view_center();
  return {(world.x - c.x) * ppu + float(s.width) / 2, (world.y - c.y) * ppu + float(s.height) / 2};
}

}  // namespace platform
