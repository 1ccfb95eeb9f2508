#pragma once
// A level scene whose catalogue also holds templates for the kinds whose classes are not made
// yet (weapon hits, special fish):
// each carries the stand-in component the controller reads.
#include <string>
#include <vector>

#include "foundation/asset_manager.hpp"
#include "level/tank_stand_in.hpp"
#include "level_scene_fixture.hpp"
#include "platform/core/game_object.hpp"
#include "tank/fish/jl_fish.hpp"
#include "tank/fish/zj_fish.hpp"

namespace leveltest {

class StandInScene : public LevelScene {
 protected:
  static platform::GameTemplate standIn(std::string name, bool fish = false) {
    return {std::move(name), [fish](platform::GameObject& root) {
              root.add_component<TankStandIn>();
              if (fish) root.add_component<JLFish>();
            }};
  }
  static void fill(std::vector<platform::GameTemplate>& list, std::size_t n, const std::string& prefix) {
    list.resize(n);
    for (std::size_t i = 0; i < n; ++i) list[i] = standIn(prefix + std::to_string(i));
  }
  void SetUp() override {
    LevelScene::SetUp();
    load();
    AssetManager& am = AssetManager::GetAssetManager();
    fill(am.weaponHitTemplates, 6, "Hit");
    fill(am.xniTemplates, 9, "XNi");
    // The starting fish leave the tank, so each test places its own.
    for (auto& ref : gm().zjFishList) engine.destroy(ref.get());
    gm().zjFishList.clear();
    // A tank without fish loses the level, and the game-over panel stops the clock; these tests
    // place their own fish and tap nothing, so the level's per-frame work stays out of the way.
    gm().isLevelFail = true;
  }
  static TankStandIn& of(platform::GameObject* go) { return *go->get_component<TankStandIn>(); }
  static ZJFish& fish(platform::GameObject* go) { return *go->get_component<ZJFish>(); }
  platform::GameObject* littleFish(platform::Vec2 at) {
    return gm().CreateZJFish(ZJFishType::Little, at, Direction::Left, false, false, 0, 0, {}, 0, 0, false, nullptr);
  }
};

}  // namespace leveltest
