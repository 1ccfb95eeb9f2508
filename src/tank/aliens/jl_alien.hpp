#pragma once
// The base every alien shares: health and its bar, the entry through a portal, the hits from
// taps, pets, pet balls and deflected energy balls, death with its drop, eating pets on the boss
// level, and the saved record.
#include <string>

#include "foundation/game_types.hpp"
#include "foundation/sound_type.hpp"
#include "foundation/base_class.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "tank/aliens/alien_data_object.hpp"
#include "tank/aliens/alien_host.hpp"
#include "tank/aliens/alien_type.hpp"

namespace platform {
class Animator;
class BoxCollider2D;
class CircleCollider2D;
class Collider2D;
class GameObject;
class Image;
class SpriteRenderer;
}  // namespace platform


class JLAlien : public BaseClass {
 public:
  platform::Ref<platform::Component> gameManager;  // the AlienHost on "GameManager"
  bool isDelayToHunt = true;
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::GameObject> chuanYueDoor;
  platform::Vec2 touchPos{};
  bool isTurning = false;
  bool isXiuXiState = false;
  bool isDead = false;
  bool isBroken = false;
  bool isDrivingAway = false;
  platform::Vec2 driveAwayTargetPos{-1000, -1000};
  bool isInitFromSavedData = false;
  int alienHealthValue = 0;
  Direction theDirection = Direction::Right;
  platform::Vec2 targetpos{};
  bool isReachTargetPos = true;
  bool isAlienLoaded = false;
  float bottomPosY = 0;
  platform::Ref<platform::CircleCollider2D> circleCollider2D;
  platform::Ref<platform::BoxCollider2D> boxCollider2D;
  std::string uniqueID;
  int timerCounter = 0;
  platform::Ref<platform::Image> healthBarFillImg;
  platform::Ref<platform::GameObject> healthBar;
  platform::Ref<platform::Image> borderImg;
  platform::Ref<platform::GameObject> canvasOb;

  // --- the overridable operations
  virtual void DetachHealthBar();
  virtual void AttachHealthBarAndFadeIn();
  virtual void SetHealthBarValue();
  virtual bool IsXiuXiState() const { return false; }
  virtual AlienType GetAlienType() const { return AlienType::Blue; }
  virtual void HitByEnergyBall();
  virtual void HitByAnimal(AnimailType animalType);
  virtual void HitByQiu();
  virtual bool IsTurningState() const { return false; }
  virtual void StartTurnAnimation();
  virtual void SetDead();
  virtual float GetAlienMoveSpeed() const { return 1.2f; }
  virtual int GetAlienHealthValue() const { return 5; }

  bool IsEgihtClawFishAlien() const { return GetAlienType() == AlienType::EgihtClawFish; }
  // Sets the facing; the sprites face left unflipped.
  void SetDirection(Direction direction);
  // The mouth goes off and, unless the alien has died meanwhile, on again 0.25 s later.
  void DisableEatFishColliderForAWhile();
  // The record's JSON; "" before the start-up has run and once the alien is dead.
  std::string GetSaveData() const;
  // Called on a fresh alien before it starts; a missing record leaves it to enter as new.
  void InitFromSavedData(const AlienDataObject* data);

  // Health a tap takes: the weapon level + 1 (the aquarium's own level there).
  int GetWeaponPower() const;
  void ChangeColorWhenHit();
  // Clamps the position into the swim area (the boss and long-bone heads a little above the floor).
  void LetAlienNotOverStepAvailableSwimArea();
  // Pushes the alien 2.5 units straight away from the touch point (walkers only sideways) and
  // turns it to face the push.
  void InitDriveAwayTargetPoistionAndSetAlienDirection(platform::Vec2 touch);
  // The walkers' floor goal: a new floor point once the last is reached, else the current one.
  platform::Vec2 GetAlienMissleCarMoveTargetPosition();
  // Animation events.
  void ZhuangShengAnimationDidFinish();
  void CheckDirectAndFlipIfNeed();

  AlienHost* host() const;
  platform::SpriteRenderer* spriteRenderer() const;
  int SortingOrder() const;
  bool IsWalkingAlien() const {
    return GetAlienType() == AlienType::MissleCar || GetAlienType() == AlienType::StoneMan;
  }

  // The fish's side of a bite: the alien whose mouth is the other collider when it may bite now
  // (alive, not broken, a biting kind, not resting, done entering), else none.
  static JLAlien* BitingAlienOf(const platform::Collider2D& other);

  void describe(platform::DumpFields& out) const override;

 protected:
  void on_created() override;
  void on_start() override;
  void on_trigger_enter(platform::Collider2D& other) override;
  void on_trigger_stay(platform::Collider2D& other) override;

  // A hit of amount (negative heals); the fat alien turns pet and ball hits into gains.
  void TakeHit(int amount);
  void CheckEatAnimalInBossLevel(platform::Collider2D& other);

 private:
  void EnterThroughPortal();
  void EnterFromBoss();
  void ShowDeathBubbles(int count);
  void ShowPendingDeathBubbles();
  SoundType EntrySoundName() const;

  std::vector<TimerId> deathBubbleTimers_;
  AlienHostOf hostOf_;
};
