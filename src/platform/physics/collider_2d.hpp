#pragma once
// The base of the 2D colliders. A collider takes part in the physics world while it is enabled
// and its object is active and not being destroyed; disabling it ends its contacts at once (the
// other side hears the exit) and hides it from point queries in the same frame.
#include <cstdint>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/physics/shape_2d.hpp"

namespace platform {

class PhysicsSystem;
class Rigidbody2D;

class GameObject;

// Marked for destruction, itself or through a parent: physics treats it as gone.
bool being_destroyed(const GameObject& object);

enum class ColliderKind : std::uint8_t { Box, Circle, Capsule, Polygon };
std::string_view to_string(ColliderKind kind);

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  virtual ColliderKind kind() const = 0;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  // Triggers report contacts; a pair reports when at least one of its colliders is a trigger.
  bool is_trigger = false;
  // Centre of the shape in the object's local space (scaled and rotated with it).
  Vec2 offset{};

  // Enabled, on an object active in the hierarchy that is not being destroyed (nor a parent).
  bool in_world() const;
  // The shape placed by the object's world position, lossy scale and z rotation.
  void compute_world_shape(Shape2D& out) const;
  Shape2D world_shape() const;
  Rect bounds() const { return world_shape().bounds; }

  // Whether the two shapes overlap now; false if either is out of the world.
  bool is_touching(const Collider2D& other) const;
  // Whether the world point lies in the shape (boundary included); false out of the world.
  bool overlap_point(Vec2 point) const;
  // The body on this object or the nearest parent, if any.
  Rigidbody2D* attached_rigidbody() const;

  void describe(DumpFields& out) const override;

 protected:
  Collider2D() = default;
  virtual void build_shape(const Shape2D::Frame& frame, Shape2D& out) const = 0;

  void on_attached() override;
  void on_object_deactivated() override;
  void on_component_destroyed() override;

 private:
  friend class PhysicsSystem;
  bool enabled_ = true;
  PhysicsSystem* system_ = nullptr;
  std::size_t registry_index_ = 0;
  // Where the last sweep had it along x (none when it was not in it): the next sweep starts
  // from that order, which has hardly changed.
  std::uint32_t sweep_rank_ = UINT32_MAX;
  int contact_count_ = 0;
};

}  // namespace platform
