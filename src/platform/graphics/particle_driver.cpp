/*
 * Holds references to the registered particle systems, prunes the dead ones at the start of each
 * update and steps the rest on scaled or unscaled time.
 */
#include "platform/graphics/particle_driver.hpp"

#include "platform/core/game_object.hpp"
#include "platform/graphics/particle_system.hpp"

namespace platform {

std::uint64_t ParticleDriver::add_system(ParticleSystem& system) {
  systems_.emplace_back(system);
  // Counting from 1 keeps the first seed from being zero, and the odd multiplier keeps successive
  // seeds distinct.
  return ++made_ * 0x9E3779B97F4A7C15ull;
}

std::vector<ParticleSystem*> ParticleDriver::systems() const {
  std::vector<ParticleSystem*> out;
  for (const auto& r : systems_)
    if (ParticleSystem* s = r.get()) out.push_back(s);
  return out;
}

void ParticleDriver::frame_update(float dt, float unscaled_dt) {
  std::erase_if(systems_, [](const Ref<ParticleSystem>& r) { return !r; });
  for (const auto& r : systems_) {
    ParticleSystem* s = r.get();
    if (!s || !s->game_object().active_in_hierarchy() || s->game_object().destroying()) continue;
    s->simulate(s->use_unscaled_time ? unscaled_dt : dt);
  }
}

}  // namespace platform
