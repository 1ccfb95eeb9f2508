#pragma once
// The ball a fighting pet throws at one alien: it homes on the alien (on the long-bone alien's
// leading head), hits once and then bounces back down to the floor.
#include <string>

#include "foundation/base_class.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "tank/aliens/alien_host.hpp"
#include "tank/aliens/alien_type.hpp"
#include "tank/projectiles/bomb_type.hpp"
#include "tank/projectiles/qiu_data_object.hpp"

namespace platform {
class Animator;
class CircleCollider2D;
class Component;
class Rigidbody2D;
}  // namespace platform


class Qiu : public BaseClass {
 public:
  static constexpr float kSpeed = 2.1f;
  static constexpr float kBounceSpeed = 2.1f * 1.3f;

  QiuType type = QiuType::Zhu;
  platform::Ref<platform::Component> gameManager;
  bool isInitFromSavedData = false;
  std::string targetAlienUniqueID;  // "" for the long-bone alien
  platform::Ref<platform::GameObject> targetAlien;
  AlienType targetAlienType = AlienType::Blue;  // LongBoneBoneSegment: the long-bone alien as a whole
  platform::Ref<platform::Rigidbody2D> rb;
  platform::Ref<platform::Animator> animator;
  bool isInvalid = false;
  platform::Ref<platform::CircleCollider2D> collider2d;
  platform::Vec2 lastFrameDirection{};

  // Called by the controller right after it makes the ball.
  void SetTargetGJAlien(AlienType alienType, platform::GameObject* target, const std::string& uniqueID);
  // "" for an inactive ball.
  std::string GetSaveData() const;
  // Nothing without a record; the target is looked up through the controller.
  void InitFromSavedData(const QiuDataObject* data);

  AlienHost* host() const;
  void describe(platform::DumpFields& out) const override;

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_trigger_enter(platform::Collider2D& other) override;
  void on_trigger_stay(platform::Collider2D& other) override;

 private:
  void CheckContact(platform::Collider2D& other);
  AlienHostOf hostOf_;
};
