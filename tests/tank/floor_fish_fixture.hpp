#pragma once
// The first adventure level with its starting fish taken out, for the floor fish: each test
// places the fish and the food it needs through the level controller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../level/tank_scene_fixture.hpp"
#include "platform/animation/animator.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/fish/four_legged_fish.hpp"
#include "tank/fish/two_tongs_fish.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/pickups/jing_bi.hpp"

namespace leveltest {

class FloorFishScene : public TankScene {
 protected:
  void SetUp() override {
    TankScene::SetUp();
    frames(1);
  }

  FourLeggedFish& fourLegged(bool drop = false) {
    platform::GameObject* go = gm().CreateFourLeggedFish(drop);
    frames(1);  // started
    return *go->get_component<FourLeggedFish>();
  }
  TwoTongsFish& twoTongs(bool fall = false) {
    platform::GameObject* go = gm().MakeTwoTongsFish(fall);
    frames(1);
    return *go->get_component<TwoTongsFish>();
  }
  // A little fish held still where it is put.
  ZJFish& littleFish(platform::Vec2 at) {
    platform::GameObject* go =
        gm().CreateZJFish(ZJFishType::Little, at, Direction::Left, false, false, 0, 0, {}, 50, 0, false, nullptr);
    ZJFish& f = *go->get_component<ZJFish>();
    f.isDelayFishMove = true;
    return f;
  }
  JingBi& star(platform::Vec2 at) {
    return *gm().CreateJingBi(JingBiType::XingXing, at, 10, true)->get_component<JingBi>();
  }
  // Drops of a kind that the controller does not list: the ones a fish made itself.
  std::vector<JingBi*> unlistedDrops(JingBiType type) {
    std::vector<JingBi*> out;
    for (JingBi* j : engine.find_objects_of_type<JingBi>(true)) {
      bool listed = false;
      for (auto& ref : gm().jingbiList) listed = listed || ref.get() == &j->game_object();
      if (!listed && j->theType == type && !j->game_object().destroying()) out.push_back(j);
    }
    return out;
  }
  int listedDrops(JingBiType type) {
    int n = 0;
    for (auto& ref : gm().jingbiList)
      if (JingBi* j = ref ? ref->get_component<JingBi>() : nullptr; j && j->theType == type) ++n;
    return n;
  }
  // Runs whole ticks of a fish started one frame ago, stopping half a second past the last.
  void ticks(int n) { seconds(n); }
  static float y(const platform::Component& c) { return c.transform().position().y; }
  static float x(const platform::Component& c) { return c.transform().position().x; }
  static float alpha(const JLFish& f) { return f.spriteRenderer()->alpha(); }
  static std::string state(const platform::Animator* a) { return a ? a->current_state_name() : ""; }
};

}  // namespace leveltest
