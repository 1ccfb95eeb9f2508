/*
 * Forwards point queries and gravity to the current engine's physics system and keeps the layer
 * matrix itself. With no engine or no such system, queries find nothing, gravity reads as a
 * default and setting it has no effect. The matrix is a static, so it can be changed without an
 * engine and keeps its settings from one engine to the next.
 */
#include "platform/physics/physics_2d.hpp"

#include <array>

#include "platform/core/engine.hpp"
#include "platform/physics/physics_system.hpp"

namespace platform {
namespace {
// Guards both the array index and the shifts by layer, which are undefined from 32 up.
bool in_matrix(int layer) { return layer >= 0 && layer < 32; }

std::array<std::uint32_t, 32>& matrix() {
  static std::array<std::uint32_t, 32> m = [] {
    std::array<std::uint32_t, 32> all{};
    all.fill(~0u);
    return all;
  }();
  return m;
}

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

void Physics2D::ignore_layer_collision(int a, int b, bool ignore) {
  if (!in_matrix(a) || !in_matrix(b)) return;
  auto& m = matrix();
  if (ignore) {
    // Both rows change together, so reading one is enough: ignoring 2 and 5 clears bit 5 of row 2
    // and bit 2 of row 5.
    m[std::size_t(a)] &= ~(1u << b);
    m[std::size_t(b)] &= ~(1u << a);
  } else {
    m[std::size_t(a)] |= 1u << b;
    m[std::size_t(b)] |= 1u << a;
  }
}

bool Physics2D::get_ignore_layer_collision(int a, int b) {
  if (!in_matrix(a) || !in_matrix(b)) return false;
  return !((matrix()[std::size_t(a)] >> b) & 1u);
}

std::uint32_t Physics2D::layers_reported_by(int layer) { return in_matrix(layer) ? matrix()[std::size_t(layer)] : ~0u; }

}  // namespace platform
