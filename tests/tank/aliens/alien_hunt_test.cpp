// Entry, hunting and biting, turning, knock-back and the health bar.
#include <cmath>

#include "alien_fixture.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/ui/image.hpp"

namespace alien_test {
namespace {

// A fish as far as a bite goes: it dies when an alien's mouth may bite it, and the alien then
// shuts its mouth for a while.
class BittenFish : public platform::Behaviour {
 public:
  // Makes the fish die once even if several contacts are reported, and lets a test watch for the
  // bite after the object has been switched off.
  bool isDead = false;
  void on_trigger_enter(platform::Collider2D& other) override { Check(other); }
  // Stay is checked as well as enter, because a mouth may already overlap the fish before it is
  // allowed to bite, and no second enter would follow.
  void on_trigger_stay(platform::Collider2D& other) override { Check(other); }

 private:
  void Check(platform::Collider2D& other) {
    if (isDead) return;
    // Null for the body box and for an alien that is still entering, broken or dead, so those
    // contacts leave the fish alive.
    JLAlien* alien = JLAlien::BitingAlienOf(other);
    if (!alien) return;
    isDead = true;
    alien->DisableEatFishColliderForAWhile();
    game_object().set_active(false);
  }
};

BittenFish& MakeFish(platform::Engine& engine, platform::Vec2 pos) {
  platform::GameObject& go = engine.create_object("Fish");
  go.set_tag("ZJFish");
  go.transform().set_position({pos.x, pos.y, 0});
  go.add_component<platform::CircleCollider2D>(0.25f).is_trigger = true;
  return go.add_component<BittenFish>();
}

TEST_F(AlienTest, EntersThenHuntsTheNearestPreyAndBitesIt) {
  platform::Vec2 fishPos{3, -1};
  BittenFish& fish = MakeFish(engine, fishPos);
  host->prey = fishPos;
  JLAlien& alien = Spawn(AlienType::Blue, {-2, 0});
  frames(1);
  EXPECT_EQ(SoundCount("AlienBlueYellowOut"), 1);
  EXPECT_EQ(CountObjectsNamed("ChuanYueDoor"), 1);
  // The absolute value is taken because the sign of the x scale carries the facing.
  EXPECT_NEAR(std::fabs(alien.transform().local_scale().x), 0.001f, 1e-6f);

  // Entering: it moves only with its entry tweens and does not hunt.
  seconds(2.4);
  EXPECT_TRUE(alien.isDelayToHunt);
  platform::Vec2 endOfEntry = alien.transform().position();
  // The entry carries the alien 0.7 down and 0.7 to either side, so from (-2, 0) it ends at (-1.3,
  // -0.7) or (-2.7, -0.7).
  EXPECT_NEAR(endOfEntry.y, -0.7f, 1e-3f);
  EXPECT_NEAR(std::fabs(endOfEntry.x + 2), 0.7f, 1e-3f);
  EXPECT_EQ(CountObjectsNamed("ChuanYueDoor"), 0) << "the portal closes once the alien is out";

  seconds(0.2);
  ASSERT_FALSE(alien.isDelayToHunt);
  platform::Vec2 before = alien.transform().position();
  frames(6);
  platform::Vec2 after = alien.transform().position();
  // Hunting speed is 1.6 units a second, so 6 frames at 60 a second cover 0.16. Measuring between
  // the end points also shows that the path was straight.
  EXPECT_NEAR(platform::Vec2::distance(before, after), 1.6f * 6 / 60, 1e-3f);
  EXPECT_LT(platform::Vec2::distance(after, fishPos), platform::Vec2::distance(before, fishPos));

  // At most 10 s, so an alien that never bites fails the test instead of hanging it. The longest
  // way, about 5.7 units, takes under 4 s.
  for (int i = 0; i < 600 && !fish.isDead; ++i) frames(1);
  ASSERT_TRUE(fish.isDead);
  EXPECT_FALSE(alien.circleCollider2D->enabled()) << "the mouth shuts after a bite";
  seconds(0.3);
  EXPECT_TRUE(alien.circleCollider2D->enabled());
  seconds(0.5);
  EXPECT_EQ(alien.theDirection, Direction::Right) << "it turned to face the prey on its right";
  EXPECT_FALSE(alien.isTurning);
}

TEST_F(AlienTest, OnlyALiveHuntingAlienOfABitingKindBites) {
  JLAlien& alien = SpawnRestored(AlienType::Blue, {0, 0}, 15);
  frames(1);
  platform::Collider2D& mouth = *alien.circleCollider2D;
  platform::Collider2D& body = *alien.boxCollider2D;
  // The case that does bite comes first. Each flag below is then changed alone and put back, so
  // every null has a single cause.
  EXPECT_EQ(JLAlien::BitingAlienOf(mouth), &alien);
  EXPECT_EQ(JLAlien::BitingAlienOf(body), nullptr) << "only the mouth bites";
  alien.isDelayToHunt = true;
  EXPECT_EQ(JLAlien::BitingAlienOf(mouth), nullptr);
  alien.isDelayToHunt = false;
  alien.isBroken = true;
  EXPECT_EQ(JLAlien::BitingAlienOf(mouth), nullptr);
  alien.isBroken = false;
  alien.isDead = true;
  EXPECT_EQ(JLAlien::BitingAlienOf(mouth), nullptr);
}

TEST_F(AlienTest, WandersInsideTheSwimAreaWithoutPrey) {
  JLAlien& alien = SpawnRestored(AlienType::Yellow, {0, 0}, 19);
  frames(1);
  // The host's prey is still NO_POSITION, so the alien picks its own targets. The area is read
  // after the first frame, once the alien has started.
  platform::Rect area = alien.availableSwimArea;
  for (int i = 0; i < 900; ++i) {
    frames(1);
    ASSERT_TRUE(area.contains(alien.targetpos)) << "frame " << i;
  }
  EXPECT_GT(platform::Vec2::distance(alien.transform().position(), {0, 0}), 0.1f);
}

TEST_F(AlienTest, BodyTapPushesAwayFromTheTapForTwoPointTwoSeconds) {
  host->prey = {0, 0};
  JLAlien& alien = SpawnRestored(AlienType::Blue, {0, 0}, 15, Direction::Left);
  frames(1);
  platform::Vec2 tap{-0.1f, 0.2f};  // on the body, clear of the mouth
  TapAt(tap);
  ASSERT_EQ(alien.alienHealthValue, 14);
  ASSERT_TRUE(alien.isDrivingAway);
  // The push runs from the tap through the alien's centre and is 2.5 long: (0.1, -0.2) normalised
  // is about (0.447, -0.894), which gives a target near (1.12, -2.24).
  platform::Vec2 away = platform::Vec2{0.1f, -0.2f}.normalized() * 2.5f;
  EXPECT_NEAR(alien.driveAwayTargetPos.x, away.x, 1e-4f);
  EXPECT_NEAR(alien.driveAwayTargetPos.y, away.y, 1e-4f);
  EXPECT_TRUE(alien.isTurning) << "facing left, pushed right: it turns";
  EXPECT_TRUE(alien.animator->get_bool("isTurn"));

  // A second tap renews the target but not the 2.2 s.
  seconds(1.0);
  // Read again because the push has moved the alien, and a tap at the old place could miss it.
  platform::Vec2 p = alien.transform().position();
  TapAt({p.x + 0.3f, p.y + 0.2f});
  EXPECT_EQ(alien.alienHealthValue, 13);
  // About 2.1 s after the first tap the push is still on, and 0.15 s later it is over. Had the
  // second tap restarted the time, it would have lasted about another second.
  seconds(1.1);
  EXPECT_TRUE(alien.isDrivingAway);
  seconds(0.15);
  EXPECT_FALSE(alien.isDrivingAway);
}

TEST_F(AlienTest, MouthTapHurtsWithoutPushing) {
  host->prey = {0, 0};
  JLAlien& alien = SpawnRestored(AlienType::Blue, {0, 0}, 15);
  frames(1);
  TapAt(MouthOf(alien));
  EXPECT_EQ(alien.alienHealthValue, 14);
  EXPECT_FALSE(alien.isDrivingAway);
}

TEST_F(AlienTest, HealthBarShowsOnlyWithTheWhiteDolphin) {
  JLAlien& plain = Spawn(AlienType::Blue, {-2, 0});
  seconds(3);
  EXPECT_FALSE(plain.canvasOb->active_self());

  // Switched on after the first alien was made and before the second, so one test covers both
  // cases.
  host->dolphin = true;
  JLAlien& alien = Spawn(AlienType::Blue, {2, 0});
  frames(1);
  EXPECT_FALSE(alien.canvasOb->active_self());
  EXPECT_EQ(alien.canvasOb->parent(), nullptr) << "detached while the alien grows out of the portal";
  seconds(1.5);
  ASSERT_TRUE(alien.canvasOb->active_self());
  EXPECT_EQ(alien.canvasOb->parent(), &alien.game_object());
  // The bar fades in: partly transparent at 1.5 s, fully opaque 0.45 s later.
  EXPECT_LT(alien.borderImg->alpha(), 1.f);
  seconds(0.45);
  EXPECT_FLOAT_EQ(alien.borderImg->alpha(), 1.f);
  EXPECT_FLOAT_EQ(alien.healthBarFillImg->alpha(), 1.f);
  EXPECT_FLOAT_EQ(alien.healthBarFillImg->fill_amount(), 1.f);
  alien.HitByQiu();
  // The pet ball takes 3 of 15, which leaves the bar 0.8 full.
  EXPECT_NEAR(alien.healthBarFillImg->fill_amount(), 12.f / 15, 1e-6f);

  JLAlien& small = Spawn(AlienType::SmallBlue, {0, -1});
  frames(1);
  EXPECT_TRUE(small.canvasOb->active_self());
  EXPECT_FLOAT_EQ(small.healthBarFillImg->fill_amount(), 0.f) << "empty from the start";
}

TEST_F(AlienTest, BossLetsOutASmallBlueEveryThreeSecondsWhileItLives) {
  host->levelType = LevelType::LVBoss;
  JLAlien& boss = Spawn(AlienType::Boss, {0, 0});
  seconds(2.9);
  EXPECT_TRUE(host->smallBlues.empty());
  seconds(0.2);
  ASSERT_EQ(host->smallBlues.size(), 1u);
  platform::Vec2 at = host->smallBlues[0], p = boss.transform().position();
  EXPECT_LE(std::fabs(at.x - p.x), 0.15f + 0.05f);
  // Brings the total to 9.1 s, just past the third release at 9 s.
  seconds(6);
  EXPECT_EQ(host->smallBlues.size(), 3u);
  // Health is set directly because the boss's 1805 would need 181 energy balls. The 6 s after its
  // death would have held two more releases.
  boss.alienHealthValue = 1;
  boss.HitByEnergyBall();
  ASSERT_TRUE(boss.isDead);
  seconds(6);
  EXPECT_EQ(host->smallBlues.size(), 3u);
}

}  // namespace
}  // namespace alien_test
