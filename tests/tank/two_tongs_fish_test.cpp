// The two-tongs fish in a real level: its fall onto the floor, the hunger tick and golden bugs,
// jumps at little fish above it and meals, death, the slide and revival.
#include <gtest/gtest.h>

#include "floor_fish_fixture.hpp"
#include "platform/physics/capsule_collider_2d.hpp"

namespace leveltest {
namespace {

using platform::GameObject;
using platform::Vec2;

class TwoTongsFishTest : public FloorFishScene {
 protected:
  // Puts the fish in the middle of the floor, hungry with the counter at n.
  TwoTongsFish& hungryInTheMiddle(int n) {
    TwoTongsFish& f = twoTongs();
    const platform::Rect& a = f.availableSwimArea;
    f.transform().set_position({a.x_min() + a.width / 2, f.posY, 0});
    // The target moves along with the fish; otherwise it would still be walking to the one chosen
    // at its old place.
    f.targetPos = f.transform().position();
    f.timerCountForEat = n;
    // The flag is set by hand because the counter alone makes the fish hungry only at a later
    // tick.
    f.isWantShiWu = true;
    return f;
  }
  bool detecting(const TwoTongsFish& f) { return f.detectDistanceCollider->enabled(); }
};

TEST_F(TwoTongsFishTest, FallsInAndIsReadyOnceLanded) {
  TwoTongsFish& f = twoTongs(true);
  EXPECT_GT(y(f), f.availableSwimArea.y_max()) << "comes from above the tank";
  EXPECT_FALSE(f.isReady);
  // The fall ends between 0.9 and 1.1 s, but readiness comes later still, by 1.6 s: being in the
  // swim area and being ready are two separate moments.
  seconds(0.9);
  EXPECT_FALSE(f.isInAvailableSwimArea);
  seconds(0.2);
  EXPECT_TRUE(f.isInAvailableSwimArea);
  EXPECT_EQ(f.timerCountForEat, TwoTongsFish::kStartCounter - 1) << "its tick runs while it falls";
  EXPECT_FALSE(f.isReady);
  seconds(0.5);
  EXPECT_TRUE(f.isReady);
  EXPECT_FLOAT_EQ(y(f), f.posY);
  EXPECT_FLOAT_EQ(f.posY, f.availableSwimArea.y_min());
}

TEST_F(TwoTongsFishTest, MadeInPlaceItStandsOnTheFloorReadyToWalk) {
  TwoTongsFish& f = twoTongs(false);
  EXPECT_TRUE(f.isReady);
  EXPECT_FLOAT_EQ(y(f), f.posY);
  const float x0 = x(f);
  seconds(5);
  EXPECT_NE(x(f), x0);
  EXPECT_FLOAT_EQ(y(f), f.posY);
}

TEST_F(TwoTongsFishTest, FacesTheWayItWalks) {
  TwoTongsFish& f = twoTongs();
  for (int i = 0; i < 20; ++i) {
    const float before = x(f);
    frames(1);
    const float step = x(f) - before;
    // A frame in which the fish hardly moves has no direction to compare with.
    if (std::fabs(step) < 1e-4f) continue;
    EXPECT_EQ(f.theDirection, step > 0 ? Direction::Right : Direction::Left);
    EXPECT_EQ(f.spriteRenderer()->flip_x, step > 0);
    EXPECT_FLOAT_EQ(f.animator->get_float("direction"), step > 0 ? 1.f : -1.f);
  }
}

struct TickRow {
  int tick;
  int counter;
  bool hungry, starving, dead;
  int goldenBugs;
};

TEST_F(TwoTongsFishTest, HungryAtTwoStarvingAtTenDeadAtEighteenAndABugEveryTenTicks) {
  TwoTongsFish& f = twoTongs();
  // The counter falls from 10 by one a tick: hungry at 8, starving at 0, dead at -8. The last row
  // is past tick 20, when a second bug would be due, and shows that death stops both the counter
  // and the bugs.
  const TickRow rows[] = {
      {1, 9, false, false, false, 0},  {2, 8, true, false, false, 0},  {9, 1, true, false, false, 0},
      {10, 0, true, true, false, 1},   {17, -7, true, true, false, 1}, {18, -8, true, true, true, 1},
      {22, -8, true, true, true, 1},
  };
  // Half a second of offset puts each check midway between two ticks, so a frame more or less
  // cannot change the count.
  seconds(0.5);
  int done = 0;
  for (const TickRow& r : rows) {
    SCOPED_TRACE("tick " + std::to_string(r.tick));
    seconds(r.tick - done);
    done = r.tick;
    EXPECT_EQ(f.timerCountForEat, r.counter);
    EXPECT_EQ(f.isWantShiWu, r.hungry);
    EXPECT_EQ(f.isStarveState, r.starving);
    EXPECT_EQ(f.IsDead(), r.dead);
    EXPECT_EQ(listedDrops(JingBiType::GoldenBug), r.goldenBugs);
  }
}

TEST_F(TwoTongsFishTest, StarvingFishLaysBugsOutsideTheAquariumOnly) {
  for (bool aquarium : {false, true}) {
    SCOPED_TRACE(aquarium ? "aquarium" : "level");
    TwoTongsFish& f = twoTongs();
    f.isXNiLevelFish = aquarium;
    // Five ticks take the counter from 0 to -5: starving, but short of the -8 that kills.
    f.timerCountForEat = 0;
    // Halfway through its ten ticks, so one bug comes due within the 5.5 s.
    f.timerCountForGenerateGoldenBug = 5;
    // The list may still hold the bug of the pass before, so only the difference counts.
    const int before = listedDrops(JingBiType::GoldenBug);
    seconds(5.5);
    EXPECT_TRUE(f.isStarveState);
    EXPECT_FALSE(f.IsDead());
    EXPECT_EQ(listedDrops(JingBiType::GoldenBug) - before, aquarium ? 0 : 1);
    if (!aquarium) {
      GameObject* bug = gm().jingbiList.back().get();
      EXPECT_NEAR(bug->transform().position().x, x(f), 0.8f);
    }
    f.game_object().set_active(false);
  }
}

TEST_F(TwoTongsFishTest, NeverDiesOfHungerInTheAquarium) {
  TwoTongsFish& f = twoTongs();
  f.isXNiLevelFish = true;
  // 25 ticks bring the counter to 10 - 25 = -15, well past the -8 at which a level fish dies.
  seconds(25.5);
  EXPECT_EQ(f.timerCountForEat, TwoTongsFish::kStartCounter - 25);
  EXPECT_FALSE(f.IsDead());
}

TEST_F(TwoTongsFishTest, JumpsOnlyAtPreyAboveItsMouth) {
  struct Row {
    float above;  // prey height over the fish
    bool jumps;
  };
  // The jump stops 0.1 below the prey, so at 0.1 there is nothing to rise and the fish stays down;
  // that row is the limit of the rule.
  for (Row r : {Row{-0.3f, false}, Row{0.f, false}, Row{0.1f, false}, Row{0.5f, true}, Row{2.f, true}}) {
    SCOPED_TRACE("prey " + std::to_string(r.above) + " above");
    TwoTongsFish& f = hungryInTheMiddle(5);
    const Vec2 start = f.transform().position();
    f.Jump({start.x, start.y + r.above});
    EXPECT_EQ(f.isJumping, r.jumps);
    // Detection is off for the whole jump and comes back with the landing.
    EXPECT_EQ(detecting(f), !r.jumps);
    if (r.jumps) {
      // The rise goes at 1.7 units a second and the way down 2.2 times as fast. For prey 0.5
      // above, that is 0.4 / 1.7 = 0.24 s up and about 0.11 s down.
      const float up = (r.above - 0.1f) / 1.7f;
      seconds(up + 0.02);
      EXPECT_NEAR(y(f), start.y + r.above - 0.1f, 0.01f) << "up to just below the prey";
      EXPECT_FLOAT_EQ(x(f), start.x) << "straight up";
      seconds(up / 2.2f + 0.05);
      EXPECT_FALSE(f.isJumping);
      EXPECT_FLOAT_EQ(y(f), start.y) << "back where it began";
      EXPECT_TRUE(detecting(f));
    } else {
      frames(3);
      EXPECT_NE(x(f), start.x) << "goes on walking";
    }
    f.game_object().set_active(false);
  }
}

TEST_F(TwoTongsFishTest, JumpsAtALittleFishAboveAndEatsIt) {
  // -7 is the last counter value at which the fish lives, so the meal has to come before its next
  // tick.
  TwoTongsFish& f = hungryInTheMiddle(-7);
  ZJFish& prey = littleFish({x(f), y(f) + 1.f});
  frames(3);
  EXPECT_TRUE(f.isJumping) << "the prey came into the column above it";
  // Prey 1 above means a rise of 0.9, or 0.53 s, so the fish reaches it within this time.
  seconds(0.6);
  EXPECT_FALSE(prey.game_object().active_self()) << "eaten";
  EXPECT_FALSE(prey.IsDead()) << "gone, not dead";
  EXPECT_EQ(gm().fishBloodList.size(), 1u);
  // Integer division drops the fraction towards zero, so half of -7 is -3 and not -4. The
  // resulting 15 is above 8, which is why hunger and starvation both end.
  EXPECT_EQ(f.timerCountForEat, 15) << "-7 / 2 = -3, + 18";
  EXPECT_FALSE(f.isWantShiWu);
  EXPECT_FALSE(f.isStarveState);
}

TEST_F(TwoTongsFishTest, ALittleFishAtItsMouthIsEatenWithoutAJump) {
  TwoTongsFish& f = hungryInTheMiddle(5);
  // Level with the mouth the prey is too low for a jump, so mere contact has to make the meal.
  ZJFish& prey = littleFish({x(f) + 0.1f, y(f)});
  frames(3);
  EXPECT_FALSE(f.isJumping);
  EXPECT_FALSE(prey.game_object().active_self());
  EXPECT_EQ(f.timerCountForEat, 5 / 2 + 18);
}

TEST_F(TwoTongsFishTest, LeavesLittleFishAloneWhenNotHungryOrHeldOrNotLittle) {
  struct Row {
    const char* name;
    bool hungry;
    ZJFishType type;
    bool held;
  };
  // Each row breaks one condition for a meal and keeps the other two, so a failure names the
  // condition that was ignored.
  for (Row r : {Row{"fed", false, ZJFishType::Little, false}, Row{"medium prey", true, ZJFishType::Medium, false},
                Row{"held by the whale", true, ZJFishType::Little, true}}) {
    SCOPED_TRACE(r.name);
    TwoTongsFish& f = hungryInTheMiddle(5);
    f.isWantShiWu = r.hungry;
    GameObject* go = gm().CreateZJFish(r.type, {x(f) + 0.1f, y(f)}, Direction::Left, false, false, 0, 0, {}, 50, 0,
                                       false, nullptr);
    ZJFish& prey = *go->get_component<ZJFish>();
    prey.isDelayFishMove = true;
    prey.isSafeKeepByAnimalJingYu = r.held;
    frames(3);
    EXPECT_TRUE(prey.game_object().active_self());
    // A meal would have made this 5 / 2 + 18 = 20.
    EXPECT_EQ(f.timerCountForEat, 5);
    f.game_object().set_active(false);
    // The uneaten prey must go as well, or the hungry fish of the next row could eat it.
    prey.game_object().set_active(false);
  }
}

TEST_F(TwoTongsFishTest, ADeadFishInMidJumpEatsNothing) {
  TwoTongsFish& f = hungryInTheMiddle(5);
  ZJFish& prey = littleFish({x(f), y(f) + 1.f});
  frames(3);
  ASSERT_TRUE(f.isJumping);
  f.Dead(true, true);
  // Long enough for the whole jump, about 0.53 s up and 0.24 s down, so the fish would have
  // touched the prey and landed.
  seconds(1);
  EXPECT_TRUE(prey.game_object().active_self());
  EXPECT_FALSE(detecting(f)) << "a dead fish's jump lands without its detection";
  EXPECT_FLOAT_EQ(y(f), f.posY);
}

TEST_F(TwoTongsFishTest, DeadFishSlidesFadesAndCanBeRevived) {
  TwoTongsFish& f = hungryInTheMiddle(5);
  // The target to the right gives the slide its direction, hence an end point at x0 plus 0.8.
  f.targetPos = {x(f) + 1, f.posY};
  const float x0 = x(f);
  f.Dead(true, true);
  EXPECT_FALSE(detecting(f));
  EXPECT_FLOAT_EQ(f.deadEndPos.x, x0 + 0.8f);
  // The slide takes about 4.7 s, so at 2 s the fish is still active and can be revived.
  seconds(2);
  EXPECT_GT(x(f), x0);
  f.Relife();
  seconds(1);
  EXPECT_FALSE(f.IsDead());
  EXPECT_TRUE(detecting(f));
  // Revival starts the hunger count afresh instead of going on from the 5 it died with.
  EXPECT_EQ(f.timerCountForEat, TwoTongsFish::kStartCounter);
  EXPECT_FALSE(f.isWantShiWu);
  EXPECT_EQ(state(f.animator.get()), "YouYong");
  f.Dead(true, true);
  seconds(5.3);  // about 4.7 s to come within 0.25 of the end, then 0.3 s of fading
  EXPECT_FALSE(f.game_object().active_self());
}

}  // namespace
}  // namespace leveltest
