#pragma once
// A real level scene with the catalogue's pets, driven frame by frame.
#include <gtest/gtest.h>

#include <memory>

#include "content/scene_catalogue.hpp"
#include "foundation/global.hpp"
#include "level/game_manager.hpp"
#include "pets/jl_animal.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "platform/core/random.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/input/input_event.hpp"
#include "tank/aliens/alien_long_bone.hpp"
#include "tank/aliens/jl_alien.hpp"
#include "tank/pickups/jing_bi.hpp"

namespace pettest {

class PetScene : public ::testing::Test {
 protected:
  platform::Engine engine;

  void SetUp() override {
    Global::isGamePaused = false;
    platform::Random::seed(11);
    engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
    content::register_scenes();
    ASSERT_TRUE(engine.load_scene_now("RiskLV1"));
    frames(1);
    // No waves, tips or losing: each test brings its own aliens and coins.
    gm().isLevelFail = true;
  }
  void TearDown() override { Global::isGamePaused = false; }

  GameManager& gm() { return *engine.find("GameManager")->get_component<GameManager>(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(1.0 / 60);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

  template <class T>
  T& pet(AnimailType type) {
    platform::GameObject* go = gm().DisplayAnimal(type, false);
    EXPECT_NE(go, nullptr);
    return *go->get_component<T>();
  }
  platform::GameObject* alien() {
    gm().ShowBlueAlien({0, 0});
    return gm().alienList.back().get();
  }
  // An alien of a kind at a point; the long-bone alien is held apart from the list.
  platform::GameObject* alien(AlienType type, platform::Vec2 at) {
    switch (type) {
      case AlienType::Yellow: gm().ShowYellowAlien(at); break;
      case AlienType::Pangzi: gm().ShowPangZiAlien(at); break;
      case AlienType::MissleCar: gm().ShowMissleCar(at); break;
      case AlienType::EgihtClawFish: gm().ShowEgihtClawFish(at); break;
      case AlienType::StoneMan: gm().ShowStoneMan(at); break;
      case AlienType::SmallBlue: gm().ShowSmallBlueAlien(at); break;
      case AlienType::LongBoneRoundHead: gm().ShowLongBoneAlien(at); return gm().alienLongBone.get();
      default: gm().ShowBlueAlien(at); break;
    }
    return gm().alienList.back().get();
  }
  // An alien's health, the long-bone alien's shared one for the chain.
  static int health(platform::GameObject* go) {
    if (auto* chain = go->get_component<AlienLongBone>()) return chain->alienALBHealthValue;
    return go->get_component<JLAlien>()->alienHealthValue;
  }
  static platform::Vec2 at(const platform::GameObject& go) { return platform::Vec2(go.transform().position()); }

  // Taps through the level's own input, which the controller reads once the level plays.
  void play() { gm().isLevelFail = false; }
  void tapWorld(platform::Vec2 world) {
    const platform::Vec2 s = platform::Camera::main()->world_to_screen_point({world.x, world.y, 0});
    for (auto type : {platform::InputEvent::Type::PointerDown, platform::InputEvent::Type::PointerUp}) {
      platform::InputEvent e;
      e.type = type;
      e.position = s;
      engine.step(1.0 / 60, {e});
    }
  }
  int coins(JingBiType type) {
    int n = 0;
    for (auto& ref : gm().jingbiList)
      if (JingBi* j = ref ? ref->get_component<JingBi>() : nullptr; j && j->theType == type) ++n;
    return n;
  }
};

}  // namespace pettest
