#pragma once
// An orthographic camera: the world rectangle it shows, and conversion between screen pixels
// (origin bottom-left) and world points.
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {

class Camera : public Component {
 public:
  ~Camera() override;
  // Half of the world height the screen shows.
  float orthographic_size = 3.6f;
  Color background = Color::rgb(20, 60, 110);
  // Added to the camera's position while drawing and converting (the screen shake).
  Vec2 shake_offset{};

  // The first camera tagged "MainCamera" on an active object, else the first camera on one.
  static Camera* main();

  Vec3 screen_to_world_point(Vec2 screen) const;
  Vec2 world_to_screen_point(Vec3 world) const;
  float pixels_per_unit() const;
  // The world rectangle on screen.
  Rect world_view() const;
  Vec2 view_center() const;

 protected:
  void on_attached() override;
};

}  // namespace platform
