#include "platform/ui/rect_transform.hpp"

#include <algorithm>

#include "platform/ui/canvas.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/game_object.hpp"

namespace platform {
namespace {
Vec2 lerp2(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

RectTransform* RectTransform::parent_rect() const {
  GameObject* p = game_object().parent();
  return p ? p->get_component<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
  // A root canvas takes its size from the screen, so it is always current when asked.
  if (Canvas* c = game_object().get_component<Canvas>(); c && c->is_root()) c->refresh_size();
  Vec2 span{};
  if (RectTransform* p = parent_rect()) {
    Rect pr = p->rect();
    span = {pr.width * (anchor_max_.x - anchor_min_.x), pr.height * (anchor_max_.y - anchor_min_.y)};
  }
  Vec2 s = span + size_delta_;
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::anchor_reference() const {
  RectTransform* p = parent_rect();
  if (!p) return {};
  Rect pr = p->rect();
  Vec2 a = lerp2(anchor_min_, anchor_max_, pivot_);
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::sync() const {
  Vec3 lp3 = transform().local_position();
  Vec2 lp{lp3.x, lp3.y};
  Vec2 ref = anchor_reference();
  if (!synced_ || lp != written_local_) {
    anchored_ = lp - ref;  // moved through the Transform: that position stands
  } else if (ref != written_ref_) {
    lp = ref + anchored_;
    transform().set_local_position({lp.x, lp.y, lp3.z});
  }
  written_local_ = lp;
  written_ref_ = ref;
  synced_ = true;
}

void RectTransform::apply() const {
  Vec2 ref = anchor_reference();
  Vec2 lp = ref + anchored_;
  Vec3 old = transform().local_position();
  transform().set_local_position({lp.x, lp.y, old.z});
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
  sync();
  anchor_min_ = min;
  anchor_max_ = max;
  apply();
}

void RectTransform::set_pivot(Vec2 p) {
  sync();
  pivot_ = p;
  apply();
}

void RectTransform::set_size(Vec2 size) {
  Vec2 span{};
  if (RectTransform* p = parent_rect()) {
    Rect pr = p->rect();
    span = {pr.width * (anchor_max_.x - anchor_min_.x), pr.height * (anchor_max_.y - anchor_min_.y)};
  }
  size_delta_ = size - span;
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
  for (Vec2 p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::from_min_max(lo, hi);
}

bool RectTransform::contains_world_point(Vec2 world) const {
  Vec3 s = transform().lossy_scale();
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
