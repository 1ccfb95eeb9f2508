#pragma once
// A level scene on the real catalogue, emptied of its starting fish so that each test places its
// own, with short ways to a placed pet's and fish's class.
#include <string>
#include <vector>

#include "level_scene_fixture.hpp"
#include "pets/jl_animal.hpp"
#include "platform/core/game_object.hpp"
#include "tank/fish/jl_fish.hpp"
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
  static JLAnimal& pet(platform::GameObject* go) { return *JLAnimal::Of(go); }
  static ZJFish& fish(platform::GameObject* go) { return *go->get_component<ZJFish>(); }
  platform::GameObject* littleFish(platform::Vec2 at) {
    return gm().CreateZJFish(ZJFishType::Little, at, Direction::Left, false, false, 0, 0, {}, 0, 0, false, nullptr);
  }
};

}  // namespace leveltest
