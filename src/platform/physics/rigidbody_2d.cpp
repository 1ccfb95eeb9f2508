/*
 * Turns a body's velocity, or a queued move, into transform changes once per fixed step, from the
 * time attaching registers it with the engine's PhysicsSystem until destruction takes it out.
 */
#include "platform/physics/rigidbody_2d.hpp"

#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_system.hpp"

namespace platform {

std::string_view to_string(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic: return "Dynamic";
    case RigidbodyType2D::Kinematic: return "Kinematic";
    case RigidbodyType2D::Static: return "Static";
  }
  return "Unknown";
}

Rigidbody2D::~Rigidbody2D() {
  // remove_body nulls system_, so this does nothing if on_component_destroyed already ran.
  if (system_) system_->remove_body(*this);
}

void Rigidbody2D::set_body_type(RigidbodyType2D type) {
  if (type == type_) return;
  type_ = type;
  if (type == RigidbodyType2D::Static) {
    velocity = {};
    angular_velocity = 0;
    // Otherwise a move queued before the switch would still fire once the body left Static.
    pending_move_.reset();
  }
}

void Rigidbody2D::integrate(float dt, Vec2 gravity) {
  if (type_ == RigidbodyType2D::Static) {
    // Both fields are public and may have been set since the type changed.
    velocity = {};
    angular_velocity = 0;
    return;
  }
  // Velocity first, then position (semi-implicit Euler), as the usual 2D solvers step.
  if (type_ == RigidbodyType2D::Dynamic) {
    velocity += gravity * (gravity_scale * dt);
    // With drag 2 and dt 0.5 the factor is 1 / (1 + 1) = 0.5; dividing, not subtracting, keeps
    // large drag from reversing the motion.
    if (drag > 0) velocity *= 1.f / (1.f + drag * dt);
    if (angular_drag > 0) angular_velocity *= 1.f / (1.f + angular_drag * dt);
  }
  Transform& t = transform();
  Vec3 p = t.position();
  // The queued move replaces only this step's displacement: velocity is kept, and rotation still
  // advances below.
  if (pending_move_) {
    t.set_position({pending_move_->x, pending_move_->y, p.z});
    pending_move_.reset();
  } else if (velocity.x != 0 || velocity.y != 0) {
    t.set_position({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
  }
  if (angular_velocity != 0) t.set_rotation_z(t.rotation_z() + angular_velocity * dt);
}

void Rigidbody2D::describe(DumpFields& out) const { out.add("body_type", to_string(type_)); }

void Rigidbody2D::on_attached() {
  // Without a PhysicsSystem, system_ stays null and nothing steps the body.
  if (auto* s = game_object().engine().system<PhysicsSystem>()) s->add_body(*this);
}

void Rigidbody2D::on_component_destroyed() {
  if (system_) system_->remove_body(*this);
}

}  // namespace platform
