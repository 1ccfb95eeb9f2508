#pragma once
// The rectangle of a UI object, laid out against its parent's rectangle by anchors, pivot,
// anchored position and size delta (canvas units). The position itself lives in the object's
// Transform: setting the anchored position moves the Transform at once, and a Transform moved by
// game code or a tween is read back as the matching anchored position. When the parent's
// rectangle changes (a new screen size), the anchored position is kept and the Transform follows.
//
// The rectangle is remembered until something it depends on changes; bringing the Transform in
// line happens in the layout pass (LayoutSystem) for the rectangles marked since the last one.
#include <array>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {

class Canvas;
class LayoutSystem;

class RectTransform : public Component {
 public:
  Vec2 anchor_min() const { return anchor_min_; }
  Vec2 anchor_max() const { return anchor_max_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 size_delta() const { return size_delta_; }
  void set_anchor_min(Vec2 a);
  void set_anchor_max(Vec2 a);
  void set_anchors(Vec2 min, Vec2 max);
  void set_pivot(Vec2 p);
  void set_size_delta(Vec2 s);
  // Sets the size along the anchors' span (size delta for unstretched anchors).
  void set_size(Vec2 size);

  Vec2 anchored_position() const;
  void set_anchored_position(Vec2 p);

  // The rectangle in the object's local space, relative to its pivot.
  Rect rect() const;
  Vec2 size() const { Rect r = rect(); return {r.width, r.height}; }
  // Lower-left, upper-left, upper-right, lower-right, in world space.
  std::array<Vec2, 4> world_corners() const;
  // The axis-aligned world rectangle round the corners.
  Rect world_rect() const;
  // A world point inside the rectangle (edges included); false at a zero scale.
  bool contains_world_point(Vec2 world) const;

  // The RectTransform of the parent object, if it has one.
  RectTransform* parent_rect() const;
  // Brings the Transform in line after the parent's rectangle changed, or adopts a Transform
  // that was moved directly.
  void sync() const;
  // Its layout changed in a way the engine cannot see (a label whose text changed, say): it and
  // the rectangles below it are laid out again in the next layout pass.
  void mark_dirty();

  void describe(DumpFields& out) const override;

 protected:
  void on_attached() override;
  void on_component_destroyed() override;
  void on_transform_changed() override;

 private:
  friend class Canvas;
  friend class LayoutSystem;
  Vec2 anchor_reference() const;
  void apply() const;
  // Listed for the next layout pass.
  void mark();
  // Its rectangle changed: the remembered rectangles below it are stale and their Transforms
  // must follow at the next pass.
  void rect_changed();
  void set_local_xy(Vec2 lp) const;

  Vec2 anchor_min_{0.5f, 0.5f};
  Vec2 anchor_max_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 size_delta_{100, 100};
  mutable Vec2 anchored_{};
  mutable Vec2 written_local_{};
  mutable Vec2 written_ref_{};
  mutable bool synced_ = false;
  mutable bool rect_valid_ = false;
  mutable Rect rect_{};
  mutable int rect_screen_w_ = 0, rect_screen_h_ = 0;  // the screen the remembered rect was made for
  mutable bool writing_ = false;                      // moving its own Transform: not a change from outside
  bool listed_ = false;
  const void* parent_seen_ = nullptr;  // the parent Transform when last told of a change
  Canvas* canvas_ = nullptr;           // a canvas on the same object
};

}  // namespace platform
