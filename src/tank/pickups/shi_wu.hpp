#pragma once
// A pellet of food sinking through the tank. It becomes edible a short random time after it is
// dropped, fades once it reaches the floor line and then waits, inactive, in the controller's
// food list to be dropped again.
#include <string>

#include "foundation/base_class.hpp"
#include "foundation/game_types.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "tank/pickups/shi_wu_type.hpp"

namespace platform {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace platform

// A pellet as the level record keeps it.
struct ShiWuDataObject {
  ShiWuType type = ShiWuType::Little;
  platform::Vec2 pos{};
  template <class V>
  void fields(V& v) {
    v("type", type);
    v("pos", pos);
  }
};

class ShiWu : public BaseClass {
 public:
  bool isReleaseBySeaHorse = false;
  Direction spitDirection = Direction::Right;
  ShiWuType type = ShiWuType::Little;
  bool isReady = false;
  bool isReachBottom = false;
  bool isExpire = false;
  bool isEated = false;
  platform::Ref<platform::Rigidbody2D> rb;
  platform::Vec2 endPos{};
  std::string myTag;

  // Floor line: screen pixels above the bottom edge where a plain pellet stops.
  static constexpr float kFloorLinePixels = 20;
  static constexpr float kSinkSpeed = 0.5f;

  void Reuse(platform::Vec2 pos);
  void Init();
  void SetRandomSortingOrder();
  void FadeOut();
  void SetEated();
  std::string GetSaveData() const;

  // Where the pellet is in its life, for the dump and tests.
  const char* StateName() const;
  void describe(platform::DumpFields& out) const override;
  void on_trigger_enter(platform::Collider2D& other) override;

 protected:
  void on_start() override;
  void on_update() override;

 private:
  void Land();
  platform::BoxCollider2D* Collider() const;
  platform::SpriteRenderer* Sprite() const;
};
