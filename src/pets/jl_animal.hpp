#pragma once
// The base of every pet: its kind, its own record, its facing (the pictures face left, so facing
// Right is mirrored), the shared start-up placement, the wander-and-turn motion, the 1 s counter
// of the timed powers, the fist of the boxing pet and the marks of a tadpole-made pet.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/base_class.hpp"
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Animator;
class Collider2D;
class GameObject;
class Image;
class SpriteRenderer;
}
class JLAlien;
class PetHost;

class JLAnimal : public BaseClass {
 public:
  Direction theDirection = Direction::Right;
  bool isInitDataFromSaved = false;
  platform::Ref<platform::Animator> animator;
  bool isReachTargetPos = true;
  platform::Vec2 targetPosition{};
  platform::Ref<platform::Component> gameManager;  // the PetHost on "GameManager"
  bool isDead = false;
  bool isCanAttackAlien = true;
  bool isTurning = false;
  float speed = 0.2f;
  bool isComeKDouBSheng = false;
  platform::Ref<platform::GameObject> kdouBSNameCanvas;
  platform::Ref<platform::Image> kdouGreenNameImage;
  float kdouBShengProgressBarValue = 0;
  bool isIgnoreRandomPosition = false;

  static constexpr int kKDouBShengSortingRaise = 200;

  virtual void InitMoveRandomTargetPosition();
  virtual void DisplayDaPengTiBubbles() {}
  virtual void ShakeMe() {}
  void SetDirection(Direction d);
  virtual AnimailType GetAnimalType() const { return AnimailType::WoLiu; }
  virtual std::string GetSaveData() const { return ""; }
  virtual void InitFromSavedData(const std::string& /*text*/) {}
  virtual void AnimalHitByQEiQuanTou() {}
  // The controller's restore: the pet's own InitFromSavedData, with the text kept until the pet
  // starts, so that a pet restored hidden saves what it was handed, not its unplaced state.
  void RestoreFromSavedData(const std::string& text);
  std::string ObtainSaveData() const;

  Direction GetRandomDirection() const;
  platform::Vec2 GetRandomPosition() const;
  // The first living alien of the controller's list, else a living long-bone alien's power
  // head; none on the boss level.
  JLAlien* GetClosestAlienToAnimal() const;
  // An alien's collider, or a long-bone alien's part that is not broken off.
  static bool IsAlienCollider(const platform::Collider2D& collider);
  // The alien a touched collider belongs to, or none.
  static JLAlien* AlienOfCollider(const platform::Collider2D& collider);
  // An eight-claw alien at rest is no foe.
  static bool IsRestingEightClaw(const JLAlien* alien);
  void DetectHitByQuanTouCollider(platform::Collider2D& collider);

  void DisplayKDouBShengBubble();
  void DisplayKDouBSProgressBar();

  // The counter of a timed power, as far as it has counted.
  int CounterValue() const { return counter_; }

  // Lets the aliens read and set a pet's death and kind through their seam.
  static void InstallSeams();

  // A pet of the object, if it has one.
  static JLAnimal* Of(const platform::GameObject* go);

  void describe(platform::DumpFields& out) const override;

 protected:
  void on_created() override;
  void on_start() override;
  void on_enabled() override;
  void on_trigger_enter(platform::Collider2D& other) override;

  PetHost* GM() const;
  platform::SpriteRenderer* Sprite() const;
  platform::Vec2 Position2() const;
  void SetPosition2(platform::Vec2 p);
  bool IsAlienAlive() const;
  bool IsBossLevel() const;
  bool IsXNiLevel() const;

  // The pattern start-up after the base start-up: restored, tadpole-made or fresh.
  void PlaceByPattern();
  // Sets every named parameter of the animator: the first list on, the second off.
  void SetPose(std::initializer_list<std::string_view> on, std::initializer_list<std::string_view> off);
  // Turns when the target lies behind: swim pose off, turn pose on, isTurning set.
  bool StartTurnIfBehind(std::string_view swimPose, std::string_view turnPose);
  // The turn-end handler: after its delay, isTurning off, facing toggled, swim pose back.
  void AddTurnEndHandler(std::string name, float delaySeconds, std::string swimPose, std::string turnPose);
  void MoveEasing(float factor);
  void MoveStraight(float unitsPerSecond);
  float DistanceToTarget() const;
  // One frame of plain wandering: random targets, the turn, the easing approach at speed.
  void WanderByPattern(float reachDistance, std::string_view swimPose, std::string_view turnPose);

  // The 1 s counter: counts while no alien lives and the level is not the boss level (and the
  // pet's own condition holds); power runs at every multiple of period.
  void BeginCounter(int period, bool firstTickAtStartUp, std::function<void()> power,
                    std::function<bool()> extraCondition = nullptr);
  int counter_ = 0;

  // A restored record's facing, unknown numbers read as Right.
  static Direction SafeDirection(Direction d);
  // A restored counter held to what play reaches: from there a year of ticks cannot overflow it.
  static constexpr int kMaxRestoredCount = 1'000'000'000;
  static int RestoredCount(int v, int hi = kMaxRestoredCount);
  // A restored x or place (the swim area known, at start-up): one somewhat outside the swim area
  // is one play makes; one further out, as after damage, comes back inside it.
  float RestoredX(float x) const;
  platform::Vec2 RestoredPlace(platform::Vec2 p) const;

 private:
  void CounterTick();
  std::string handedRecord_;
  void RechargeStep();
  std::string turnSwimPose_, turnTurnPose_;
  int period_ = 0;
  std::function<void()> power_;
  std::function<bool()> extraCondition_;
  PetHost* host_ = nullptr;
};
