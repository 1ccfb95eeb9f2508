#pragma once
// The base of UI pictures and labels: colour, whether it catches presses, its rectangle. It is a
// Renderer so that fades and colour tweens reach it through set_color. Inside a canvas, the
// canvas draws it in hierarchy order; outside any canvas it draws itself.
#include <vector>

#include "platform/graphics/draw_item.hpp"
#include "platform/graphics/renderer.hpp"

namespace platform {

class Canvas;
class RectTransform;

class Graphic : public Renderer {
 public:
  // Presses on its rectangle stop here (and reach the widget it belongs to).
  bool raycast_target = true;

  RectTransform& rect_transform() const;
  // The nearest canvas above it (or on its own object), if any.
  Canvas* canvas() const;
  // Drawn this frame: enabled, on an active object.
  bool shown() const;
  bool hit(Vec2 world_point) const;

  // Multiplies the colour while drawing: a widget's pressed or disabled state.
  void set_state_tint(Color tint) { state_tint_ = tint; }
  Color state_tint() const { return state_tint_; }
  Color draw_color() const;

  Rect world_bounds() const override;
  void collect(std::vector<DrawItem>& out) const override;
  // Its items in world space, before the canvas assigns sorting.
  virtual void emit(std::vector<DrawItem>& out) const = 0;

 protected:
  void on_attached() override;
  // The box of the rectangle as a draw item: pivot point, size, rotation, mirroring.
  DrawItem box_item() const;

 private:
  Color state_tint_ = Color::white();
};

}  // namespace platform
