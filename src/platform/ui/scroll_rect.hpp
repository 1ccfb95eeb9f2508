#pragma once
// A scroll view: the content rectangle moves inside the viewport when dragged, kept so that it
// covers the viewport (a content shorter than the viewport stays at its top, or left, edge).
// Graphics below the viewport are cut to its rectangle.
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_event.hpp"

namespace platform {


class ScrollRect : public Behaviour {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // none: the scroll view's own rectangle
  bool horizontal = false;
  bool vertical = true;
  bool clip_to_viewport = true;
  UiEvent<Vec2> on_value_changed;

  RectTransform& viewport_rect() const;
  // 0 shows the left or bottom end of the content, 1 the right or top end.
  Vec2 normalized_position() const;
  void set_normalized_position(Vec2 p);
  float vertical_normalized_position() const { return normalized_position().y; }
  void set_vertical_normalized_position(float y) { set_normalized_position({normalized_position().x, y}); }
  float horizontal_normalized_position() const { return normalized_position().x; }
  void set_horizontal_normalized_position(float x) { set_normalized_position({x, normalized_position().y}); }

  // Moves the content by a world distance along the scrolling axes, then keeps it in range.
  void drag_by(Vec2 world_delta);
  void clamp_content();

 protected:
  void on_attached() override;

 private:
  // The content's rectangle in the viewport's local space.
  Rect content_in_viewport() const;
  void move_content_local(Vec2 viewport_local_delta);
};

}  // namespace platform
