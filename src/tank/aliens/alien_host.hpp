#pragma once
// What an alien asks of the level controller: its prey, the level, the drops and the reports.
// The controller on the scene object "GameManager" provides it; tests provide a small stand-in.
// Every answer but the prey has a harmless default.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"
#include "tank/aliens/alien_type.hpp"
#include "tank/pickups/jing_bi_type.hpp"

namespace platform {
class Component;
class Engine;
class GameObject;
}  // namespace platform

class JLAlien;

class AlienHost {
 public:
  virtual ~AlienHost() = default;

  // The nearest prey's position, or Global::NO_POSITION.
  virtual platform::Vec2 GetClosestPositonOfSomethingToEatForAlien(platform::Vec2 alienPos) = 0;
  virtual LevelType GetLevelType() const { return LevelType::LV1; }
  // Health bars show only while the white dolphin pet is in the tank.
  virtual bool IsHasAnimalWhiteHaiTun() const { return false; }
  // A revive is under way (the controller's isReviveing).
  virtual bool IsReviveing() const { return false; }
  // The shop bar's weapon level (its currentWQLevel).
  virtual WQLevel GetCurrentWQLevel() const { return WQLevel::l0; }

  virtual platform::GameObject* CreateJingBi(JingBiType /*type*/, platform::Vec2 /*pos*/, int /*sortingorder*/,
                                             bool /*iscancollect*/) {
    return nullptr;
  }
  // The death bubble's object (the black bomb sets its alpha), or none.
  virtual platform::GameObject* ShowAlienDieQiPao(platform::Vec2 /*pos*/, int /*sortingOrder*/) { return nullptr; }
  virtual void ShowSmallBlueAlien(platform::Vec2 /*pos*/) {}
  virtual void TheAlienDidDead(JLAlien& /*alien*/) {}
  // The long-bone alien has died (it is not in the alien list).
  virtual void LongBonesAlienDidDead() {}
  virtual void AnimalKilledByAlienInBossLevel(platform::GameObject& /*pet*/) {}

  // --- what the walking, fat and eight-claw aliens and the projectiles ask besides
  // The targets of one launch: every eligible one when fewer than 4, else 3 distinct at random.
  virtual std::vector<platform::GameObject*> ObtainFishesForGuideBomb() const { return {}; }
  virtual std::vector<platform::GameObject*> ObtainAnimalsForGuideBomb() const { return {}; }
  // The nearer of the nearest prey and the nearest pellet of any kind, or Global::NO_POSITION.
  virtual platform::Vec2 ObtainNearestEatablesForPangZiAlien(platform::Vec2 /*pangziPos*/);
  virtual void ShowFishBlood(platform::Vec2 /*pos*/) {}
  // The bottom prompt StopShootingEightClawAlien, through the controller's prompt limit.
  virtual void ShowStopShootingEightClawAlienPrompt() {}
  // The controller's guidedBombList and energyBalList: every projectile made is added.
  virtual bool IsGuidedBombListEmpty() const { return true; }
  virtual void AddToGuidedBombList(platform::GameObject& /*bomb*/) {}
  virtual void AddToEnergyBallList(platform::GameObject& /*ball*/) {}
  // The long-bone alien for the types 6 to 8, else the listed alien with that identifier.
  virtual platform::GameObject* GetAlienObjectByUniqueIDAndType(AlienType /*type*/,
                                                                const std::string& /*uniqueID*/) const {
    return nullptr;
  }

  // The component on the scene object "GameManager" that provides this, or none.
  static AlienHost* Find(const platform::Engine& engine);
};

// The host behind a handle to its component, found once per component: hot callers (contacts,
// every frame) would otherwise pay a cross cast each time.
class AlienHostOf {
 public:
  AlienHost* operator()(platform::Component* component) const;

 private:
  mutable std::uint32_t slot_ = 0, generation_ = 0;  // the component the answer is for
  mutable AlienHost* host_ = nullptr;
};
