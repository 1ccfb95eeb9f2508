#pragma once
// Position, scale and z rotation of an object in a parent chain. 2D only: world values are
// composed directly, never through an inverted 3D matrix, so a zero scale (z = 0 too) is legal.
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace platform {

class GameObject;
class Component;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& game_object() const { return *owner_; }

  Vec3 local_position() const { return local_position_; }
  void set_local_position(Vec3 p) {
    local_position_ = p;
    if (watcher_) tell_watcher();
  }
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s) { local_scale_ = s; }
  float local_rotation_z() const { return local_rotation_; }  // degrees
  void set_local_rotation_z(float degrees) { local_rotation_ = degrees; }

  // A root's world values are its local ones; only children walk up their parents.
  Vec3 position() const { return parent_ ? parent_position() : local_position_; }
  void set_position(Vec3 world);
  Vec3 lossy_scale() const { return parent_ ? parent_->lossy_scale().scaled(local_scale_) : local_scale_; }
  float rotation_z() const { return parent_ ? parent_->rotation_z() + local_rotation_ : local_rotation_; }
  void set_rotation_z(float world_degrees);
  void translate(Vec3 delta) { set_position(position() + delta); }

  // World point of a point given in this transform's local space, and back.
  Vec3 transform_point(Vec3 local) const;
  Vec3 inverse_transform_point(Vec3 world) const;

  Transform* parent() const { return parent_; }
  // keep_world: the object stays where it is on screen; otherwise its local values are kept.
  void set_parent(Transform* parent, bool keep_world = true);
  const std::vector<Transform*>& children() const { return children_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const;
  int sibling_index() const;
  void set_sibling_index(int index);
  void set_as_last_sibling() { set_sibling_index(1 << 30); }
  void set_as_first_sibling() { set_sibling_index(0); }
  // Relative path of child names, "A/B/C"; inactive children are found too.
  Transform* find(std::string_view path) const;
  bool is_child_of(const Transform& ancestor) const;
  Transform& root();

  // One component hears of every change of the local position and of the parent, so that what
  // depends on them (a UI rectangle) is brought up to date only when they change.
  void set_watcher(Component* watcher) { watcher_ = watcher; }
  Component* watcher() const { return watcher_; }

 private:
  friend class GameObject;
  friend class Engine;
  void detach_from_parent();
  void tell_watcher();
  Vec3 parent_position() const;

  GameObject* owner_;
  Component* watcher_ = nullptr;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 local_position_{};
  Vec3 local_scale_{1, 1, 1};
  float local_rotation_ = 0;
};

}  // namespace platform
