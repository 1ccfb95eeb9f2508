// Every label of every scene the game can build fits its rectangle, read from the headless dump
// as a script would: the wrapped lines and whether they fit, on a wide and on a narrow screen.
// Scenes are taken from the registered builders, so a scene added later is checked too; the
// texts a level writes only while it runs (dialogs, the game-over message) are brought up by the
// level's own calls.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "built_scene.hpp"
#include "content/scene_catalogue.hpp"
#include "foundation/global.hpp"
#include "level/game_manager.hpp"
#include "modes/levels/risk_level_def.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/headless/dump.hpp"
#include "platform/services/ad_types.hpp"

namespace {

using contenttest::Built;
using contenttest::Screen;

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

// The banner ad of a level sits at (120, 0) from the screen's top-left corner; whatever the top
// bar shows (a label only once it has text) must stay out from under it. One level screen of
// each mode: they share one builder, and differ in what their bar holds.
TEST_P(TextFit, NoTopBarControlSitsUnderTheBannersPlace) {
  const Screen screen = GetParam();
  const float left = static_cast<float>(Global::AdmobBannerTopXOffset);
  const float right = left + platform::standard_banner_size.x;
  const float top = static_cast<float>(screen.height), bottom = top - platform::standard_banner_size.y;
  std::string report;
  for (const char* scene : {"RiskLV1", "BossLevel", "SJianModeLevel1", "TZhanMDLevel1", "XNiScene"}) {
    Built b(scene, screen);
    ASSERT_TRUE(b.ok) << scene;
    nlohmann::json dump = nlohmann::json::parse(platform::dump_json(b.engine));
    int controls = 0;
    for (const auto& o : dump["objects"]) {
      const std::string path = o["path"];
      const std::string parent = path.substr(0, path.rfind('/'));
      if (parent != "Canvas/GUI" && parent != "Canvas/GUI/TopRightUILayout") continue;
      if (path == "Canvas/GUI/TopBar" || !o["active"].get<bool>() || !o.contains("rect")) continue;
      const auto& c = o["components"];
      const bool text = std::find(c.begin(), c.end(), "Text") != c.end();
      if (!text && std::find(c.begin(), c.end(), "Image") == c.end()) continue;
      if (text && o["fields"]["text"].get<std::string>().empty()) continue;
      const auto& r = o["rect"];
      const float x0 = r["x"], y0 = r["y"], x1 = x0 + r["width"].get<float>(), y1 = y0 + r["height"].get<float>();
      ++controls;
      if (x0 < right && x1 > left && y0 < top && y1 > bottom) report += where(scene, screen) + " " + path + "\n";
    }
    // The pause button and the shells at least: the paths the check reads still lead somewhere.
    EXPECT_GE(controls, 2) << where(scene, screen);
  }
  EXPECT_TRUE(report.empty()) << "under the banner:\n" << report;
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFit, ::testing::Values(Screen{1280, 720}, Screen{640, 480}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
