/*
 * Looks up the level's host component and remembers the cast's answer. Slot and generation
 * together key that answer, so another component in a reused slot gets a fresh cast.
 */
#include "tank/aliens/alien_host.hpp"

#include "foundation/global.hpp"
#include "platform/core/engine.hpp"

AlienHost* AlienHostOf::operator()(platform::Component* component) const {
  if (!component) return nullptr;
  if (component->slot() != slot_ || component->generation() != generation_) {
    slot_ = component->slot();
    generation_ = component->generation();
    host_ = dynamic_cast<AlienHost*>(component);
  }
  return host_;
}

AlienHost* AlienHost::Find(const platform::Engine& engine) {
  platform::GameObject* go = engine.find_by_name("GameManager");
  if (!go) return nullptr;
  for (const auto& c : go->components())
    if (auto* host = dynamic_cast<AlienHost*>(c.get())) return host;
  return nullptr;
}

platform::Vec2 AlienHost::ObtainNearestEatablesForPangZiAlien(platform::Vec2 pangziPos) {
  // A host that does not override this offers prey alone, without pellets.
  return GetClosestPositonOfSomethingToEatForAlien(pangziPos);
}
