#pragma once
// The background life of a scene: one or two schools of fish on fixed curved routes at all
// times, a boat that swims in front of or behind them, and bubble columns now and then.
#include <vector>

#include "foundation/base_class.hpp"
#include "platform/core/game_template.hpp"
#include "platform/core/object.hpp"
#include "tank/effects/route_info.hpp"

namespace platform {
class SpriteRenderer;
}

class FishGroup;

class FishGroupManager : public BaseClass {
 public:
  static constexpr int kBoatFrontOrder = 1002;
  static constexpr int kBoatBehindOrder = 999;
  static constexpr float kBubbleColumnSeconds = 10;

  std::vector<platform::GameTemplate> fishGroupTemplateList;
  std::vector<RouteInfo> routes;
  platform::Ref<platform::SpriteRenderer> boat;
  int routeCnt = 0;
  int prevFishGourpIndex = -1;

  static const std::vector<RouteInfo>& FixedRoutes();

  void InitRoutes();
  // The school sent, or none without templates.
  FishGroup* InitRandomFishGroup();
  platform::GameObject* ShowBubbles();
  void OnFishGroupWillFadeOutEvent();

 protected:
  void on_start() override;

 private:
  void SendOneOrTwo();
  int repeatCount_ = 0;
};
