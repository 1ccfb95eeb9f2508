#pragma once
// A level scene with the real catalogue whose starting fish have left and whose per-frame work
// stays out of the way: the tests of the tank's lists, pools and queries place their own.
#include "level_scene_fixture.hpp"
#include "platform/core/game_object.hpp"
#include "tank/fish/zj_fish.hpp"

namespace leveltest {

class TankScene : public LevelScene {
 protected:
  void SetUp() override {
    LevelScene::SetUp();
    load();
    // The starting fish leave the tank, so each test places its own.
    for (auto& ref : gm().zjFishList) engine.destroy(ref.get());
    gm().zjFishList.clear();
    // A tank without fish loses the level, and the game-over panel stops the clock; these tests
    // place their own fish and tap nothing, so the level's per-frame work stays out of the way.
    gm().isLevelFail = true;
  }
  static ZJFish& fish(platform::GameObject* go) { return *go->get_component<ZJFish>(); }
  platform::GameObject* littleFish(platform::Vec2 at) {
    return gm().CreateZJFish(ZJFishType::Little, at, Direction::Left, false, false, 0, 0, {}, 0, 0, false, nullptr);
  }
};

}  // namespace leveltest
