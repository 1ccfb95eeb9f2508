#pragma once
// The real virtual aquarium scenes on an in-memory store, pressed through the real input path,
// with the local date set by the test. A route is the scene a press asked for: loaded when it
// has a builder, else named in the engine's error line.
#include <optional>
#include <string>
#include <vector>

#include "foundation/data_manager.hpp"
#include "foundation/records/game_manager_data_object.hpp"
#include "foundation/records/xni_purchased_fish_data.hpp"
#include "platform/core/random.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/services/local_date.hpp"
#include "platform/storage/record.hpp"
#include "support/scene_test.hpp"
#include "virtual_aquarium/xni_game_level.hpp"

namespace xnitest {

class Aquarium : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    platform::Random::seed(5);
    platform::LocalDate::set(platform::CalendarDay{6, 1});
    SceneTest::SetUp();
  }
  void TearDown() override {
    SceneTest::TearDown();
    platform::LocalDate::set(std::nullopt);
    platform::Random::clear_queue();
  }

  void load(const std::string& scene = "XNiScene") { open(scene, 1); }  // the controller starts
  platform::Vec2 screen_of(platform::Vec2 world) {
    return platform::Camera::main()->world_to_screen_point({world.x, world.y, 0});
  }
  // The scene the last press routed to: the one the engine could not build, else the loaded one.
  std::string routed() const {
    if (!missingScenes.empty()) return platform::SceneManager::normalize(missingScenes.back());
    return engine.scene_name();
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
