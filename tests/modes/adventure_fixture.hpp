#pragma once
// A real adventure level scene, with the shop bar's reveals recorded as short names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scene_catalogue.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/global.hpp"
#include "modes/adventure/alien_wave_hook.hpp"
#include "modes/adventure/risk_lv.hpp"
#include "modes/adventure/shop_bar_reveals.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/memory_pref_store.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "platform/time.hpp"

namespace adventuretest {

inline constexpr double kFrame = 1.0 / 60.0;

inline std::string ShortName(const ShopReveal& r) {
  switch (r.op) {
    case ShopRevealOp::Fish: return "fish";
    case ShopRevealOp::Mother: return "mother";
    case ShopRevealOp::Food: return "food";
    case ShopRevealOp::Count: return "count";
    case ShopRevealOp::Egg: return "egg" + std::to_string(r.price);
    case ShopRevealOp::Weapon: return "weapon" + std::to_string(r.price);
    case ShopRevealOp::XiaoSRY: return "XiaoSRY";
    case ShopRevealOp::BigSRY: return "BigSRY";
    case ShopRevealOp::Potion: return "potion";
    case ShopRevealOp::FourLegged: return "four-legged";
    case ShopRevealOp::TwoTongs: return "two-tongs";
    case ShopRevealOp::BigHead: return "big-head";
    case ShopRevealOp::RandomPet: return "random" + std::to_string(r.price);
  }
  return "?";
}

class AdventureLevel : public ::testing::Test {
 protected:
  platform::Engine engine;
  std::vector<std::string> reveals;

  void SetUp() override {
    Global::isGamePaused = false;
    platform::Random::seed(7);
    engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
    content::register_scenes();
    ShopBarReveals::observer = [this](const ShopReveal& r) { reveals.push_back(ShortName(r)); };
  }
  void TearDown() override {
    ShopBarReveals::observer = nullptr;
    AlienWaveHook::isAnimalBZiScareAwayTheAlien = nullptr;
    AlienWaveHook::animalBZiSneezeToShakeScreen = nullptr;
    Global::isGamePaused = false;
    platform::Time::set_time_scale(1);
  }

  void load(int level) {
    ASSERT_TRUE(engine.load_scene_now("RiskLV" + std::to_string(level)));
    frames(1);  // the controller starts
  }
  void bonusRun() {
    RiskPlayingLevelDataObject r;
    r.isBeKeAwardMode = true;
    DataManager::KeepRiskPlayingLevelDataObject(r);
  }
  RiskLV& lv() { return *engine.find("GameManager")->get_component<RiskLV>(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  std::string taken() {
    std::string out;
    for (auto& r : reveals) out += (out.empty() ? "" : ",") + r;
    reveals.clear();
    return out;
  }
  void grow(ZJFishType to) {
    lv().OnZJFishGrowUpEvent(to, {0, 0}, Direction::Left, 0, 0, {0, 0}, 50, 0, false, nullptr);
  }
};

}  // namespace adventuretest
