// Every label of every scene the game can build fits its rectangle, read from the headless dump
// as a script would: the wrapped lines and whether they fit, on a wide and on a narrow screen.
// Scenes are taken from the registered builders, so a scene added later is checked too.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "content/scene_catalogue.hpp"
#include "foundation/global.hpp"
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

TEST(TextFit, EveryLabelOfEveryBuiltSceneFitsItsRectangle) {
  std::string report;
  std::vector<std::string> names;
  {
    platform::Engine engine;
    content::register_scenes();
    names = platform::SceneManager::builder_names();
  }
  for (Screen screen : {Screen{1280, 720}, Screen{640, 480}}) {
    for (const std::string& name : names) {
      Global::isGamePaused = false;
      platform::Engine engine;
      engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
      engine.screen().resize(screen.width, screen.height);
      content::register_scenes();
      ASSERT_TRUE(engine.load_scene_now(name)) << name;
      for (int i = 0; i < 3; ++i) engine.step(1.0 / 60, {});  // the scene's start-up writes its labels
      report += misfits(engine, name + "@" + std::to_string(screen.width) + "x" + std::to_string(screen.height));
    }
  }
  EXPECT_TRUE(report.empty()) << report;
  Global::isGamePaused = false;
}

}  // namespace
