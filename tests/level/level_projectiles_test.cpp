// Missiles and energy balls in a real level, as a player meets them: a tap on a missile ends its
// chase, a tap on an energy ball sends it back into the alien that threw it, and a paused tank
// keeps every projectile in flight for the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/data_manager.hpp"
#include "foundation/records/game_manager_data_object.hpp"
#include "level_scene_fixture.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/storage/record.hpp"
#include "platform/core/time.hpp"
#include "tank/aliens/alien_missle_car.hpp"
#include "tank/aliens/alien_stone_man.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/projectiles/energy_ball.hpp"
#include "tank/projectiles/guided_bomb.hpp"

namespace leveltest {
namespace {

using platform::GameObject;
using platform::Vec2;

class LevelProjectiles : public LevelScene {
 protected:
  void SetUp() override {
    LevelScene::SetUp();
    load("RiskLV9");
    seconds(1);  // the starting fish have dropped in
  }
  template <class Alien>
  Alien& show(void (GameManager::*how)(Vec2), Vec2 at) {
    (gm().*how)(at);
    return *gm().alienList.back()->get_component<Alien>();
  }
  template <class Bomb>
  std::vector<Bomb*> flying(const GameManager::ObjectList& list) {
    std::vector<Bomb*> out;
    for (auto& ref : list)
      if (Bomb* b = ref ? ref->get_component<Bomb>() : nullptr; b && ref->active_in_hierarchy() && !b->isInvalid)
        out.push_back(b);
    return out;
  }
  static Vec2 at(const platform::Component& c) { return c.game_object().transform().position(); }
  static JLFish& target(const JLBomb& b) { return *b.targetObject->get_component<JLFish>(); }
  static int entries(const std::string& joined) {
    return joined.empty() ? 0 : 1 + static_cast<int>(std::count(joined.begin(), joined.end(), '@'));
  }
  static GameManagerDataObject stored_record() {
    auto r = platform::parse_record<GameManagerDataObject>(DataManager::ObtainGameManagerData(GameMode::Risk));
    return r ? *r : GameManagerDataObject{};
  }
};

TEST_F(LevelProjectiles, ATappedMissileStopsChasingItsFish) {
  AlienMissleCar& car = show<AlienMissleCar>(&GameManager::ShowMissleCar, {0, -1});
  seconds(3.2);  // the first car of the level launches 3 s after its start, one missile a fish
  std::vector<GuidedBomb*> missiles = flying<GuidedBomb>(gm().guidedBombList);
  ASSERT_EQ(missiles.size(), 2u);
  for (GuidedBomb* m : missiles) EXPECT_TRUE(target(*m).isLockedByGuideBomb);
  seconds(0.8);  // clear of the car
  ASSERT_GT(Vec2::distance(at(*missiles[0]), at(car)), 0.5f);
  tap(screen_of(at(*missiles[0])));
  // Where the two still overlap the tap takes the one drawn on top; the other flies on.
  const std::vector<GuidedBomb*> left = flying<GuidedBomb>(gm().guidedBombList);
  ASSERT_EQ(left.size(), 1u);
  GuidedBomb& missile = *(left[0] == missiles[0] ? missiles[1] : missiles[0]);
  JLFish& fish = target(missile);
  EXPECT_TRUE(missile.isInvalid);
  EXPECT_FALSE(fish.IsDead());
  EXPECT_FALSE(fish.isLockedByGuideBomb) << "its mark goes with it";
  seconds(3);
  EXPECT_FALSE(fish.IsDead());
  EXPECT_FALSE(missile.game_object().active_self());
  // A car that comes later, while the level has had missiles, waits for its eighth second.
  car.SetDead();
  show<AlienMissleCar>(&GameManager::ShowMissleCar, {2, -1});
  const std::size_t launched = gm().guidedBombList.size();
  seconds(3.5);
  EXPECT_EQ(gm().guidedBombList.size(), launched);
}

TEST_F(LevelProjectiles, ATappedEnergyBallFliesBackAndHurtsTheStoneMan) {
  AlienStoneMan& stoneMan = show<AlienStoneMan>(&GameManager::ShowStoneMan, {3, -1});
  seconds(3.25 + 0.6);  // thrown 3.25 s after its start, then a little way toward the fish
  std::vector<EnergyBall*> balls = flying<EnergyBall>(gm().energyBalList);
  ASSERT_EQ(balls.size(), 2u);
  EnergyBall& ball = *balls[0];
  ASSERT_EQ(stoneMan.alienHealthValue, 60);
  // A tap on the ball's far side sends it straight at the stone man's body.
  const Vec2 body = stoneMan.boxCollider2D->bounds().center();
  const Vec2 towardBody = (body - at(ball)).normalized();
  const Vec2 tapAt = at(ball) - towardBody * 0.2f;
  tap(screen_of(tapAt));
  // Both left the stone man's hand together: where they still overlap the tap takes one.
  ASSERT_NE(balls[0]->isTouched, balls[1]->isTouched);
  EnergyBall& touched = balls[0]->isTouched ? *balls[0] : *balls[1];
  const Vec2 start = at(touched);
  seconds(1);
  EXPECT_EQ(stoneMan.alienHealthValue, 50) << "one hit of 10 for its whole pass";
  EXPECT_GT(Vec2::distance(at(touched), tapAt), Vec2::distance(start, tapAt)) << "away from the finger";
}

TEST_F(LevelProjectiles, APausedTankKeepsItsProjectilesInFlightForTheNextStart) {
  // Five fish: the car locks on to three, the stone man throws at the two left.
  for (float x : {-3.f, 0.f, 3.f})
    gm().CreateZJFish(ZJFishType::Little, {x, 1.5f}, Direction::Left, false, false, 0, 0, {}, 50, 0, false, nullptr);
  show<AlienMissleCar>(&GameManager::ShowMissleCar, {-2, -1});
  show<AlienStoneMan>(&GameManager::ShowStoneMan, {3, -1});
  seconds(3.4);
  ASSERT_EQ(flying<GuidedBomb>(gm().guidedBombList).size(), 3u);
  ASSERT_EQ(flying<EnergyBall>(gm().energyBalList).size(), 2u);
  std::vector<std::string> targets;
  for (GuidedBomb* b : flying<GuidedBomb>(gm().guidedBombList)) targets.push_back(target(*b).uniqueIDString);

  tap_object("Canvas/GUI/TopRightUILayout/BtnPause");
  ASSERT_TRUE(Global::isGamePaused);
  const GameManagerDataObject saved = stored_record();
  EXPECT_EQ(entries(saved.guideBombsDataStr), 3);
  EXPECT_EQ(entries(saved.energyBallsDataStr), 2);
  for (auto& ref : gm().zjFishList) {
    JLFish* f = ref->get_component<JLFish>();
    if (f && ref->active_in_hierarchy()) {
      EXPECT_TRUE(f->isLockedByGuideBomb) << "a save while they fly keeps the targets marked";
    }
  }

  // The player leaves; the level starts again from its record.
  Global::isGamePaused = false;
  platform::Time::set_time_scale(1);
  load("RiskLV9");
  std::vector<GuidedBomb*> missiles = flying<GuidedBomb>(gm().guidedBombList);
  ASSERT_EQ(missiles.size(), 3u);
  ASSERT_EQ(flying<EnergyBall>(gm().energyBalList).size(), 2u);
  frames(1);  // their own start-up
  for (std::size_t i = 0; i < missiles.size(); ++i) {
    ASSERT_TRUE(missiles[i]->targetObject);
    EXPECT_EQ(target(*missiles[i]).uniqueIDString, targets[i]);
    EXPECT_TRUE(target(*missiles[i]).isLockedByGuideBomb);
  }
  for (EnergyBall* b : flying<EnergyBall>(gm().energyBalList)) EXPECT_TRUE(b->targetObject);
  // They fly on, and a tap ends a restored missile as any other (the three left the car
  // together, so the tap takes the one drawn on top).
  tap(screen_of(at(*missiles[0])));
  EXPECT_EQ(flying<GuidedBomb>(gm().guidedBombList).size(), 2u);
}

}  // namespace
}  // namespace leveltest
