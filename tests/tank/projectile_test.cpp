// The guided missile, the energy ball, the pet ball and the weapon hit.
#include <cmath>

#include "aliens/alien_kinds_fixture.hpp"
#include "content/long_bone_templates.hpp"
#include "content/projectile_templates.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/capsule_collider_2d.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/aliens/alien_long_bone.hpp"
#include "tank/projectiles/energy_ball.hpp"
#include "tank/projectiles/guided_bomb.hpp"
#include "tank/projectiles/qiu.hpp"
#include "tank/projectiles/weapon_hit.hpp"

namespace alien_test {
namespace {

// Flies each projectile at simple targets and checks speed, heading, damage and what remains
// afterwards. The missile, energy ball and pet ball share a pattern: they home on a target, become
// invalid at the first hit that counts, and from then on do no more damage. The missile and the
// energy ball linger for some seconds before they hide, while the pet ball bounces away. Expected
// distances are speed times frames over 60. The weapon hit has no target and is tested only for
// its look and length.
class ProjectileTest : public KindsTest {
 protected:
  GuidedBomb& Missile(platform::Vec2 pos, TargetFish* target) {
    auto& m = Make<GuidedBomb>(content::GuidedBombTemplate(), pos);
    if (target) m.SetTargetObject(&target->game_object());
    return m;
  }
};

TEST_F(ProjectileTest, MissileSteersNoseFirstTowardItsTarget) {
  struct Case {
    platform::Vec2 target;
    float angular;
  };
  // The missile starts with its nose up. A target on the right turns it clockwise (-350), one on
  // the left the other way (350), and one straight ahead not at all.
  for (Case c : {Case{{1, 0}, -350}, Case{{-1, 0}, 350}, Case{{0, 5}, 0}}) {
    TargetFish& fish = MakeTargetFish(c.target);
    GuidedBomb& m = Missile({0, 0}, &fish);
    // Velocity changes only in a fixed physics step, and a frame need not contain one. The loop
    // stops at the first step, before the turn has bent the path.
    for (int i = 0; i < 5 && m.rb->velocity.y == 0; ++i) frames(1);  // up to the first fixed step
    EXPECT_NEAR(m.rb->angular_velocity, c.angular, 1e-2f);
    EXPECT_NEAR(m.rb->velocity.x, 0, 1e-4f);
    EXPECT_NEAR(m.rb->velocity.y, 1.2f, 1e-4f);
    m.game_object().set_active(false);
    fish.game_object().set_active(false);
  }
}

TEST_F(ProjectileTest, MissileKillsItsTargetWithItsWarheadThenVanishes) {
  TargetFish& fish = MakeTargetFish({0, 0.5f});
  GuidedBomb& m = Missile({0, 0}, &fish);
  // At 1.2 units a second the missile covers 0.6 in this time, enough to reach a fish 0.5 away.
  seconds(0.5);
  EXPECT_EQ(fish.deaths, 1);
  EXPECT_TRUE(m.isInvalid);
  EXPECT_EQ(SoundCount("Explode4"), 1);
  EXPECT_FALSE(m.game_object().get_component<platform::BoxCollider2D>()->enabled());
  EXPECT_FALSE(m.explosedCollider->enabled()) << "an exploded missile takes no taps";
  EXPECT_FALSE(m.game_object().find("SmokeParticle")->active_self());
  seconds(0.7);
  EXPECT_EQ(host->qipaos.size(), 3u) << "three puffs within 0.6 s";
  // This is 2.9 s after launch, so the missile must still be there whenever it hit. The next wait
  // passes the 3 s.
  seconds(1.7);
  EXPECT_TRUE(m.game_object().active_self());
  seconds(0.3);
  EXPECT_FALSE(m.game_object().active_self()) << "gone 3 s after it exploded";
}

TEST_F(ProjectileTest, MissileSparesADeadTargetAndStopsHomingOnAFishObjectGivenToAnother) {
  TargetFish& dead = MakeTargetFish({0, 0.5f});
  GuidedBomb& a = Missile({0, 0}, &dead);
  dead.isDead = true;
  seconds(0.5);
  EXPECT_EQ(dead.deaths, 0);
  EXPECT_FALSE(a.isInvalid);

  // The pool hands the object to a new fish with a new identifier.
  TargetFish& pooled = MakeTargetFish({3, 0});
  GuidedBomb& b = Missile({0, 0}, &pooled);
  frames(2);
  platform::Vec2 aimed = b.direction;
  // The object stays the same and only its identifier changes, as when a pool reuses it. The fish
  // is then moved to the other side, so a missile still homing would turn its direction round.
  pooled.uniqueIDString = "someone else";
  pooled.transform().set_position({-3, 0, 0});
  frames(6);
  EXPECT_EQ(b.direction, aimed);
}

TEST_F(ProjectileTest, MissileOnTheFloorExplodesKeepingTheMarkAndATapDismissesItOnce) {
  MakeGround(-2);
  TargetFish& fish = MakeTargetFish({0, 3});
  GuidedBomb& m = Missile({0, -1.8f}, &fish);
  fish.DisplayLockOfGuidedBomb();
  frames(2);
  EXPECT_TRUE(m.isInvalid);
  EXPECT_EQ(fish.deaths, 0);
  // The floor ends the missile but leaves the mark on the fish, whereas the tap below removes it.
  EXPECT_TRUE(fish.isLockedByGuideBomb);

  TargetFish& other = MakeTargetFish({4, 4});
  GuidedBomb& t = Missile({0, 0}, &other);
  other.DisplayLockOfGuidedBomb();
  frames(1);
  t.DestroyByTouch();
  // The second call finds the missile already invalid and must do nothing. A repeated explosion
  // would raise the sound count to 3.
  t.DestroyByTouch();
  EXPECT_FALSE(other.isLockedByGuideBomb);
  EXPECT_EQ(SoundCount("Explode4"), 2) << "one for the floor, one for the tap";
}

TEST_F(ProjectileTest, OnTheBossLevelMissilesKillPets) {
  kinds->levelType = LevelType::LVBoss;
  std::vector<platform::GameObject*> dead;
  alien_seam::SetAnimalDeadHook([&](platform::GameObject& p) { dead.push_back(&p); });
  platform::GameObject& pet = engine.create_object("Pet");
  pet.set_tag("Animal");
  pet.transform().set_position({0, 0.5f, 0});
  pet.add_component<platform::CircleCollider2D>(0.2f).is_trigger = true;
  auto& m = *engine.instantiate(content::GuidedBombTemplate(), {0, 0, 0}).get_component<GuidedBomb>();
  m.SetTargetObject(&pet);
  seconds(0.5);
  ASSERT_EQ(dead.size(), 1u);
  EXPECT_FALSE(pet.active_self());
  // Killing a pet takes three steps: the death hook, hiding the pet and telling the host. Each is
  // checked by itself.
  ASSERT_EQ(host->eatenPets.size(), 1u);
}

TEST_F(ProjectileTest, EnergyBallFollowsItsTargetAndATapSendsItFlyingThroughAliensOnce) {
  TargetFish& fish = MakeTargetFish({4, 2});
  auto& ball = Make<EnergyBall>(content::EnergyBallTemplate(), {-4, 2});
  ball.SetTargetObject(&fish.game_object());
  frames(2);
  platform::Vec2 a = Pos(ball);
  frames(30);
  // Thirty frames are half a second, so at 1.85 units a second the ball moves 0.925.
  EXPECT_NEAR(platform::Vec2::distance(a, Pos(ball)), 1.85f / 2, 1e-3f);

  // Both stay put: what each hunts is where it is.
  host->prey = {0, 2};
  kinds->eatable = {2.5f, 2};
  JLAlien& blue = SpawnRestored(AlienType::Blue, {0, 2}, 15);
  JLAlien& fat = SpawnRestored(AlienType::Pangzi, {2.5f, 2}, 12);
  platform::Vec2 p = Pos(ball);
  // The tap is to the left of the ball, so it flies right, level with both aliens and the fish.
  // Its goal is 15 units on and its speed rises to 4.625.
  ball.SetTouched({p.x - 1, p.y});
  EXPECT_NEAR(ball.targetPos.x, p.x + 15, 1e-3f);
  EXPECT_NEAR(ball.targetPos.y, p.y, 1e-3f);
  frames(30);
  EXPECT_NEAR(Pos(ball).x - p.x, 4.625f / 2, 1e-2f);
  seconds(2);
  // The ball overlaps more than one collider of the same alien, so it has to remember whom it has
  // hit: 15 - 10 = 5, not -5.
  EXPECT_EQ(blue.alienHealthValue, 5) << "10 once, for both of its colliders";
  EXPECT_EQ(fat.alienHealthValue, 2);
  EXPECT_EQ(fish.deaths, 1) << "a tapped ball still kills its target on the way";
  EXPECT_TRUE(ball.isInvalid);
}

TEST_F(ProjectileTest, TappedEnergyBallThatMissesTheFloorEndsAtItsFarPoint) {
  TargetFish& fish = MakeTargetFish({0, -3});
  auto& ball = Make<EnergyBall>(content::EnergyBallTemplate(), {0, 0});
  ball.SetTargetObject(&fish.game_object());
  fish.DisplayLockOfGuidedBomb();
  frames(2);
  ball.SetTouched({0, -1});  // straight up, never meeting the floor
  // The far point is 15 units away, which takes about 3.24 s at the tapped speed. Without a hit,
  // arriving there is what ends the ball.
  seconds(15 / 4.625 + 0.1);
  EXPECT_TRUE(ball.isInvalid);
  EXPECT_FALSE(fish.isLockedByGuideBomb);
  seconds(4.1);
  EXPECT_FALSE(ball.game_object().active_self());
}

TEST_F(ProjectileTest, EnergyBallOnTheFloorExplodesAndGoesFourSecondsLater) {
  MakeGround(-2);
  TargetFish& fish = MakeTargetFish({0, -2.5f});
  auto& ball = Make<EnergyBall>(content::EnergyBallTemplate(), {0, -1.6f});
  ball.SetTargetObject(&fish.game_object());
  fish.DisplayLockOfGuidedBomb();
  seconds(0.5);
  EXPECT_TRUE(ball.isInvalid);
  EXPECT_EQ(SoundCount("Explode2"), 1);
  EXPECT_FALSE(ball.killCollider->enabled());
  // Unlike the missile, an energy ball that ends on the floor takes its mark off the fish.
  EXPECT_FALSE(fish.isLockedByGuideBomb);
  seconds(4);
  EXPECT_FALSE(ball.game_object().active_self());
}

TEST_F(ProjectileTest, BallHitsItsAlienOnceThenBouncesAwayToTheFloor) {
  MakeGround(-3);
  host->prey = {0, 2};
  JLAlien& blue = SpawnRestored(AlienType::Blue, {0, 2}, 15);
  frames(1);
  auto& ball = Make<Qiu>(content::BallTemplate(QiuType::Lan), {-2, 2});
  ball.SetTargetGJAlien(AlienType::Blue, &blue.game_object(), blue.uniqueID);
  frames(2);
  platform::Vec2 a = Pos(ball);
  frames(12);
  // Twelve frames at 2.1 units a second make 0.42.
  EXPECT_NEAR(Pos(ball).x - a.x, 2.1f * 12 / 60, 1e-3f);
  EXPECT_FLOAT_EQ(ball.animator->get_float("direction"), 1);
  for (int i = 0; i < 120 && !ball.isInvalid; ++i) frames(1);
  ASSERT_TRUE(ball.isInvalid);
  // One hit takes 3 from 15. The same value a second and a half later shows that the bouncing ball
  // does no more harm.
  EXPECT_EQ(blue.alienHealthValue, 12);
  platform::Vec2 hitAt = Pos(ball);
  frames(30);
  EXPECT_NEAR(platform::Vec2::distance(hitAt, Pos(ball)), 2.73f / 2, 1e-2f);
  EXPECT_LT(Pos(ball).x, hitAt.x) << "back the way it came";
  seconds(1);
  EXPECT_EQ(blue.alienHealthValue, 12);

  auto& orphan = Make<Qiu>(content::BallTemplate(QiuType::Zhu), {-2, 2});
  orphan.SetTargetGJAlien(AlienType::Blue, &blue.game_object(), blue.uniqueID);
  // The alien is hidden after the ball has been aimed, so the ball must notice the loss in flight
  // and hide too.
  blue.game_object().set_active(false);
  frames(2);
  EXPECT_FALSE(orphan.game_object().active_self()) << "no target, no ball";
}

TEST_F(ProjectileTest, BallAimedAtTheLongBoneAlienHomesOnItsLeadingHeadAndCountsAnySegment) {
  platform::GameObject& longBone = engine.instantiate(content::LongBoneAlienTemplate(), {3, 1, 0});
  const AlienLongBone& chain = *longBone.get_component<AlienLongBone>();
  seconds(1.3);  // out of its portal
  auto& ball = Make<Qiu>(content::BallTemplate(QiuType::ShaTan), {-3, -2});
  ball.SetTargetGJAlien(AlienType::LongBoneBoneSegment, &longBone, "");
  frames(1);
  for (int i = 0; i < 20; ++i) {
    // The ball and the head are both read before the frame, because the step is aimed at where the
    // head was and the chain moves in the meantime.
    const platform::Vec2 from = Pos(ball);
    const platform::Vec2 head = chain.ObtainPowerHeadPositon();
    ASSERT_GT(platform::Vec2::distance(head, Pos(chain)), 0.3f) << "the head is not where the chain stands";
    frames(1);
    ASSERT_FALSE(ball.isInvalid);
    const platform::Vec2 moved = Pos(ball) - from;
    // A dot product of unit vectors above 0.999 allows an error of about 2.6 degrees.
    EXPECT_GT(platform::Vec2::dot(moved.normalized(), (head - from).normalized()), 0.999f) << "frame " << i;
  }

  // Any segment it touches counts, not only the head it aims at.
  const platform::Vec2 bone = chain.boneList.at(2)->transform().position();
  // The ball is set down on a middle bone, away from the head it aims at, so the hit can come only
  // from touching that segment.
  ball.transform().set_position({bone.x, bone.y, 0});
  frames(2);
  EXPECT_TRUE(ball.isInvalid);
}

TEST_F(ProjectileTest, WeaponHitPlaysFasterAndRedderWithTheLevelAndHidesAtItsEnd) {
  struct Case {
    WQLevel level;
    float speed;
    platform::Color color;
  };
  // Speed grows by 0.2 a level from 1.0 and stops at 2.4, so l7 and l10 are equal. The colour
  // stays white up to l5 and changes from l6 on.
  const Case cases[] = {
      {WQLevel::l0, 1.0f, platform::Color::white()},
      {WQLevel::l4, 1.8f, platform::Color::white()},
      {WQLevel::l5, 2.0f, platform::Color::white()},
      {WQLevel::l6, 2.2f, platform::Color::rgb(0xFF, 0xEF, 0x74)},
      {WQLevel::l7, 2.4f, platform::Color::rgb(0xFF, 0xB6, 0x00)},
      {WQLevel::l10, 2.4f, platform::Color::rgb(0xFF, 0x0E, 0x0E)},
  };
  auto& hit = Make<WeaponHit>(content::WeaponHitTemplate(5), {0, 0});
  frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.level));
    // Hidden first, so that being active afterwards is the work of Hit and not left over from the
    // row before.
    hit.game_object().set_active(false);
    hit.SetSpeedByWQLevel(c.level);
    hit.SetHitColorByWQLevel(c.level);
    hit.Hit();
    EXPECT_TRUE(hit.game_object().active_self());
    EXPECT_FLOAT_EQ(hit.speed, c.speed);
    EXPECT_FLOAT_EQ(hit.animator->get_float("speed"), c.speed);
    EXPECT_EQ(hit.game_object().get_component<platform::SpriteRenderer>()->color(), c.color);
    // The clip is 0.3 s at speed 1.
    seconds(0.3 / c.speed - 0.05);
    EXPECT_TRUE(hit.game_object().active_self());
    seconds(0.1);
    EXPECT_FALSE(hit.game_object().active_self()) << "back in the pool";
  }
  // Text that cannot be read as a colour gives white, which leaves the sprite untinted.
  EXPECT_EQ(WeaponHit::ParseHtmlColor("not a colour"), platform::Color::white());
}

}  // namespace
}  // namespace alien_test
