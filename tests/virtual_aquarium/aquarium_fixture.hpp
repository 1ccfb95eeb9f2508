#pragma once
// The real virtual aquarium scenes on an in-memory store, pressed through the real input path,
// with the local date set by the test. A route is the scene a press asked for: loaded when it
// has a builder, else named in the engine's error line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/scene_catalogue.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/global.hpp"
#include "foundation/records/game_manager_data_object.hpp"
#include "foundation/records/xni_purchased_fish_data.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/time.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/headless/script.hpp"
#include "platform/input/input_event.hpp"
#include "platform/services/local_date.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "platform/storage/record.hpp"
#include "platform/ui/text.hpp"
#include "virtual_aquarium/xni_game_level.hpp"

namespace xnitest {

inline constexpr double kFrame = 1.0 / 60.0;

class Aquarium : public ::testing::Test {
 protected:
  platform::Engine engine;
  std::shared_ptr<platform::MemoryPrefStore> store = std::make_shared<platform::MemoryPrefStore>();
  std::vector<std::string> missingScenes;

  void SetUp() override {
    Global::isGamePaused = false;
    platform::Random::seed(5);
    platform::LocalDate::set(platform::CalendarDay{6, 1});
    engine.set_prefs(store);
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
    platform::LocalDate::set(std::nullopt);
    platform::Random::clear_queue();
    Global::isGamePaused = false;
  }

  void load(const std::string& scene = "XNiScene") {
    ASSERT_TRUE(engine.load_scene_now(scene));
    frames(1);  // the controller starts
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
  platform::Vec2 screen_of(platform::Vec2 world) {
    return platform::Camera::main()->world_to_screen_point({world.x, world.y, 0});
  }
  // Press and release on the object's place on screen, as a finger would; a load asked for by
  // the press has happened when this returns.
  void click(const std::string& path) {
    platform::GameObject* go = engine.find(path);
    ASSERT_NE(go, nullptr) << path;
    ASSERT_TRUE(go->active_in_hierarchy()) << path;
    platform::Vec2 p;
    platform::screen_point_of(engine, *go, p);
    tap(p);
    frames(1);
  }
  void type(const std::string& text) {
    platform::InputEvent e;
    e.type = platform::InputEvent::Type::Text;
    e.text = text;
    frames(1, {e});
  }
  // The scene the last press routed to: the loaded one, or the one the engine could not build.
  std::string routed() const {
    if (!missingScenes.empty()) return platform::SceneManager::normalize(missingScenes.back());
    return engine.scene_name();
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

  XNiGameLevel& level() { return *engine.find("GameManager")->get_component<XNiGameLevel>(); }

  // --- the store, as the other aquarium scenes leave it
  static XNiPurchasedFishData Bought(XNiFishType type, const std::string& name,
                                     RequiredShiWuType food = RequiredShiWuType::NormalFishShiWu) {
    XNiPurchasedFishData d = XNiPurchasedFishData::Create();
    d.fishType = type;
    d.name = name;
    d.swType = food;
    return d;
  }
  void putBought(const std::vector<XNiPurchasedFishData>& fish) {
    std::string text;
    for (const auto& f : fish) text += (text.empty() ? "" : "|") + f.GetSavedDataString();
    DataManager::KeepPurchasedXNiFishData(text);
  }
  void setUpgradeStep(UpdatePositionWPType step) {
    XNiFishEmporiumData d = DataManager::ObtainXNiFishEmporiumData();
    d.updatePosWPType = step;
    DataManager::KeepXNiFishEmporiumData(d);
  }
  GameManagerDataObject tank() const {
    GameManagerDataObject d;
    platform::read_record(DataManager::ObtainGameManagerData(GameMode::XNi), d);
    return d;
  }
};

}  // namespace xnitest
