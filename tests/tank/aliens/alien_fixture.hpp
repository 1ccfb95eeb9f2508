#pragma once
// A small tank for alien tests: a camera, the shop bar's swim mark, a stand-in level controller
// that records what the aliens ask of it, heard sounds, and taps through the real input path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/alien_templates.hpp"
#include "content/asset_catalogue.hpp"
#include "foundation/asset_manager.hpp"
#include "foundation/global.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/aliens/alien_host.hpp"
#include "tank/aliens/alien_seam.hpp"
#include "tank/aliens/jl_alien.hpp"

namespace alien_test {

inline constexpr double kFrame = 1.0 / 60.0;

class FakeHost : public platform::Behaviour, public AlienHost {
 public:
  platform::Vec2 prey = Global::NO_POSITION;
  LevelType levelType = LevelType::LV1;
  bool dolphin = false;
  bool reviveing = false;
  WQLevel wq = WQLevel::l0;

  struct Drop {
    JingBiType type;
    platform::Vec2 pos;
    int order;
    bool collectable;
  };
  std::vector<Drop> drops;
  std::vector<platform::Vec2> qipaos;
  std::vector<platform::Vec2> smallBlues;
  std::vector<JLAlien*> deaths;
  std::vector<platform::GameObject*> eatenPets;

  platform::Vec2 GetClosestPositonOfSomethingToEatForAlien(platform::Vec2) override { return prey; }
  LevelType GetLevelType() const override { return levelType; }
  bool IsHasAnimalWhiteHaiTun() const override { return dolphin; }
  bool IsReviveing() const override { return reviveing; }
  WQLevel GetCurrentWQLevel() const override { return wq; }
  platform::GameObject* CreateJingBi(JingBiType type, platform::Vec2 pos, int order, bool collectable) override {
    drops.push_back({type, pos, order, collectable});
    return nullptr;
  }
  platform::GameObject* ShowAlienDieQiPao(platform::Vec2 pos, int) override {
    qipaos.push_back(pos);
    return nullptr;
  }
  void ShowSmallBlueAlien(platform::Vec2 pos) override { smallBlues.push_back(pos); }
  void TheAlienDidDead(JLAlien& alien) override { deaths.push_back(&alien); }
  void AnimalKilledByAlienInBossLevel(platform::GameObject& pet) override { eatenPets.push_back(&pet); }
};

class AlienTest : public ::testing::Test {
 protected:
  platform::Engine engine;
  FakeHost* host = nullptr;
  std::vector<std::string> sounds;

  void SetUp() override {
    platform::Random::seed(7);
    Global::isGamePaused = false;
    platform::GameObject& cam = engine.create_object("Main Camera");
    cam.set_tag("MainCamera");
    cam.transform().set_position({0, 0, -10});
    cam.add_component<platform::Camera>();
    platform::GameObject& canvas = engine.create_object("Canvas");
    platform::GameObject& gui = engine.create_object("GUI", &canvas);
    platform::GameObject& bar = engine.create_object("LeftVMenuBar", &gui);
    engine.create_object("AvailableSwimTopLeftPosMark", &bar).transform().set_position({-5, 3, 0});
    host = &engine.create_object("GameManager").add_component<FakeHost>();
    alien_seam::SetSoundHook([this](std::string_view s) { sounds.emplace_back(s); });
    // The game's catalogue, loaded now: the portal and the bubble effect come from it, and the
    // pets' hooks it installs are there before a test sets its own.
    content::AssetCatalogue::install();
    AssetManager::GetAssetManager();
  }
  void TearDown() override {
    alien_seam::SetSoundHook(nullptr);
    alien_seam::SetAnimalDeadHook(nullptr);
    Global::isGamePaused = false;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

  // Made from its template as the controller makes it; a record, when given, lands before start.
  JLAlien& Spawn(AlienType type, platform::Vec2 pos, const AlienDataObject* record = nullptr) {
    platform::GameObject& go = engine.instantiate(content::AlienTemplate(type), {pos.x, pos.y, 0});
    JLAlien* alien = go.get_component<JLAlien>();
    alien->InitFromSavedData(record);
    return *alien;
  }
  // A restored alien: there at once, hunting at once.
  JLAlien& SpawnRestored(AlienType type, platform::Vec2 pos, int health, Direction facing = Direction::Left) {
    AlienDataObject record;
    record.type = type;
    record.theDirection = facing;
    record.pos = pos;
    record.healthValue = health;
    return Spawn(type, pos, &record);
  }

  // One press and release at a world point, through the real input path.
  void TapAt(platform::Vec2 world) {
    platform::Vec2 screen = platform::Camera::main()->world_to_screen_point({world.x, world.y, 0});
    platform::InputEvent down{platform::InputEvent::Type::PointerDown, 0, screen, {}};
    platform::InputEvent up{platform::InputEvent::Type::PointerUp, 0, screen, {}};
    engine.step(kFrame, {down});
    engine.step(kFrame, {up});
  }
  static platform::Vec2 MouthOf(const JLAlien& alien) { return alien.circleCollider2D->bounds().center(); }
  int SoundCount(std::string_view name) const {
    int n = 0;
    for (const auto& s : sounds) n += s == name;
    return n;
  }
  int CountObjectsNamed(std::string_view name) const {
    int n = 0;
    for (platform::GameObject* go : engine.all_objects()) n += go->name() == name && !go->destroying();
    return n;
  }
};

}  // namespace alien_test
