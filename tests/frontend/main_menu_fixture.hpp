#pragma once
// The real "MainScene" on an in-memory store, pressed through the real input path. A route is
// the scene the menu asked for: loaded when it has a builder, else named in the engine's error.
#include <string>
#include <vector>

#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "frontend/account_info_item.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/random.hpp"
#include "support/scene_test.hpp"

namespace menutest {

class MainMenu : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    platform::Random::seed(11);
    SceneTest::SetUp();
  }

  // A profile of that name made straight in the store, chosen as the current one.
  std::string makeProfile(const std::string& name, const std::string& suffix) {
    const std::string profile = name + "£∞•" + suffix;
    std::string list = DataManager::ObtainAccounts();
    DataManager::KeepAccounts(list.empty() ? profile : list + "∞™∞" + profile);
    DataManager::KeepCurrentAccount(profile);
    return profile;
  }

  void openMenu() { open("MainScene"); }  // the menu starts
  void typeName(const std::string& name) {
    click("Canvas/DialogCanvas/NewAccountName/bg/InputField");
    if (!name.empty()) type(name);
    click("Canvas/DialogCanvas/NewAccountName/bg/BtnOK");
  }
  // The scene the last press routed to; empty when the menu stayed on its own.
  std::string routed() const { return routedFrom("MainScene"); }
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
