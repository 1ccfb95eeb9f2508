// The missile car and the stone man: floor walking, the firing rhythm and their targets.
#include "alien_kinds_fixture.hpp"
#include "platform/animation/animator.hpp"
#include "tank/aliens/alien_missle_car.hpp"
#include "tank/aliens/alien_stone_man.hpp"
#include "tank/projectiles/energy_ball.hpp"
#include "tank/projectiles/guided_bomb.hpp"

namespace alien_test {
namespace {

using WalkerTest = KindsTest;

// Runs the two floor-walking aliens through stretches of engine time and checks where they walk,
// when they fire and at what. Targets go in through the lists in kinds, the aliens fire on their
// own ticks, and the missiles and energy balls are read back from kinds. Where the rhythm is not
// the subject, a test sets isNeedLaunchBomb or isNeedFire and runs a frame instead of waiting. The
// rows of a loop share one kinds and one engine, so used aliens are switched off before the next
// row.
TEST_F(WalkerTest, WalkersGoFromFloorPointToFloorPointAndArePushedOnlySideways) {
  for (AlienType type : {AlienType::MissleCar, AlienType::StoneMan}) {
    SCOPED_TRACE(static_cast<int>(type));
    JLAlien& alien = SpawnRestored(type, {0, 1.5f}, 40);
    frames(1);
    const platform::Rect a = alien.availableSwimArea;
    EXPECT_FLOAT_EQ(alien.transform().position().y, a.y_min()) << "a restored walker is put on its floor line";
    std::vector<platform::Vec2> goals;
    for (int i = 0; i < 60 * 30; ++i) {
      frames(1);
      // A goal is noted only when it differs from the last one, so the list holds the changes over
      // 30 s and not one entry for each frame.
      if (goals.empty() || !(goals.back() == alien.targetpos)) goals.push_back(alien.targetpos);
      ASSERT_FLOAT_EQ(alien.transform().position().y, a.y_min());
    }
    ASSERT_GE(goals.size(), 2u) << "a reached goal gives way to the next";
    for (platform::Vec2 g : goals) {
      EXPECT_FLOAT_EQ(g.y, a.y_min());
      // Goals keep 0.2 from the left edge and 0.5 from the right edge of the swim area; the 1e-4
      // allows for float rounding.
      EXPECT_GE(g.x, a.x_min() + 0.2f - 1e-4f);
      EXPECT_LE(g.x, a.x_min() + a.width - 0.5f + 1e-4f);
    }
    platform::Vec2 body = BodyOf(alien);
    // The tap is left of the body's centre and above it. The push must go right, and the height of
    // the tap must not lift or sink the target position.
    TapAt({body.x - 0.1f, body.y + 0.3f});
    EXPECT_TRUE(alien.isDrivingAway);
    EXPECT_FLOAT_EQ(alien.driveAwayTargetPos.y, alien.transform().position().y);
    EXPECT_GT(alien.driveAwayTargetPos.x, body.x) << "pushed away from the finger";
    alien.game_object().set_active(false);
  }
}

// at3s and at8s are totals, not launches in between: the fresh car with two targets has 2 missiles
// after the early launch and 4 after the eighth tick. A listed missile or damaged health takes
// away the early launch only, which gives 0 and then 2.
struct CarCase {
  const char* name;
  bool bombListed;
  int health;  // 0: a fresh car entering through its portal
  int targets;
  int at3s, at8s;
};

TEST_F(WalkerTest, MissileCarLaunchesAtEachTargetOnItsEighthTickAndEarlyOnlyWhenFirstAndWhole) {
  const CarCase cases[] = {
      {"fresh car, no missile yet", false, 0, 2, 2, 4},
      {"another car's missile listed", true, 0, 2, 0, 2},
      {"restored damaged car", false, 46, 2, 0, 2},
      {"no eligible target", false, 0, 0, 0, 0},
  };
  for (const CarCase& c : cases) {
    SCOPED_TRACE(c.name);
    kinds->fishTargets.clear();
    kinds->guidedBombs.clear();
    kinds->pretendBombListed = c.bombListed;
    sounds.clear();
    std::vector<TargetFish*> fish;
    for (int i = 0; i < c.targets; ++i) fish.push_back(&MakeTargetFish({2.f + float(i), 1.5f}));
    JLAlien& car = c.health ? SpawnRestored(AlienType::MissleCar, {-2, 0}, c.health) : Spawn(AlienType::MissleCar, {-2, 0});
    seconds(3.1);
    EXPECT_EQ(static_cast<int>(kinds->guidedBombs.size()), c.at3s);
    seconds(5);
    EXPECT_EQ(car.timerCounter, 8);
    EXPECT_EQ(static_cast<int>(kinds->guidedBombs.size()), c.at8s);
    // The sound is played once for a volley, however many missiles leave: 4 missiles in two
    // volleys make 2 sounds.
    EXPECT_EQ(SoundCount("DaodanLaunch"), (c.at3s ? 1 : 0) + (c.at8s > c.at3s ? 1 : 0));
    for (TargetFish* f : fish) EXPECT_EQ(f->isLockedByGuideBomb, c.at8s > 0);
    for (auto& b : kinds->guidedBombs) {
      ASSERT_TRUE(b);
      EXPECT_NE(b->get_component<GuidedBomb>()->targetObject.get(), nullptr);
    }
    car.game_object().set_active(false);
    // Missiles still in flight are switched off with the car and the fish, so they cannot reach
    // into the next row.
    for (auto& b : kinds->guidedBombs)
      if (b) b->set_active(false);
    for (TargetFish* f : fish) f->game_object().set_active(false);
  }
}

TEST_F(WalkerTest, MissileLeavesFromTheLaunchPointOnTheSideTheCarFaces) {
  for (Direction facing : {Direction::Left, Direction::Right}) {
    kinds->guidedBombs.clear();
    kinds->fishTargets.clear();
    auto& car = static_cast<AlienMissleCar&>(SpawnRestored(AlienType::MissleCar, {0, 0}, 47, facing));
    MakeTargetFish({3, 2});
    frames(1);
    // Asks for the launch directly, so it happens while the car still has its restored facing; the
    // single target gives a single missile.
    car.isNeedLaunchBomb = true;
    frames(1);
    ASSERT_EQ(kinds->guidedBombs.size(), 1u);
    platform::GameObject* point =
        facing == Direction::Left ? car.leftLaunchPositionOb.get() : car.rightLaunchPositionOb.get();
    ASSERT_NE(point, nullptr);
    EXPECT_NEAR(platform::Vec2::distance(kinds->guidedBombs[0]->transform().position(), point->transform().position()),
                0, 0.05f);
    platform::GameObject* other =
        facing == Direction::Left ? car.rightLaunchPositionOb.get() : car.leftLaunchPositionOb.get();
    // Compares the two points with each other, so left and right launch points that had been
    // swapped would fail even though the missile left from the chosen one.
    EXPECT_EQ(point->transform().position().x < other->transform().position().x, facing == Direction::Left);
    car.game_object().set_active(false);
  }
}

TEST_F(WalkerTest, StoneManThrowsAtTwoTargetsOfAFreshDrawAQuarterSecondAfterItsThrowStarts) {
  std::vector<TargetFish*> fish;
  for (int i = 0; i < 5; ++i) fish.push_back(&MakeTargetFish({1.f + 0.5f * float(i), 1.5f}));
  auto& stone = static_cast<AlienStoneMan&>(Spawn(AlienType::StoneMan, {-3, 0}));
  // One throw uses two draws. They share only fish 2, so the targets tell which draw was used:
  // balls at fish 3 and 4 are the first two of the second draw, and its third entry gets none.
  kinds->scriptedDraws = {{&fish[0]->game_object(), &fish[1]->game_object(), &fish[2]->game_object()},
                          {&fish[3]->game_object(), &fish[4]->game_object(), &fish[2]->game_object()}};
  seconds(3.05);
  EXPECT_TRUE(stone.animator->get_bool("isFire"));
  EXPECT_EQ(SoundCount("EnergyBallFire"), 1);
  EXPECT_TRUE(kinds->energyBalls.empty());
  seconds(0.25);
  ASSERT_EQ(kinds->energyBalls.size(), 2u);
  EXPECT_EQ(kinds->energyBalls[0]->get_component<EnergyBall>()->targetObject.get(), &fish[3]->game_object());
  EXPECT_EQ(kinds->energyBalls[1]->get_component<EnergyBall>()->targetObject.get(), &fish[4]->game_object());
  EXPECT_FALSE(fish[0]->isLockedByGuideBomb) << "the first draw only decides that it throws";
  EXPECT_TRUE(fish[3]->isLockedByGuideBomb);
  EXPECT_NEAR(platform::Vec2::distance(Pos(*kinds->energyBalls[0]->get_component<EnergyBall>()),
                                       stone.FirePositionOb->transform().position()),
              0, 0.1f);
  seconds(1);
  EXPECT_FALSE(stone.animator->get_bool("isFire")) << "the throw clip ends and it walks again";
  EXPECT_TRUE(stone.animator->get_bool("isMove"));
  // Its tick starts with the first throw: the next comes 8 s later, at 11 s.
  for (auto& b : kinds->energyBalls) b->set_active(false);
  kinds->energyBalls.clear();
  // 3.05 + 0.25 + 1 = 4.3 s have passed, so this stops at 10.9 s, just before the second throw.
  // The 0.7 s below reach 11.6 s, beyond the throw at 11 s and its quarter second of wind-up.
  seconds(11 - 4.4);
  EXPECT_TRUE(kinds->energyBalls.empty());
  seconds(0.7);
  EXPECT_EQ(kinds->energyBalls.size(), 2u);
}

TEST_F(WalkerTest, StoneManKilledDuringItsWindUpThrowsNothingAndOnTheBossLevelAimsAtPets) {
  kinds->levelType = LevelType::LVBoss;
  platform::GameObject& pet = engine.create_object("Pet");
  pet.set_tag("Animal");
  pet.transform().set_position({2, 1, 0});
  pet.add_component<BaseClass>();
  kinds->petTargets.emplace_back(&pet);
  // An ordinary target is on offer as well, so the single ball at the pet shows that the boss
  // level passes the fish over.
  MakeTargetFish({1, 1});
  auto& stone = static_cast<AlienStoneMan&>(SpawnRestored(AlienType::StoneMan, {-3, 0}, 60));
  seconds(3.05);
  ASSERT_EQ(SoundCount("EnergyBallFire"), 1);
  seconds(0.3);
  ASSERT_EQ(kinds->energyBalls.size(), 1u);
  EXPECT_EQ(kinds->energyBalls[0]->get_component<EnergyBall>()->targetObject.get(), &pet);

  stone.isNeedFire = true;
  frames(1);
  ASSERT_EQ(SoundCount("EnergyBallFire"), 2);
  // The second sound proves that the wind-up has begun, and death comes before its quarter second
  // is over. After 0.4 s the ball would have left, so a count still at 1 means the throw was
  // dropped.
  stone.isDead = true;
  stone.SetDead();
  seconds(0.4);
  EXPECT_EQ(kinds->energyBalls.size(), 1u);
}

}  // namespace
}  // namespace alien_test
