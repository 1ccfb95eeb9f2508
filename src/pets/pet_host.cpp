/*
 * Finds the level controller by object name and returns its first component that implements
 * PetHost, else null.
 */
#include "pets/pet_host.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"

PetHost* PetHost::Find(const platform::Engine& engine) {
  platform::GameObject* go = engine.find_by_name("GameManager");
  if (!go) return nullptr;
  for (const auto& c : go->components())
    if (auto* host = dynamic_cast<PetHost*>(c.get())) return host;
  return nullptr;
}
