/*
 * Ties a collider's life to the physics system and answers shape queries from the object's current
 * transform. It is registered on attach and removed on destruction, while disabling or
 * deactivating only ends its contacts. World shapes are built afresh on each call, so a caller
 * with several tests to make can keep one shape.
 */
#include "platform/physics/collider_2d.hpp"

#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/physics/rigidbody_2d.hpp"

namespace platform {

std::string_view to_string(ColliderKind kind) {
  switch (kind) {
    case ColliderKind::Box: return "Box";
    case ColliderKind::Circle: return "Circle";
    case ColliderKind::Capsule: return "Capsule";
    case ColliderKind::Polygon: return "Polygon";
  }
  return "Unknown";
}

Collider2D::~Collider2D() {
  // Freed without hooks (the engine is closing): drop out quietly.
  if (system_) system_->remove_collider(*this, false);
}

void Collider2D::set_enabled(bool on) {
  // Setting the same value again does nothing, so contacts are ended once per switch-off.
  if (on == enabled_) return;
  enabled_ = on;
  if (!on && system_) system_->end_contacts(*this);
}

bool Collider2D::in_world() const {
  const GameObject& go = game_object();
  return enabled_ && go.active_in_hierarchy() && !being_destroyed(go);
}

bool being_destroyed(const GameObject& object) {
  for (const GameObject* g = &object; g; g = g->parent())
    if (g->destroying()) return true;
  return false;
}

void Collider2D::compute_world_shape(Shape2D& out) const {
  const Transform& t = transform();
  Vec3 scale = t.lossy_scale();
  build_shape(Shape2D::Frame(t.position().xy(), {scale.x, scale.y}, t.rotation_z()), out);
}

Shape2D Collider2D::world_shape() const {
  Shape2D s;
  compute_world_shape(s);
  return s;
}

bool Collider2D::is_touching(const Collider2D& other) const {
  // The world tests come first and spare building two shapes when either collider is out.
  if (&other == this || !in_world() || !other.in_world()) return false;
  return Shape2D::overlap(world_shape(), other.world_shape());
}

bool Collider2D::overlap_point(Vec2 point) const { return in_world() && world_shape().contains(point); }

Rigidbody2D* Collider2D::attached_rigidbody() const { return game_object().get_component_in_parent<Rigidbody2D>(); }

void Collider2D::describe(DumpFields& out) const {
  out.add("kind", to_string(kind()));
  out.add("trigger", is_trigger);
  out.add("enabled", enabled_);
}

void Collider2D::on_attached() {
  // An engine without a physics system leaves the collider unregistered; shape queries still work.
  if (auto* s = game_object().engine().system<PhysicsSystem>()) s->add_collider(*this);
}

void Collider2D::on_object_deactivated() {
  // enabled_ is left alone, so in_world can hold again as soon as the object is reactivated.
  if (system_) system_->end_contacts(*this);
}

void Collider2D::on_component_destroyed() {
  if (system_) system_->remove_collider(*this, true);
}

}  // namespace platform
