#pragma once
// The game's real scenes on an in-memory store, entered with prepared records and left through
// their own buttons. A route is the scene a press asked for: loaded when it has a builder, else
// named in the engine's error line.
#include <string>

#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "platform/core/random.hpp"
#include "support/scene_test.hpp"

namespace flowtest {

class SceneFlow : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    platform::Random::seed(5);
    SceneTest::SetUp();
  }

  // Press and release on the object where it is drawn, as a finger would; false when it is not
  // on screen.
  bool click(const std::string& path) {
    platform::GameObject* go = engine.find(path);
    if (!go || !go->active_in_hierarchy()) return false;
    tapDrawn(*go);
    return true;
  }
  // The scene the last press went to: the loaded one, or the one that has no builder yet.
  std::string routed(const std::string& stayingIn) const { return routedFrom(stayingIn); }
  // The label's text as read, without its markup.
  std::string text(const std::string& path) const {
    const auto* t = component<platform::Text>(path);
    return t ? t->plain_text() : "<none>";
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
