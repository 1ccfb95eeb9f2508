// The eight-claw alien: the rest after counted hits, healing mouth taps while it rests, the end
// of the rest, and the tap that counts for every eight-claw alien.
#include "alien_kinds_fixture.hpp"
#include "platform/animation/animator.hpp"
#include "tank/aliens/alien_egiht_claw_fish.hpp"

namespace alien_test {
namespace {

// Plays the eight-claw alien through taps, pet hits and waiting time, and checks its health, its
// rest and its clips against the clock. Claw spawns one from a record and runs a frame, so a test
// begins with the alien already started; TapBody and TapMouth then aim at where it is at that
// moment. Tests that count hits first pin the threshold at 10, and the test that times the rest
// also queues the random draws before the tenth hit.
class EgihtClawTest : public KindsTest {
 protected:
  AlienEgihtClawFish& Claw(platform::Vec2 pos, int health = 60, bool resting = false) {
    AlienDataObject record;
    record.type = AlienType::EgihtClawFish;
    record.theDirection = Direction::Left;
    record.pos = pos;
    record.healthValue = health;
    record.isXiuXiState = resting;
    auto& a = static_cast<AlienEgihtClawFish&>(Spawn(AlienType::EgihtClawFish, pos, &record));
    frames(1);
    return a;
  }
  void TapBody(const JLAlien& a) { TapAt(BodyOf(a)); }
  void TapMouth(const JLAlien& a) { TapAt(MouthOf(a)); }
};

TEST_F(EgihtClawTest, RestsAfterItsCountedHitsHealsOnMouthTapsAndWakesThreeToEightSecondsLater) {
  AlienEgihtClawFish& claw = Claw({0, 0});
  claw.changeToXiuXiHitTimesPoint = 10;
  for (int i = 0; i < 9; ++i) TapBody(claw);
  EXPECT_EQ(claw.alienHealthValue, 51);
  EXPECT_FALSE(claw.isNeedTurnToXiuXi);
  // The tenth hit draws the next threshold, then the end of the rest: 3 s (the lowest draw).
  platform::Random::queue_values({0.0f, 0.0f});
  TapBody(claw);
  EXPECT_EQ(claw.alienHealthValue, 50);
  EXPECT_EQ(claw.continueAttackTimes, 0);
  EXPECT_GE(claw.changeToXiuXiHitTimesPoint, 10);
  EXPECT_LE(claw.changeToXiuXiHitTimesPoint, 19);
  for (int i = 0; i < 60 && !claw.isXiuXiState; ++i) frames(1);  // a running turn delays the rest
  ASSERT_TRUE(claw.isXiuXiState);
  EXPECT_TRUE(claw.isStateTurning);
  EXPECT_TRUE(claw.IsXiuXiState());

  for (int i = 0; i < 3; ++i) TapMouth(claw);
  EXPECT_EQ(claw.alienHealthValue, 53);
  EXPECT_EQ(kinds->stopShootingPrompts, 3);
  TapBody(claw);
  EXPECT_EQ(claw.alienHealthValue, 53) << "a body tap while resting only pushes";
  EXPECT_TRUE(claw.isDrivingAway);

  int heard = SoundCount("AlienBlueYellowOut");
  // These 1.5 s and the 1.4 s below make only 2.9 s. The frames already run since the tenth hit
  // make up the difference, because the rest is timed from that hit and not from the moment the
  // alien turns.
  seconds(1.5);
  EXPECT_TRUE(claw.isXiuXiState);
  seconds(1.4);
  EXPECT_FALSE(claw.isXiuXiState) << "3 s after the tenth hit";
  EXPECT_FALSE(claw.isXiuXiState);
  EXPECT_EQ(SoundCount("AlienBlueYellowOut"), heard + 1);
  EXPECT_TRUE(claw.animator->get_bool("isTurnToZC"));
  seconds(1);
  EXPECT_FALSE(claw.isStateTurning) << "the change back ends with its clip";
  EXPECT_TRUE(claw.animator->get_bool("isYouYong"));
  TapBody(claw);
  EXPECT_EQ(claw.alienHealthValue, 52) << "normal again: taps hurt";
}

TEST_F(EgihtClawTest, RestoredRestingAlienWakesAtThreePointTwoSecondsAndHealsOnlyUpToSixty) {
  AlienEgihtClawFish& claw = Claw({0, 0}, 60, true);
  EXPECT_TRUE(claw.isXiuXiState);
  TapMouth(claw);
  EXPECT_EQ(claw.alienHealthValue, 60);
  // At 60 there is nothing to heal, so the tap neither adds health nor shows the prompt that each
  // healing tap brought in the test above.
  EXPECT_EQ(kinds->stopShootingPrompts, 0);
  seconds(3.1);
  EXPECT_TRUE(claw.isXiuXiState);
  seconds(0.2);
  EXPECT_FALSE(claw.isXiuXiState);
}

TEST_F(EgihtClawTest, OneTapOnEitherOfTwoHurtsBoth) {
  AlienEgihtClawFish& a = Claw({-2, 0});
  AlienEgihtClawFish& b = Claw({2, 0});
  // One tap costs each alien exactly 1, whichever is touched: 60 to 59 for both here, then 58
  // after the mouth tap on the other.
  TapBody(a);
  EXPECT_EQ(a.alienHealthValue, 59);
  EXPECT_EQ(b.alienHealthValue, 59);
  TapMouth(b);
  EXPECT_EQ(a.alienHealthValue, 58);
  EXPECT_EQ(b.alienHealthValue, 58);
}

TEST_F(EgihtClawTest, PetHitsCountTowardTheRest) {
  AlienEgihtClawFish& claw = Claw({0, 0});
  claw.changeToXiuXiHitTimesPoint = 10;
  for (int i = 0; i < 10; ++i) claw.HitByAnimal(AnimailType::JianFish);
  EXPECT_EQ(claw.alienHealthValue, 50);
  // The hits are called directly with no frame between them, so the pending flag is read here and
  // not isXiuXiState.
  EXPECT_TRUE(claw.isNeedTurnToXiuXi);
  // A hit while the rest is due counts for nothing more.
  claw.HitByAnimal(AnimailType::JianFish);
  // It is 1 and not 11 because the count began again at the tenth hit.
  EXPECT_EQ(claw.continueAttackTimes, 1);
}

}  // namespace
}  // namespace alien_test
