#include "platform/physics/physics_2d.hpp"

#include "platform/core/engine.hpp"
#include "platform/physics/physics_system.hpp"

namespace platform {
namespace {
PhysicsSystem* world() {
  Engine* e = Engine::current_or_null();
  return e ? e->system<PhysicsSystem>() : nullptr;
}
}  // namespace

Collider2D* Physics2D::overlap_point(Vec2 point, int layer_mask) {
  PhysicsSystem* w = world();
  return w ? w->overlap_point(point, layer_mask) : nullptr;
}

Collider2D* Physics2D::raycast_point(Vec2 point, int layer_mask) { return overlap_point(point, layer_mask); }

std::vector<Collider2D*> Physics2D::overlap_point_all(Vec2 point, int layer_mask) {
  PhysicsSystem* w = world();
  return w ? w->overlap_point_all(point, layer_mask) : std::vector<Collider2D*>{};
}

Vec2 Physics2D::gravity() {
  PhysicsSystem* w = world();
  return w ? w->gravity : Vec2{0, -9.81f};
}

void Physics2D::set_gravity(Vec2 g) {
  if (PhysicsSystem* w = world()) w->gravity = g;
}

}  // namespace platform
