#pragma once
// The alien tank of alien_fixture.hpp with a controller stand-in that also answers what the
// walking, fat and eight-claw aliens and the projectiles ask: target lists, the fat alien's
// nearest eatable, the projectile lists, fish blood and the stop-shooting prompt. The catalogue
// holds the projectile templates and a lock marker.
#include <memory>

#include "alien_fixture.hpp"
#include "foundation/asset_manager.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "tank/fish/jl_fish.hpp"

namespace alien_test {

class KindsHost : public FakeHost {
 public:
  std::vector<platform::Ref<platform::GameObject>> fishTargets, petTargets;
  // Target lists for the next calls, in order; once used up, fishTargets (or petTargets).
  std::vector<std::vector<platform::GameObject*>> scriptedDraws;
  int drawCount = 0;
  platform::Vec2 eatable = Global::NO_POSITION;
  std::vector<platform::Vec2> bloods;
  int stopShootingPrompts = 0;
  bool pretendBombListed = false;
  std::vector<platform::Ref<platform::GameObject>> guidedBombs, energyBalls;
  std::vector<std::pair<AlienType, platform::Ref<platform::GameObject>>> lookups;

  std::vector<platform::GameObject*> Draw(const std::vector<platform::Ref<platform::GameObject>>& list) const {
    ++const_cast<KindsHost*>(this)->drawCount;
    if (!scriptedDraws.empty()) {
      auto next = scriptedDraws.front();
      const_cast<KindsHost*>(this)->scriptedDraws.erase(const_cast<KindsHost*>(this)->scriptedDraws.begin());
      return next;
    }
    std::vector<platform::GameObject*> out;
    for (auto& r : list)
      if (r && r->active_in_hierarchy()) out.push_back(r.get());
    return out;
  }
  std::vector<platform::GameObject*> ObtainFishesForGuideBomb() const override { return Draw(fishTargets); }
  std::vector<platform::GameObject*> ObtainAnimalsForGuideBomb() const override { return Draw(petTargets); }
  platform::Vec2 ObtainNearestEatablesForPangZiAlien(platform::Vec2) override { return eatable; }
  void ShowFishBlood(platform::Vec2 pos) override { bloods.push_back(pos); }
  void ShowStopShootingEightClawAlienPrompt() override { ++stopShootingPrompts; }
  bool IsGuidedBombListEmpty() const override { return guidedBombs.empty() && !pretendBombListed; }
  void AddToGuidedBombList(platform::GameObject& bomb) override { guidedBombs.emplace_back(&bomb); }
  void AddToEnergyBallList(platform::GameObject& ball) override { energyBalls.emplace_back(&ball); }
  platform::GameObject* GetAlienObjectByUniqueIDAndType(AlienType type, const std::string& id) const override {
    for (auto& [t, r] : lookups) {
      if (!r) continue;
      bool longBone = t == AlienType::LongBoneRoundHead;
      if ((longBone && (type == AlienType::LongBoneRoundHead || type == AlienType::LongBoneBoneSegment ||
                        type == AlienType::LongBoneSharpHead)) ||
          (!longBone && r->get_component<JLAlien>() && r->get_component<JLAlien>()->uniqueID == id))
        return r.get();
    }
    return nullptr;
  }
};

// A fish as far as the projectiles go: it dies once through Dead.
class TargetFish : public JLFish {
 public:
  int deaths = 0;
  void Dead(bool sound, bool animation) override {
    if (sound && animation) ++deaths;
    isDead = true;
  }
};

class KindsTest : public AlienTest {
 protected:
  KindsHost* kinds = nullptr;
  int nextFish = 0;

  void SetUp() override {
    AlienTest::SetUp();
    // The plain stand-in goes; this one answers under the same name.
    engine.destroy(engine.find_by_name("GameManager"));
    kinds = &engine.create_object("GameManager").add_component<KindsHost>();
    host = kinds;  // the missiles, balls and lock markers come from the game's own catalogue
  }
  void TearDown() override {
    AssetManager::Unload();  // a fresh catalogue for the next test
    alien_seam::SetAnimalQueryHooks(nullptr, nullptr);
    AlienTest::TearDown();
  }

  TargetFish& MakeTargetFish(platform::Vec2 pos, bool listed = true) {
    platform::GameObject& go = engine.create_object("Fish" + std::to_string(++nextFish));
    go.set_tag("ZJFish");
    go.transform().set_position({pos.x, pos.y, 0});
    go.add_component<platform::CircleCollider2D>(0.2f).is_trigger = true;
    auto& fish = go.add_component<TargetFish>();
    fish.uniqueIDString = "fish" + std::to_string(nextFish);
    if (listed) kinds->fishTargets.emplace_back(&go);
    return fish;
  }
  platform::GameObject& MakeGround(float y) {
    platform::GameObject& go = engine.create_object("Ground");
    go.set_tag("Ground");
    go.transform().set_position({0, y - 0.5f, 0});
    go.add_component<platform::BoxCollider2D>(platform::Vec2{40, 1}).is_trigger = true;
    return go;
  }
  template <class T>
  T& Make(const platform::GameTemplate& tmpl, platform::Vec2 pos) {
    platform::GameObject& go = engine.instantiate(tmpl, {pos.x, pos.y, 0});
    return *go.get_component<T>();
  }
  static platform::Vec2 Pos(const platform::Component& c) { return c.transform().position(); }
  static platform::Vec2 BodyOf(const JLAlien& alien) { return alien.boxCollider2D->bounds().center(); }
};

}  // namespace alien_test
