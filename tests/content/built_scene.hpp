#pragma once
// A scene built by the game's own builder on a fresh store at a screen size, its start-up run.
#include <memory>
#include <string>

#include "content/scene_catalogue.hpp"
#include "foundation/global.hpp"
#include "level/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/storage/memory_pref_store.hpp"

namespace contenttest {

struct Screen {
  int width, height;
};

struct Built {
  platform::Engine engine;
  Built(const std::string& scene, Screen screen) {
    Global::isGamePaused = false;
    engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
    engine.screen().resize(screen.width, screen.height);
    content::register_scenes();
    ok = engine.load_scene_now(scene);
    frames(3);  // the scene's start-up writes its labels
  }
  ~Built() { Global::isGamePaused = false; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(1.0 / 60, {});
  }
  GameManager& gm() { return *engine.find("GameManager")->get_component<GameManager>(); }
  bool ok = false;
};

}  // namespace contenttest
