#include "tank/effects/blue_circle_explosion.hpp"

#include "foundation/asset_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/particle_system.hpp"

platform::GameObject* BlueCircleExplosion::Show(platform::Engine& engine, platform::Vec2 at) {
  // The second particle template of the catalogue: bubbles, the blue burst, the bottom bubbles.
  const platform::GameTemplate* tmpl = AssetManager::At(AssetManager::GetAssetManager().particleTemplates, 1);
  if (!tmpl) return nullptr;
  platform::GameObject& go = engine.instantiate(*tmpl, {at.x, at.y, 0});
  if (auto* ps = go.get_component<platform::ParticleSystem>()) ps->play();
  engine.destroy(&go, kLifetime);
  return &go;
}
