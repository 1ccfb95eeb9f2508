// Every label of every scene the game can build fits its rectangle, read from the headless dump
// as a script would: the wrapped lines and whether they fit, on a wide and on a narrow screen.
// Scenes are taken from the registered builders, so a scene added later is checked too; the
// texts a level writes only while it runs (dialogs, the game-over message) are brought up by the
// level's own calls.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/scene_catalogue.hpp"
#include "foundation/global.hpp"
#include "level/game_manager.hpp"
#include "modes/levels/risk_level_def.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/headless/dump.hpp"
#include "platform/storage/memory_pref_store.hpp"

namespace {

struct Screen {
  int width, height;
};

// Labels whose lines do not fit, one line of the report each.
std::string misfits(platform::Engine& engine, const std::string& where) {
  nlohmann::json dump = nlohmann::json::parse(platform::dump_json(engine));
  std::string out;
  for (const auto& o : dump["objects"]) {
    if (!o.contains("fields") || !o["fields"].contains("fits")) continue;
    if (o["fields"]["fits"].get<bool>()) continue;
    out += where + " " + o["path"].get<std::string>() + ": " + o["fields"]["lines"].dump() + "\n";
  }
  return out;
}

// A scene built on a fresh store at a screen size, its start-up run.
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

std::string where(const std::string& name, Screen s) {
  return name + "@" + std::to_string(s.width) + "x" + std::to_string(s.height);
}

class TextFit : public ::testing::TestWithParam<Screen> {};

TEST_P(TextFit, EveryLabelOfEveryBuiltSceneFitsItsRectangle) {
  std::vector<std::string> names;
  {
    platform::Engine engine;
    content::register_scenes();
    names = platform::SceneManager::builder_names();
  }
  ASSERT_FALSE(names.empty());
  std::string report;
  for (const std::string& name : names) {
    Built b(name, GetParam());
    ASSERT_TRUE(b.ok) << name;
    report += misfits(b.engine, where(name, GetParam()));
  }
  EXPECT_TRUE(report.empty()) << report;
}

TEST_P(TextFit, TheTextsALevelWritesWhileItRunsFitToo) {
  struct Case {
    std::string scene;
    std::function<void(GameManager&)> bring_up;
  };
  std::vector<Case> cases{
      {"RiskLV1", [](GameManager& gm) { gm.DisplayGameOverPanel(); }},
      {"BossLevel", [](GameManager& gm) { gm.DisplayGameOverPanel(); }},
      {"RiskLV3", [](GameManager& gm) { gm.OnPausePanelRestartButtonClick(); }},
      {"SJianModeLevel1", [](GameManager& gm) { gm.OnPausePanelNewGameButtonClick(); }},
  };
  // Every level's first-wave dialog, brought up by the wave that shows it.
  for (int n = 1; n <= 20; ++n)
    if (const RiskLevelDef* def = RiskLevelDef::ForLevel(n); def && def->HasFirstWaveDialog())
      cases.push_back({"RiskLV" + std::to_string(n), [](GameManager& gm) { gm.ShowAlien(false); }});
  std::string report;
  for (const Case& c : cases) {
    Built b(c.scene, GetParam());
    ASSERT_TRUE(b.ok) << c.scene;
    c.bring_up(b.gm());
    b.frames(3);
    report += misfits(b.engine, where(c.scene, GetParam()));
  }
  EXPECT_TRUE(report.empty()) << report;
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFit, ::testing::Values(Screen{1280, 720}, Screen{640, 480}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
