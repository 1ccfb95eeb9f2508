/*
 * Converts between local and world space by walking the parent chain, and maintains the tree,
 * where parent_ and the parent's children_ must change together. No world value is stored, so
 * moving a parent moves its descendants without an update pass. A changed local position or parent
 * is reported to the one watcher, and reparenting also informs the engine and the owning object.
 */
#include "platform/core/transform.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/component.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"

namespace platform {
namespace {
Vec2 rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * mathf::deg2rad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// A zero scale has no inverse; giving 0 keeps infinities and NaN out of the local values.
float safe_div(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

Vec3 Transform::transform_point(Vec3 local) const {
  Vec3 scale = lossy_scale();
  // Scale first, then rotate: with scale (2, 1) and 90 degrees, local (1, 0) becomes (2, 0) and
  // then (0, 2). The other order would give (0, 1).
  Vec2 p = rotate({local.x * scale.x, local.y * scale.y}, rotation_z());
  Vec3 origin = position();
  return {origin.x + p.x, origin.y + p.y, origin.z + local.z * scale.z};
}

Vec3 Transform::inverse_transform_point(Vec3 world) const {
  Vec3 origin = position();
  Vec3 scale = lossy_scale();
  // Undoes transform_point in reverse order: shift, rotate back, then divide by the scale.
  Vec2 p = rotate({world.x - origin.x, world.y - origin.y}, -rotation_z());
  return {safe_div(p.x, scale.x), safe_div(p.y, scale.y), safe_div(world.z - origin.z, scale.z)};
}

Vec3 Transform::parent_position() const { return parent_->transform_point(local_position_); }

void Transform::set_position(Vec3 world) {
  local_position_ = parent_ ? parent_->inverse_transform_point(world) : world;
  if (watcher_) tell_watcher();
}

void Transform::tell_watcher() { watcher_->on_transform_changed(); }

void Transform::set_rotation_z(float world_degrees) {
  local_rotation_ = parent_ ? world_degrees - parent_->rotation_z() : world_degrees;
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= child_count()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int Transform::sibling_index() const {
  if (!parent_) return owner_->engine().root_index(*owner_);
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::set_sibling_index(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  list.erase(std::find(list.begin(), list.end(), this));
  // Clamped after the erase, when the list is one shorter: among three siblings, 1 << 30 becomes
  // 2, the end.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void Transform::detach_from_parent() {
  if (!parent_) return;
  auto& list = parent_->children_;
  list.erase(std::find(list.begin(), list.end(), this));
  parent_ = nullptr;
}

void Transform::set_parent(Transform* parent, bool keep_world) {
  if (parent == parent_) return;
  if (parent == this || (parent && parent->is_child_of(*this))) return;  // no cycles
  // World values are read through parent_, so they must be taken before it changes.
  Vec3 world_pos = position();
  Vec3 world_scale = lossy_scale();
  float world_rot = rotation_z();
  bool was_active = owner_->active_in_hierarchy();
  bool was_root = parent_ == nullptr;
  detach_from_parent();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  owner_->engine().on_reparented(*owner_, was_root);
  if (watcher_) tell_watcher();
  if (keep_world) {
    set_position(world_pos);
    set_rotation_z(world_rot);
    // World scale is a product along the chain, so the parent's share is divided out: world 6
    // under a parent of 2 is stored as 3.
    if (parent) {
      Vec3 ps = parent->lossy_scale();
      local_scale_ = {safe_div(world_scale.x, ps.x), safe_div(world_scale.y, ps.y), safe_div(world_scale.z, ps.z)};
    } else {
      local_scale_ = world_scale;
    }
  }
  owner_->refresh_active(was_active);
}

Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    std::size_t cut = path.find('/');
    std::string_view part = path.substr(0, cut);
    path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    // Empty parts are skipped, so "A//B" means "A/B", and an empty path returns this transform.
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* c : at->children_) {
      // The first child with the name wins and the search never backs up: if two are called A and
      // only the second has B, "A/B" finds nothing.
      if (c->owner_->name() == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<Transform*>(at);
}

bool Transform::is_child_of(const Transform& ancestor) const {
  for (const Transform* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

}  // namespace platform
