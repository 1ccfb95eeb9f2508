/*
 * Copies plain settings into a particle system once, at start, so a creator has to finish changing
 * them before then. Emit does this for the common case and hands back the emitter for further
 * changes.
 */
#include "tank/effects/bubble_manager.hpp"

#include "foundation/asset_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/particle_system.hpp"

float BubbleManager::EmissionDuration() const {
  // Any other value is used as given. With -1 and the defaults, 10 particles at 0.5 a second give
  // 10 / 0.5 + 0.25 = 20.25 s.
  if (duration != -1) return duration;
  // A zero rate would never fill the emitter; it emits nothing, so a short life is enough.
  if (rateOverTime <= 0) return 0.25f;
  return static_cast<float>(maxParticles) / rateOverTime + 0.25f;
}

void BubbleManager::on_start() {
  ps = game_object().get_component<platform::ParticleSystem>();
  platform::ParticleSystem* p = ps.get();
  if (!p) return;
  // Stopped and emptied first, so that no particle born under the old settings remains when play
  // is called below.
  p->stop();
  p->clear();
  p->rate_over_time = rateOverTime;
  p->shape_scale.x = xscale;
  p->duration = EmissionDuration();
  p->start_speed = {minSpeed, maxSpeed};
  p->start_size = {startMinSize, startMaxSize};
  p->max_particles = maxParticles;
  p->sorting_order = orderInLayer;
  p->sorting_layer = sortingLayerName;
  if (newMaterial) {
    p->set_color(newMaterial->tint);
    p->hue_shift = newMaterial->hue_shift;
  }
  p->looping = isLoop;
  p->play();
}

BubbleManager* BubbleManager::Emit(platform::Engine& engine, platform::Vec2 at, float rateOverTime, int maxParticles,
                                   float xscale, float lifetime) {
  const platform::GameTemplate* tmpl = AssetManager::At(AssetManager::GetAssetManager().particleTemplates, 0);
  if (!tmpl) return nullptr;
  platform::GameObject& go = engine.instantiate(*tmpl, {at.x, at.y, 0});
  // Scheduled before the component check, so an object without a BubbleManager is still removed.
  engine.destroy(&go, lifetime);
  BubbleManager* bm = go.get_component<BubbleManager>();
  if (!bm) return nullptr;
  // Before its start, which puts them into the particles.
  bm->rateOverTime = rateOverTime;
  bm->maxParticles = maxParticles;
  if (xscale >= 0) bm->xscale = xscale;
  return bm;
}
