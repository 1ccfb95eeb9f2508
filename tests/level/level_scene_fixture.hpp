#pragma once
// A real level scene, built by the game's own builder, driven frame by frame with screen taps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scene_catalogue.hpp"
#include "foundation/global.hpp"
#include "level/game_manager.hpp"
#include "level/left_v_menu_bar.hpp"
#include "level/total_money.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/input/input_event.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "platform/core/random.hpp"
#include "platform/headless/script.hpp"
#include "tank/pickups/shi_wu.hpp"

namespace leveltest {

inline constexpr double kFrame = 1.0 / 60.0;

class LevelScene : public ::testing::Test {
 protected:
  platform::Engine engine;

  void SetUp() override {
    Global::isGamePaused = false;
    platform::Random::seed(7);
    engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
    content::register_scenes();
  }
  void TearDown() override { Global::isGamePaused = false; }

  void load(const std::string& scene = "RiskLV1") {
    ASSERT_TRUE(engine.load_scene_now(scene));
    frames(1);  // the controller starts
  }
  // The adventure's first run has tips of its own: welcome prompts queued at start, a starving
  // tip on level 1, level 2's first-wave dialog that stops the clock. Tests of the strip and the
  // tick play on as the second run does, which has none of them.
  void skip_first_run_tips() {
    gm().bottomPrompts.clear();
    if (gm().riskPlayingLevelDataObject) gm().riskPlayingLevelDataObject->isBeKeAwardMode = true;
  }
  GameManager& gm() { return *engine.find("GameManager")->get_component<GameManager>(); }
  TotalMoney& money() {
    return *engine.find("Canvas/GUI/TopRightUILayout/MoneyBg/TotalMoney")->get_component<TotalMoney>();
  }
  LeftVMenuBar& bar() { return *engine.find("Canvas/GUI/LeftVMenuBar")->get_component<LeftVMenuBar>(); }

  void frames(int n, std::vector<platform::InputEvent> first = {}) {
    for (int i = 0; i < n; ++i) engine.step(kFrame, i == 0 ? first : std::vector<platform::InputEvent>{});
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  static platform::InputEvent ev(platform::InputEvent::Type type, platform::Vec2 at) {
    platform::InputEvent e;
    e.type = type;
    e.position = at;
    return e;
  }
  void press(platform::Vec2 screen) { frames(1, {ev(platform::InputEvent::Type::PointerDown, screen)}); }
  void release(platform::Vec2 screen) { frames(1, {ev(platform::InputEvent::Type::PointerUp, screen)}); }
  void tap(platform::Vec2 screen) {
    press(screen);
    release(screen);
  }
  platform::Vec2 screen_of(platform::Vec2 world) {
    return platform::Camera::main()->world_to_screen_point({world.x, world.y, 0});
  }
  // A press and release on the object at that path, as a finger would.
  void tap_object(const std::string& path) {
    platform::GameObject* go = engine.find(path);
    ASSERT_NE(go, nullptr) << path;
    platform::Vec2 p;
    ASSERT_TRUE(platform::screen_point_of(engine, *go, p)) << path;
    tap(p);
  }

  // Pellets in the food list that are in the tank now.
  int active_pellets() {
    int n = 0;
    for (auto& ref : gm().shiwuList)
      if (ref && ref->active_in_hierarchy()) ++n;
    return n;
  }
  ShiWu* pellet(std::size_t i) {
    if (i >= gm().shiwuList.size() || !gm().shiwuList[i]) return nullptr;
    return gm().shiwuList[i]->get_component<ShiWu>();
  }
};

}  // namespace leveltest
