#pragma once
// The base of the projectiles that aliens fire at fish (on the boss level at pets): the target,
// transparency and the explosion smoke.
#include <string>

#include "foundation/base_class.hpp"
#include "foundation/game_types.hpp"
#include "platform/core/object.hpp"
#include "tank/aliens/alien_host.hpp"
#include "tank/projectiles/bomb_type.hpp"

namespace platform {
class Component;
class GameObject;
class SpriteRenderer;
}  // namespace platform


class JLBomb : public BaseClass {
 public:
  platform::Ref<platform::Component> gameManager;  // the AlienHost on "GameManager"
  bool isInitFromSavedData = false;
  // The target fish's identifier: from a record until the controller resolves it, and for a live
  // target the identifier it had when it was chosen, so that a pooled fish object given to
  // another fish is no longer this projectile's target.
  std::string targetFishUniqueID;
  AnimailType targetAnimalType = AnimailType::WoLiu;
  platform::Ref<platform::GameObject> targetObject;
  bool isInvalid = false;

  virtual BombType GetBombType() const { return BombType::GuideBomb; }

  // Sets the target and remembers who it is.
  void SetTargetObject(platform::GameObject* target);
  void SetTransparent(bool transparent);
  // The explosion's sound and three puffs over 0.6 s; a target lifts the puffs above its sprite.
  void ShowExplodeSmoke(platform::GameObject* target = nullptr);

  // A fish that is alive, active and still the one chosen, or on the boss level a live active pet.
  bool IsTargetValid() const;
  bool IsBossLevel() const;
  AlienHost* host() const;

 protected:
  void on_created() override;

  // The target dies: a fish through its Dead with sound and animation, a pet marked dead,
  // hidden and reported.
  void KillTarget();
  void DisplayTargetLock();
  void DismissTargetLock();
  platform::SpriteRenderer* spriteRenderer() const;

 private:
  AlienHostOf hostOf_;
};
