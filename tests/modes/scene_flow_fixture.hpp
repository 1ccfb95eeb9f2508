#pragma once
// The game's real scenes on an in-memory store, entered with prepared records and left through
// their own buttons. A route is the scene a press asked for: loaded when it has a builder, else
// named in the engine's error line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scene_catalogue.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/global.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/time.hpp"
#include "platform/headless/script.hpp"
#include "platform/input/input_event.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "platform/ui/text.hpp"

namespace flowtest {

inline constexpr double kFrame = 1.0 / 60.0;

class SceneFlow : public ::testing::Test {
 protected:
  platform::Engine engine;
  std::vector<std::string> missingScenes;

  void SetUp() override {
    Global::isGamePaused = false;
    platform::Random::seed(5);
    engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
    content::register_scenes();
    platform::Log::set_sink([this](std::string_view level, std::string_view line) {
      const std::string_view head = "scene \"";
      if (level == "error" && line.substr(0, head.size()) == head) {
        std::string_view rest = line.substr(head.size());
        missingScenes.emplace_back(rest.substr(0, rest.find('"')));
      }
    });
  }
  void TearDown() override {
    platform::Log::set_sink({});
    platform::Time::set_time_scale(1);
    Global::isGamePaused = false;
  }

  void open(const std::string& scene) {
    ASSERT_TRUE(engine.load_scene_now(scene)) << scene;
    frames(2);  // the scene starts
  }
  void frames(int n, const std::vector<platform::InputEvent>& first = {}) {
    for (int i = 0; i < n; ++i) engine.step(kFrame, i == 0 ? first : std::vector<platform::InputEvent>{});
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  static platform::InputEvent pointer(platform::InputEvent::Type t, platform::Vec2 p) {
    platform::InputEvent e;
    e.type = t;
    e.position = p;
    return e;
  }
  // Press and release on the object where it is drawn, as a finger would; false when it is not
  // on screen.
  bool click(const std::string& path) {
    platform::GameObject* go = engine.find(path);
    if (!go || !go->active_in_hierarchy()) return false;
    platform::Vec2 p;
    platform::screen_point_of(engine, *go, p);
    frames(1, {pointer(platform::InputEvent::Type::PointerDown, p)});
    frames(1, {pointer(platform::InputEvent::Type::PointerUp, p)});
    frames(1);  // a load asked for by the press happens at the end of this frame
    return true;
  }
  // The scene the last press went to: the loaded one, or the one that has no builder yet.
  std::string routed(const std::string& stayingIn) const {
    if (engine.scene_name() != stayingIn) return engine.scene_name();
    return missingScenes.empty() ? std::string{} : platform::SceneManager::normalize(missingScenes.back());
  }
  bool shown(const std::string& path) const {
    const platform::GameObject* go = engine.find(path);
    return go && go->active_in_hierarchy();
  }
  std::string text(const std::string& path) const {
    const platform::GameObject* go = engine.find(path);
    const auto* t = go ? go->get_component<platform::Text>() : nullptr;
    return t ? t->plain_text() : "<none>";
  }
  template <class T>
  T* component(const std::string& path) {
    platform::GameObject* go = engine.find(path);
    return go ? go->get_component<T>() : nullptr;
  }

  static RiskPlayingLevelDataObject riskRecord(LevelType level, PlayingSceneType at, AnimailType pet = AnimailType::WoLiu,
                                               bool bonusRun = false) {
    RiskPlayingLevelDataObject r;
    r.riskLevelType = level;
    r.playingSceneType = at;
    r.theFuHuaAnimalType = pet;
    r.isBeKeAwardMode = bonusRun;
    return r;
  }
  // A record due to hatch `pet` after a first-run level, entered from the adventure.
  void dueToHatch(AnimailType pet, LevelType next, const std::string& hatchedBefore) {
    DataManager::KeepHasFuHuaAnimalsList(hatchedBefore);
    DataManager::KeepRiskPlayingLevelDataObject(riskRecord(next, PlayingSceneType::FuHuaAnimal, pet));
    DataManager::KeepEnterAnimalXuanZeSceneGameMode(GameMode::Risk);
  }
};

}  // namespace flowtest
