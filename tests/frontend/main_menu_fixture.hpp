#pragma once
// The real "MainScene" on an in-memory store, pressed through the real input path. A route is
// the scene the menu asked for: loaded when it has a builder, else named in the engine's error.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scene_catalogue.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "frontend/account_info_item.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/headless/script.hpp"
#include "platform/input/input_event.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/ui/text.hpp"
#include "platform/core/time.hpp"

namespace menutest {

class MainMenu : public ::testing::Test {
 protected:
  platform::Engine engine;
  std::vector<std::string> missingScenes;

  void SetUp() override {
    platform::Random::seed(11);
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
    platform::Log::set_enabled(true);
    platform::Time::set_time_scale(1);
  }

  // A profile of that name made straight in the store, chosen as the current one.
  std::string makeProfile(const std::string& name, const std::string& suffix) {
    const std::string profile = name + "£∞•" + suffix;
    std::string list = DataManager::ObtainAccounts();
    DataManager::KeepAccounts(list.empty() ? profile : list + "∞™∞" + profile);
    DataManager::KeepCurrentAccount(profile);
    return profile;
  }

  void openMenu() {
    ASSERT_TRUE(engine.load_scene_now("MainScene"));
    frames(2);  // the menu starts
  }
  void frames(int n, const std::vector<platform::InputEvent>& first = {}) {
    for (int i = 0; i < n; ++i) engine.step(1.0 / 60, i == 0 ? first : std::vector<platform::InputEvent>{});
  }
  platform::InputEvent pointer(platform::InputEvent::Type t, platform::Vec2 p) {
    platform::InputEvent e;
    e.type = t;
    e.position = p;
    return e;
  }
  // Press and release at the object's place on screen, as a finger would.
  void click(const std::string& path) {
    platform::GameObject* go = engine.find(path);
    ASSERT_NE(go, nullptr) << path;
    ASSERT_TRUE(go->active_in_hierarchy()) << path;
    platform::Vec2 p;
    platform::screen_point_of(engine, *go, p);
    frames(1, {pointer(platform::InputEvent::Type::PointerDown, p)});
    frames(1, {pointer(platform::InputEvent::Type::PointerUp, p)});
    frames(1);  // a load requested by the press takes place at the end of this frame
  }
  void type(const std::string& text) {
    platform::InputEvent e;
    e.type = platform::InputEvent::Type::Text;
    e.text = text;
    frames(1, {e});
  }
  void typeName(const std::string& name) {
    click("Canvas/DialogCanvas/NewAccountName/bg/InputField");
    if (!name.empty()) type(name);
    click("Canvas/DialogCanvas/NewAccountName/bg/BtnOK");
  }
  // The scene the last press routed to; empty when the menu stayed on its own.
  std::string routed() const {
    if (engine.scene_name() != "MainScene") return engine.scene_name();
    return missingScenes.empty() ? std::string{} : platform::SceneManager::normalize(missingScenes.back());
  }
  bool shown(const std::string& path) const {
    const platform::GameObject* go = engine.find(path);
    return go && go->active_in_hierarchy();
  }
  std::string text(const std::string& path) const {
    const platform::GameObject* go = engine.find(path);
    const auto* t = go ? go->get_component<platform::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  std::vector<AccountInfoItem*> rows() const {
    std::vector<AccountInfoItem*> out;
    const platform::GameObject* content = engine.find("Canvas/DialogCanvas/AccountListPanel/BG/Scroll View/Content");
    if (!content) return out;
    for (platform::Transform* child : content->transform().children())
      if (!child->game_object().destroying())
        if (auto* item = child->game_object().get_component<AccountInfoItem>()) out.push_back(item);
    return out;
  }
  bool menuMusicPlaying() {
    platform::AudioSource* s = AudioManager::musicDict[MusicType::MainMenuBg].get();
    return s && s->is_playing();
  }
  int prefInt(const char* key, int def = -1) { return engine.prefs().get_int(key, def); }
};

}  // namespace menutest
