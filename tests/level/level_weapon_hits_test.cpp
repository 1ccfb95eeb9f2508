// Taps that fire the weapon in a real level: the hits shown are taken again once their clip has
// played, get the weapon level's speed and colour, and a resting eight-claw alien asks the
// player to stop shooting.
#include <gtest/gtest.h>

#include <string>

#include "level_scene_fixture.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/ui/image.hpp"
#include "tank/aliens/alien_egiht_claw_fish.hpp"
#include "tank/aliens/alien_stone_man.hpp"
#include "tank/fish/jl_fish.hpp"
#include "tank/projectiles/weapon_hit.hpp"

namespace leveltest {
namespace {

using platform::Vec2;

class WeaponHits : public LevelScene {
 protected:
  void SetUp() override {
    LevelScene::SetUp();
    load("RiskLV9");
  }
  template <class Alien>
  Alien& show(void (GameManager::*how)(Vec2), Vec2 at) {
    (gm().*how)(at);
    Alien& a = *gm().alienList.back()->get_component<Alien>();
    seconds(1.5);  // through its portal
    return a;
  }
  // A tap on the upper part of the alien's body (a walker's lower half is below the swim area,
  // where taps fire nothing), and a few frames before the next one, as quick fingers go.
  void tap_body(const JLAlien& a) {
    const platform::Rect b = a.boxCollider2D->bounds();
    tap(screen_of({b.center().x, b.center().y + b.height * 0.3f}));
    frames(4);
  }
  int active_hits() {
    int n = 0;
    for (auto& ref : gm().weaponHitList) n += ref && ref->active_self();
    return n;
  }
};

TEST_F(WeaponHits, FortyTapsOnAnAlienLeaveAHandfulOfHitsTakenAgainAndAgain) {
  // Fish already marked are no targets: no energy ball comes between the finger and the alien.
  for (auto& ref : gm().zjFishList) ref->get_component<JLFish>()->isLockedByGuideBomb = true;
  AlienStoneMan& stoneMan = show<AlienStoneMan>(&GameManager::ShowStoneMan, {0, -1});
  bar().currentWQLevel = WQLevel::l0;
  for (int i = 0; i < 40; ++i) tap_body(stoneMan);
  EXPECT_EQ(stoneMan.alienHealthValue, 60 - 40) << "every tap hit it";
  EXPECT_GE(gm().weaponHitList.size(), 2u) << "each hit plays for longer than a tap takes";
  EXPECT_LE(gm().weaponHitList.size(), 5u);
  for (auto& ref : gm().weaponHitList) {
    const WeaponHit* hit = ref->get_component<WeaponHit>();
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->type, WeaponHitType::type1);
  }
  seconds(0.5);
  EXPECT_EQ(active_hits(), 0) << "each hides at the end of its clip";

  // A better weapon: the sixth kind, faster and coloured.
  bar().currentWQLevel = WQLevel::l7;
  tap_body(stoneMan);
  const WeaponHit& hit = *gm().weaponHitList.back()->get_component<WeaponHit>();
  EXPECT_EQ(hit.type, WeaponHitType::type6);
  EXPECT_FLOAT_EQ(hit.speed, 2.4f);
  const platform::Color c = hit.game_object().get_component<platform::SpriteRenderer>()->color();
  EXPECT_NEAR(c.g, 0xB6 / 255.f, 1e-3f) << "#FFB600";
  EXPECT_NEAR(c.b, 0, 1e-3f);
  seconds(0.5);
  const std::size_t made = gm().weaponHitList.size();
  bar().currentWQLevel = WQLevel::l0;
  tap_body(stoneMan);
  EXPECT_EQ(gm().weaponHitList.size(), made) << "a plain hit is taken again";
  const WeaponHit& again = *gm().weaponHitList.front()->get_component<WeaponHit>();
  EXPECT_TRUE(again.game_object().active_self());
  EXPECT_FLOAT_EQ(again.speed, 1.0f);
  EXPECT_EQ(again.game_object().get_component<platform::SpriteRenderer>()->color(), platform::Color::white());
}

TEST_F(WeaponHits, TapsOnTheMouthOfARestingEightClawAlienAskToStopShooting) {
  AlienEgihtClawFish& claw = show<AlienEgihtClawFish>(&GameManager::ShowEgihtClawFish, {0, 0});
  for (int i = 0; i < 19 && !claw.isNeedTurnToXiuXi && !claw.isXiuXiState; ++i) tap_body(claw);
  for (int i = 0; i < 90 && !claw.isXiuXiState; ++i) frames(1);
  ASSERT_TRUE(claw.isXiuXiState);
  const int health = claw.alienHealthValue;
  tap(screen_of(claw.circleCollider2D->bounds().center()));
  EXPECT_EQ(claw.alienHealthValue, health + 1) << "a mouth tap heals it while it rests";
  platform::Image* prompt = gm().bottomPromptImage.get();
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(prompt->game_object().active_self());
  ASSERT_NE(prompt->sprite, nullptr);
  EXPECT_EQ(prompt->sprite->name,
            "BottomPrompt" + std::to_string(static_cast<int>(BottomPromptType::StopShootingEightClawAlien)));
  EXPECT_EQ(gm().GetBottomPrompInfoCountInList(BottomPromptType::StopShootingEightClawAlien), 1);
}

}  // namespace
}  // namespace leveltest
