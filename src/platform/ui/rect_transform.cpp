/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a Transform
 * position, and reads direct Transform moves back. Changes mark this rectangle and those below it
 * for the layout pass, which calls sync; the setters for anchors, pivot and anchored position also
 * write the Transform at once through apply. written_local_ and written_ref_ hold the last agreed
 * state, which sync uses to tell an outside move from a shifted parent.
 */
#include "platform/ui/rect_transform.hpp"

#include <algorithm>

#include "platform/ui/canvas.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/layout_system.hpp"

namespace platform {
namespace {
Vec2 lerp2(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

RectTransform* RectTransform::parent_rect() const {
  GameObject* p = game_object().parent();
  return p ? p->get_component<RectTransform>() : nullptr;
}

void RectTransform::on_attached() {
  Transform& t = transform();
  if (!t.watcher()) t.set_watcher(this);
  parent_seen_ = t.parent();
  mark();  // its first pass adopts where the Transform stands
  // Rectangles below it now lay out against this one.
  rect_changed();
}

void RectTransform::on_component_destroyed() {
  if (transform().watcher() == this) transform().set_watcher(nullptr);
}

void RectTransform::on_transform_changed() {
  // set_local_xy moves the Transform itself; without this guard that write would count as a change
  // from outside.
  if (writing_) return;
  const void* parent = transform().parent();
  if (parent != parent_seen_) {
    parent_seen_ = parent;
    rect_valid_ = false;
    rect_changed();  // a new parent rectangle for it, and so maybe for those below
  } else {
    mark();
  }
}

void RectTransform::mark() {
  // The layout pass clears listed_ when it takes the entry, so a rectangle waits in the list only
  // once.
  if (listed_) return;
  if (LayoutSystem* layout = LayoutSystem::of(game_object().engine())) {
    listed_ = true;
    layout->mark(*this);
  }
}

void RectTransform::mark_dirty() { rect_changed(); }

void RectTransform::rect_changed() {
  rect_valid_ = false;
  mark();
  // Only rectangles whose parent has one depend on it; a plain object in between cuts the chain.
  auto below = [](auto& self, const GameObject& go) -> void {
    for (Transform* c : go.transform().children()) {
      GameObject& child = c->game_object();
      RectTransform* rt = child.get_component<RectTransform>();
      if (!rt) continue;
      // Set here rather than through rect_changed, which would walk the same subtree again at each
      // level.
      rt->rect_valid_ = false;
      rt->mark();
      self(self, child);
    }
  };
  below(below, game_object());
}

void RectTransform::set_size_delta(Vec2 s) {
  if (s == size_delta_) return;
  size_delta_ = s;
  rect_changed();
}

Rect RectTransform::rect() const {
  // A root canvas takes its size from the screen, so it is always current when asked.
  if (canvas_ && canvas_->is_root()) canvas_->refresh_size();
  const ScreenState& screen = game_object().engine().screen();
  // The screen size is checked as well, since a root canvas above may take its size from it.
  if (rect_valid_ && rect_screen_w_ == screen.width && rect_screen_h_ == screen.height) return rect_;
  Vec2 span{};
  if (RectTransform* p = parent_rect()) {
    Rect pr = p->rect();
    span = {pr.width * (anchor_max_.x - anchor_min_.x), pr.height * (anchor_max_.y - anchor_min_.y)};
  }
  Vec2 s = span + size_delta_;
  // The origin is the pivot: with point anchors, a size delta of 100 by 100 and a pivot of 0.5
  // this gives x and y of -50.
  rect_ = {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
  rect_valid_ = true;
  rect_screen_w_ = screen.width;
  rect_screen_h_ = screen.height;
  return rect_;
}

Vec2 RectTransform::anchor_reference() const {
  RectTransform* p = parent_rect();
  if (!p) return {};
  Rect pr = p->rect();
  // Between stretched anchors the reference lies at the pivot's fraction: for a parent starting at
  // x -400 and 800 wide, anchors 0 and 1 and pivot 0.25, it is -400 + 800 * 0.25 = -200.
  Vec2 a = lerp2(anchor_min_, anchor_max_, pivot_);
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::set_local_xy(Vec2 lp) const {
  Vec3 old = transform().local_position();
  writing_ = true;
  transform().set_local_position({lp.x, lp.y, old.z});
  writing_ = false;
}

void RectTransform::sync() const {
  Vec3 lp3 = transform().local_position();
  Vec2 lp{lp3.x, lp3.y};
  Vec2 ref = anchor_reference();
  // The outside move is tested first: when both the Transform and the parent changed, the
  // Transform's position wins and the anchored position is worked out anew.
  if (!synced_ || lp != written_local_) {
    anchored_ = lp - ref;  // moved through the Transform: that position stands
  } else if (ref != written_ref_) {
    lp = ref + anchored_;
    set_local_xy(lp);
  }
  written_local_ = lp;
  written_ref_ = ref;
  synced_ = true;
}

// Writes without looking for an outside move, so callers that want to keep one must run sync
// first.
void RectTransform::apply() const {
  Vec2 ref = anchor_reference();
  Vec2 lp = ref + anchored_;
  set_local_xy(lp);
  written_local_ = lp;
  written_ref_ = ref;
  synced_ = true;
}

Vec2 RectTransform::anchored_position() const {
  sync();
  return anchored_;
}

void RectTransform::set_anchored_position(Vec2 p) {
  anchored_ = p;
  apply();
}

void RectTransform::set_anchor_min(Vec2 a) { set_anchors(a, anchor_max_); }
void RectTransform::set_anchor_max(Vec2 a) { set_anchors(anchor_min_, a); }

void RectTransform::set_anchors(Vec2 min, Vec2 max) {
  // Takes in a direct move before the anchors change; apply would otherwise overwrite it from an
  // old anchored_. The anchored position is then kept, so the object shifts with its reference
  // point.
  sync();
  anchor_min_ = min;
  anchor_max_ = max;
  rect_changed();
  apply();
}

void RectTransform::set_pivot(Vec2 p) {
  sync();
  pivot_ = p;
  rect_changed();
  apply();
}

void RectTransform::set_size(Vec2 size) {
  Vec2 span{};
  if (RectTransform* p = parent_rect()) {
    Rect pr = p->rect();
    span = {pr.width * (anchor_max_.x - anchor_min_.x), pr.height * (anchor_max_.y - anchor_min_.y)};
  }
  // Undoes the sum in rect(): for a span of 800, a wanted width of 780 gives a size delta of -20.
  set_size_delta(size - span);
}

std::array<Vec2, 4> RectTransform::world_corners() const {
  Rect r = rect();
  const Transform& t = transform();
  auto w = [&](float x, float y) {
    Vec3 p = t.transform_point({x, y, 0});
    return Vec2{p.x, p.y};
  };
  return {w(r.x_min(), r.y_min()), w(r.x_min(), r.y_max()), w(r.x_max(), r.y_max()), w(r.x_max(), r.y_min())};
}

Rect RectTransform::world_rect() const {
  auto c = world_corners();
  Vec2 lo = c[0], hi = c[0];
  // Under rotation or a negative scale any corner can be the extreme one, so all are compared.
  for (Vec2 p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::from_min_max(lo, hi);
}

bool RectTransform::contains_world_point(Vec2 world) const {
  Vec3 s = transform().lossy_scale();
  // A zero scale cannot be inverted, so the point has no local position to test.
  if (s.x == 0 || s.y == 0) return false;
  Vec3 local = transform().inverse_transform_point({world.x, world.y, 0});
  return rect().contains({local.x, local.y});
}

void RectTransform::describe(DumpFields& out) const {
  Vec2 a = anchored_position();
  out.add("anchored_x", a.x);
  out.add("anchored_y", a.y);
}

}  // namespace platform
