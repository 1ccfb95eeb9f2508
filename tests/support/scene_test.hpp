#pragma once
// The game's real scenes on an in-memory store, stepped a frame at a time and pressed through the
// real input path. Scenes a press asks for that have no builder are caught from the engine's
// error line, so a test can tell where a button leads before that scene exists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/scene_catalogue.hpp"
#include "foundation/global.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/time.hpp"
#include "platform/headless/script.hpp"
#include "platform/input/input_event.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "platform/ui/text.hpp"

namespace scenetest {

inline constexpr double kFrame = 1.0 / 60.0;

// A fixture seeds platform::Random before calling SetUp: each suite keeps its own seed.
class SceneTest : public ::testing::Test {
 protected:
  platform::Engine engine;
  std::shared_ptr<platform::MemoryPrefStore> prefStore = std::make_shared<platform::MemoryPrefStore>();
  // Scenes asked for that the engine could not build, in the order asked.
  std::vector<std::string> missingScenes;

  void SetUp() override {
    Global::isGamePaused = false;
    engine.set_prefs(prefStore);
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
    platform::Log::set_enabled(true);
    platform::Time::set_time_scale(1);
    Global::isGamePaused = false;
  }

  void open(const std::string& scene, int startFrames = 2) {
    ASSERT_TRUE(engine.load_scene_now(scene)) << scene;
    frames(startFrames);  // the scene starts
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
  void press(platform::Vec2 screen) { frames(1, {pointer(platform::InputEvent::Type::PointerDown, screen)}); }
  void release(platform::Vec2 screen) { frames(1, {pointer(platform::InputEvent::Type::PointerUp, screen)}); }
  void tap(platform::Vec2 screen) {
    press(screen);
    release(screen);
  }
  // Press and release where the object is drawn, as a finger would; a load asked for by the
  // press has happened when this returns.
  void tapDrawn(const platform::GameObject& go) {
    platform::Vec2 p;
    platform::screen_point_of(engine, go, p);
    tap(p);
    frames(1);  // a load asked for by the press happens at the end of this frame
  }
  void click(const std::string& path) {
    platform::GameObject* go = engine.find(path);
    ASSERT_NE(go, nullptr) << path;
    ASSERT_TRUE(go->active_in_hierarchy()) << path;
    tapDrawn(*go);
  }
  void type(const std::string& text) {
    platform::InputEvent e;
    e.type = platform::InputEvent::Type::Text;
    e.text = text;
    frames(1, {e});
  }

  // The scene the last press went to: the loaded one when it left `stayingIn`, else the one the
  // engine could not build, else empty.
  std::string routedFrom(const std::string& stayingIn) const {
    if (engine.scene_name() != stayingIn) return engine.scene_name();
    return missingScenes.empty() ? std::string{} : platform::SceneManager::normalize(missingScenes.back());
  }
  bool shown(const std::string& path) const {
    const platform::GameObject* go = engine.find(path);
    return go && go->active_in_hierarchy();
  }
  template <class T>
  T* component(const std::string& path) const {
    const platform::GameObject* go = engine.find(path);
    return go ? go->get_component<T>() : nullptr;
  }
  // The label's text as set, markup and all.
  std::string text(const std::string& path) const {
    const auto* t = component<platform::Text>(path);
    return t ? t->text() : "<none>";
  }
};

}  // namespace scenetest
