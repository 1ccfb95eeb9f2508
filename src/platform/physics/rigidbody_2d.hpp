#pragma once
// Moves its object in the fixed step. There is no collision response: bodies pass through each
// other and through colliders, and contacts are reported only through triggers, which is all
// the game needs. A dynamic body falls with gravity and keeps its velocity; a kinematic body
// moves only by its velocity or by its transform; a static body does not move.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {

class PhysicsSystem;

enum class RigidbodyType2D : std::uint8_t { Dynamic, Kinematic, Static };
std::string_view to_string(RigidbodyType2D type);

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  explicit Rigidbody2D(RigidbodyType2D type) : type_(type) {}
  ~Rigidbody2D() override;

  RigidbodyType2D body_type() const { return type_; }
  // Switching to Static stops the body; switching back starts it from rest.
  void set_body_type(RigidbodyType2D type);
  bool is_kinematic() const { return type_ == RigidbodyType2D::Kinematic; }

  // Multiplies the world gravity (dynamic bodies only).
  float gravity_scale = 1;
  // World units per second; a static body clears it at each step.
  Vec2 velocity{};
  // Degrees per second, counter-clockwise.
  float angular_velocity = 0;
  // Slowing per second: each step scales the velocity by 1 / (1 + drag * dt). Dynamic only.
  float drag = 0;
  float angular_drag = 0;

  // Puts the object's world position there at the next fixed step, in place of the velocity
  // move of that step (for kinematic bodies driven by code).
  void move_position(Vec2 position) { pending_move_ = position; }

  // One fixed step of dt seconds; called by the physics system.
  void integrate(float dt, Vec2 gravity);

  void describe(DumpFields& out) const override;

 protected:
  void on_attached() override;
  void on_component_destroyed() override;

 private:
  friend class PhysicsSystem;
  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  std::optional<Vec2> pending_move_;
  PhysicsSystem* system_ = nullptr;
};

}  // namespace platform
