#pragma once
// A small tank for fish tests: a camera, the shop bar's swim mark, and a stand-in controller on
// "GameManager" that lists pellets and fish, reuses inactive fish and grows them as the level
// controller does.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/fish_catalogue.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/fish/fish_tank.hpp"
#include "tank/fish/zj_fish.hpp"

namespace fish_test {

struct Pellet : platform::Behaviour {
  std::string tagId;
  bool eaten = false;
  ShiWuType type = ShiWuType::Little;
};

class StandInTank : public platform::Behaviour, public FishTank {
 public:
  // Entries stay when a pellet or fish goes inactive, so readers check each Ref for null and then
  // for activity; inactive fish wait here to be reused.
  std::vector<platform::Ref<platform::GameObject>> pellets, fish;
  std::map<JingBiType, int> coins;
  std::vector<SoundType> sounds;
  bool alien = false;
  int starveEvents = 0;
  int growUps = 0;

  void PlaySound(SoundType type) override { sounds.push_back(type); }
  bool IsAlienExist() const override { return alien; }

  // Searches the active, uneaten pellets. The strict comparison keeps the earlier entry on a tie:
  // at distances 2, 1 and 1 the second pellet wins. While an alien is present, a search not made
  // for an alien gets null, as does one that finds no pellet.
  platform::GameObject* ObtainClosestShiwu(platform::Vec2 p, bool forAlien, bool, ShiWuType) override {
    if (alien && !forAlien) return nullptr;
    platform::GameObject* best = nullptr;
    float bestD = 1e30f;
    for (auto& r : pellets) {
      platform::GameObject* g = r.get();
      if (!g || !g->active_in_hierarchy() || g->get_component<Pellet>()->eaten) continue;
      float d = platform::Vec2::distance(p, g->transform().position());
      if (d < bestD) best = g, bestD = d;
    }
    return best;
  }

  platform::GameObject* CreateZJFish(ZJFishType type, platform::Vec2 pos, Direction d, bool drop, bool grown, int left,
                                     int coinCount, platform::Vec2 target, int order, int births, bool xni,
                                     const XNiPurchasedFishData* data) override {
    const platform::GameTemplate& t = content::FishTemplate(type);
    if (!t) return nullptr;
    for (auto& r : fish) {
      platform::GameObject* g = r.get();
      ZJFish* f = g ? g->get_component<ZJFish>() : nullptr;
      if (f && !g->active_self() && f->type == type && !f->isSafeKeepByAnimalJingYu && !f->isXNiLevelFish) {
        g->transform().set_position(pos);
        f->ReUse(drop, d, grown, target, left, coinCount, order, births);
        return g;
      }
    }
    platform::GameObject& g = game_object().engine().instantiate(t, {0, 0, 0});
    g.transform().set_position(pos);
    ZJFish* f = g.get_component<ZJFish>();
    f->SetUpNewFromCreate(type, d, drop, grown, left, coinCount, target, order, births, xni, data);
    // Handlers are added only to a newly instantiated fish. A reused one has returned above with
    // its own from the first time; adding them again there would risk counting one event twice.
    f->onGrowUpEvent.add([this](const OnZJFishGrowUpMsg& m) {
      ++growUps;
      // Passing no drop and already grown puts the new fish at the message's position, with the
      // counters carried over in the message.
      CreateZJFish(m.newtype, m.pos, m.direction, false, true, m.leftCountTimer, m.generateJingBiTimeCountTmp,
                   m.nextPos, m.sortingOrder, m.timercounForChildBirth, m.isXNiLevelFish, &m.xnifishData);
    });
    f->onZJFishIsStarveStateEvent.add([this] { ++starveEvents; });
    fish.emplace_back(&g);
    return &g;
  }

  // Counts by kind and makes no object, so the caller gets null.
  platform::GameObject* CreateJingBi(JingBiType type, platform::Vec2, int, bool) override {
    ++coins[type];
    return nullptr;
  }

  std::string FoodIdentifierOf(const platform::GameObject& food) const override {
    auto* p = food.get_component<Pellet>();
    return p ? p->tagId : "";
  }
  bool IsShiWu(const platform::GameObject& food) const override { return food.get_component<Pellet>(); }
  // Needs a Pellet on the object, as do the type query and the setter below; IsShiWu is the test
  // for that.
  bool IsShiWuEated(const platform::GameObject& food) const override { return food.get_component<Pellet>()->eaten; }
  ShiWuType ShiWuTypeOf(const platform::GameObject& food) const override { return food.get_component<Pellet>()->type; }
  void SetShiWuEated(platform::GameObject& food) override {
    food.get_component<Pellet>()->eaten = true;
    food.set_active(false);
  }
};

class FishTankTest : public ::testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 60;
  platform::Engine engine;
  StandInTank* tank = nullptr;
  int nextPellet = 0;

  void SetUp() override {
    platform::Random::seed(7);
    auto& cam = engine.create_object("Main Camera");
    cam.set_tag("MainCamera");
    cam.add_component<platform::Camera>();
    // The free tank area runs from this mark to the right and bottom of the screen.
    auto& canvas = engine.create_object("Canvas");
    auto& gui = engine.create_object("GUI", &canvas);
    auto& bar = engine.create_object("LeftVMenuBar", &gui);
    auto& mark = engine.create_object("AvailableSwimTopLeftPosMark", &bar);
    mark.transform().set_position({-5.f, 2.8f, 0});
    auto& gm = engine.create_object("GameManager");
    tank = &gm.add_component<StandInTank>();
  }

  // Goes through the tank's creation, so it may hand back an inactive fish of this type. The type
  // must have a template, because a null result is dereferenced.
  ZJFish& AddFish(ZJFishType type, platform::Vec2 pos = {0, 0}, Direction d = Direction::Left) {
    platform::GameObject* g = tank->CreateZJFish(type, pos, d, false, false, 0, 0, {}, 50, 0, false, nullptr);
    return *g->get_component<ZJFish>();
  }

  platform::GameObject& AddPellet(platform::Vec2 pos, ShiWuType type = ShiWuType::Little) {
    auto& g = engine.create_object("ShiWu");
    g.set_tag("ShiWu");
    g.transform().set_position(pos);
    auto& box = g.add_component<platform::BoxCollider2D>();
    box.size = {0.15f, 0.15f};
    box.is_trigger = true;
    auto& p = g.add_component<Pellet>();
    p.tagId = "pellet" + std::to_string(++nextPellet);
    p.type = type;
    tank->pellets.emplace_back(&g);
    return g;
  }

  // Rounds to the nearest whole frame, so a quotient just under a whole number loses nothing: 0.1
  // seconds runs 6 frames, 0.01 runs 1 and 0.005 runs none.
  void Run(double seconds) {
    int frames = int(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) engine.step(kFrame);
  }

  // The fish currently alive and active of a kind.
  ZJFish* ActiveFish(ZJFishType type) const {
    for (auto& r : tank->fish)
      if (platform::GameObject* g = r.get(); g && g->active_in_hierarchy())
        if (auto* f = g->get_component<ZJFish>(); f->type == type) return f;
    return nullptr;
  }
};

}  // namespace fish_test
