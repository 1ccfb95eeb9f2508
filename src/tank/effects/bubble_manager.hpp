#pragma once
// A bubble emitter set up by whoever makes it: the creator changes the fields between creation
// and start, and at start they go into the particle system, which then plays on its own.
#include <memory>
#include <string>

#include "foundation/material.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Engine;
class ParticleSystem;
}

class BubbleManager : public platform::Behaviour {
 public:
  platform::Ref<platform::ParticleSystem> ps;
  float rateOverTime = 0.5f;
  int maxParticles = 10;
  float xscale = 1;
  float minSpeed = 0.8f, maxSpeed = 2.2f;
  float startMinSize = 0.2f, startMaxSize = 0.35f;
  float duration = -1;  // -1: long enough for maxParticles at rateOverTime, and a little more
  bool isLoop = false;
  int orderInLayer = 1;
  std::string sortingLayerName = "GUI";
  std::shared_ptr<const Material> newMaterial;

  // The emission time the settings give.
  float EmissionDuration() const;

  // The catalogue's bubble emitter at a point with these settings (a negative xscale keeps the
  // default width), destroyed after lifetime seconds; none when the catalogue has none.
  static BubbleManager* Emit(platform::Engine& engine, platform::Vec2 at, float rateOverTime, int maxParticles,
                             float xscale, float lifetime);

 protected:
  void on_start() override;
};
