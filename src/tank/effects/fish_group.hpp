#pragma once
// A school of background fish on one curved route. It fades in, follows the curve, steering its
// body so that its up side leads, swims off once the curve is done or once it has left the
// screen after being on it, fades and is gone.
#include "foundation/base_class.hpp"
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "tank/effects/route_info.hpp"
#include "tank/fish/fish_event.hpp"

namespace platform {
class Rigidbody2D;
}

class FishGroup : public BaseClass {
 public:
  static constexpr float kTimeStepPerFrame = 0.0004f;

  RouteInfo routeInfo;
  platform::Ref<platform::Rigidbody2D> rb;
  float rotateSpeed = 380;
  float speed = 0.9f;
  float bezierTimeParam = 0;
  Direction theDirection = Direction::Left;
  platform::Vec2 begPos{}, p1{}, endPos{}, p2{};
  float deltaTimerOffset = 0;  // drawn, never used
  bool isNeedFadeOut = false;
  FishEvent<> onFishGroupWillFadeOutEvent;  // OnFishGroupWillFadeOut
  platform::Rect screenRect{};
  bool isGoIntoScreen = false;
  bool isRouteFinish = false;

  void DoFadeInAllFishes(float alpha, float duration);
  void DoFadeOutAllFishes();
  void SetAllFishesTransparent();
  bool IsWithInScreen() const;
  // The school's up side in the world: the way it swims.
  platform::Vec2 Up() const;

 protected:
  void on_start() override;
  void on_update() override;

 private:
  void LeaveRoute();
};
