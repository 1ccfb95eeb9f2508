#pragma once
// Runs every particle system on an active object once a frame, after the frame calls.
#include <cstdint>
#include <vector>

#include "platform/core/engine_system.hpp"
#include "platform/core/object.hpp"

namespace platform {

class ParticleSystem;

class ParticleDriver : public EngineSystem {
 public:
  void frame_update(float dt, float unscaled_dt) override;
  // Called by systems as they are made; returns the seed of the next one.
  std::uint64_t add_system(ParticleSystem& system);
  std::vector<ParticleSystem*> systems() const;

 private:
  std::vector<Ref<ParticleSystem>> systems_;
  std::uint64_t made_ = 0;
};

}  // namespace platform
