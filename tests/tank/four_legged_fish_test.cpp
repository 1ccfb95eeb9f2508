// The four-legged fish in a real level: its drop onto the floor, the hunger tick, stars eaten
// and diamonds pushed up, the aquarium's blue shells, death, the slide and revival.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/floor_fish_templates.hpp"
#include "floor_fish_fixture.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/pickups/bke.hpp"

namespace leveltest {
namespace {

using platform::GameObject;

// Runs a floor fish in a live level scene, advancing simulated frames and checking position,
// counters and flags after each stretch. The hunger tick lowers one counter a second, and that
// counter decides hunger, starving and death. A star eaten while hungry raises it again and makes
// a drop. Most tests set the counter or the flags directly instead of waiting for them, so hunger,
// meals and death can each be checked alone. Created drops are looked up in the scene, because the
// fish does not hand them back.
class FourLeggedFishTest : public FloorFishScene {
 public:
  using FloorFishScene::star;
};

TEST_F(FourLeggedFishTest, DropsOntoTheFloorLineAndDoesNotTickUntilLanded) {
  FourLeggedFish& f = fourLegged(true);
  // The bottom of the swim area is the line the fish walks on, so posY and the landing height must
  // both equal it.
  const float floor = f.availableSwimArea.y_min();
  EXPECT_FLOAT_EQ(f.posY, floor);
  EXPECT_GT(y(f), f.availableSwimArea.y_max()) << "starts above the tank";
  EXPECT_FALSE(f.isInAvailableSwimArea);
  seconds(1.9);
  EXPECT_FALSE(f.isInAvailableSwimArea);
  seconds(0.5);  // 2.4 s
  EXPECT_TRUE(f.isInAvailableSwimArea) << "counts as in the tank from 2 s";
  EXPECT_TRUE(f.isNeedDropDown);
  // Being in the swim area and having landed are separate flags. Until isNeedDropDown clears,
  // ticks leave the counter alone, so the fall costs the fish no food.
  EXPECT_EQ(f.timerCounter, FourLeggedFish::kStartCounter) << "two ticks passed while dropping";
  seconds(0.2);
  EXPECT_FALSE(f.isNeedDropDown);
  EXPECT_FLOAT_EQ(y(f), floor);
  seconds(0.5);  // 3.2 s: the third tick is the first that counts
  EXPECT_EQ(f.timerCounter, FourLeggedFish::kStartCounter - 1);
  EXPECT_TRUE(f.availableSwimArea.contains(f.transform().position()));
}

TEST_F(FourLeggedFishTest, WalksOnTheFloorLineOnly) {
  FourLeggedFish& f = fourLegged();
  const platform::Rect area = f.availableSwimArea;
  // The extremes start far outside any tank, so the first sample replaces both. The loop then
  // covers 20 s of walking.
  float minX = 1e9f, maxX = -1e9f;
  for (int i = 0; i < 40; ++i) {
    seconds(0.5);
    ASSERT_FLOAT_EQ(y(f), f.posY);
    ASSERT_GE(x(f), area.x_min());
    ASSERT_LE(x(f), area.x_max());
    minX = std::min(minX, x(f));
    maxX = std::max(maxX, x(f));
  }
  EXPECT_GT(maxX - minX, 1.f) << "it wanders";
}

struct TickRow {
  int tick;
  int counter;
  bool hungry, starving, dead;
};

TEST_F(FourLeggedFishTest, HungryAtThreeStarvingAtElevenDeadAtTwentyOne) {
  FourLeggedFish& f = fourLegged();
  // The counter is 11 minus the tick: tick 3 leaves 8 (hungry), tick 11 leaves 0 (starving), tick
  // 21 leaves -10 (dead). Rows hold running totals, so each wait is only the difference from the
  // row before.
  const TickRow rows[] = {
      {1, 10, false, false, false}, {2, 9, false, false, false}, {3, 8, true, false, false},
      {10, 1, true, false, false},  {11, 0, true, true, false},  {20, -9, true, true, false},
      {21, -10, true, true, true},  {25, -10, true, true, true},  // a dead fish's tick has stopped
  };
  // Half a second of offset puts each check midway between two ticks, where a frame of rounding
  // cannot change the count.
  seconds(0.5);
  int done = 0;
  for (const TickRow& r : rows) {
    SCOPED_TRACE("tick " + std::to_string(r.tick));
    seconds(r.tick - done);
    done = r.tick;
    EXPECT_EQ(f.timerCounter, r.counter);
    EXPECT_EQ(f.isNeedFood, r.hungry);
    EXPECT_EQ(f.isStarveState, r.starving);
    EXPECT_EQ(f.IsDead(), r.dead);
    if (!r.dead) {
      EXPECT_EQ(f.animator->get_bool("isStarveState"), r.starving);
    }
  }
}

TEST_F(FourLeggedFishTest, NeverDiesOfHungerInTheAquarium) {
  FourLeggedFish& f = fourLegged();
  f.isXNiLevelFish = true;
  seconds(30.5);
  // Thirty ticks take the counter to -19, well past the -10 that kills a fish in an ordinary
  // level.
  EXPECT_EQ(f.timerCounter, FourLeggedFish::kStartCounter - 30);
  EXPECT_FALSE(f.IsDead());
  EXPECT_TRUE(f.isStarveState);
}

// A hungry fish standing on the floor with a star put at its body.
JingBi& FeedStar(FourLeggedFishTest& t, FourLeggedFish& f, int counter) {
  // The counter and both flags are set together so that they agree as they would after real ticks.
  // Zero already counts as starving.
  f.timerCounter = counter;
  f.isNeedFood = true;
  f.isStarveState = counter <= 0;
  return t.star({f.transform().position().x, f.transform().position().y + 0.3f});
}

TEST_F(FourLeggedFishTest, StarMealSetsTheCounterFromAThirdOfWhatWasLeft) {
  struct Row {
    int before, after;
  };
  // The result is 21 plus a whole third of what was left, with a negative rest counted as zero: 5
  // gives 21 + 1 = 22, -3 gives 21, and 30 gives 21 + 10 = 31.
  for (Row r : {Row{5, 22}, Row{-3, 21}, Row{0, 21}, Row{30, 31}}) {
    SCOPED_TRACE("counter " + std::to_string(r.before));
    FourLeggedFish& f = fourLegged();
    JingBi& s = FeedStar(*this, f, r.before);
    frames(3);
    EXPECT_FALSE(s.game_object().active_self()) << "the star is eaten";
    EXPECT_EQ(f.timerCounter, r.after);
    EXPECT_FALSE(f.isNeedFood);
    EXPECT_FALSE(f.isStarveState);
    // The fed fish is hidden so that it cannot take the star meant for the next row's fish.
    f.game_object().set_active(false);
  }
}

TEST_F(FourLeggedFishTest, EatsOnlyUncollectedStarsWhenHungry) {
  FourLeggedFish& f = fourLegged();
  // This wait and the three frames below stay under one second, so no tick can change the counter
  // between the two readings.
  seconds(0.2);
  const int before = f.timerCounter;
  JingBi& full = star({x(f), y(f) + 0.3f});  // not hungry yet
  frames(3);
  EXPECT_TRUE(full.game_object().active_self());
  EXPECT_EQ(f.timerCounter, before);
  // The star has to go before hunger is switched on. Otherwise the fish would eat it and clear
  // isNeedFood, and the coin would prove nothing.
  engine.destroy(&full.game_object());
  f.isNeedFood = true;
  JingBi& coin = *gm().CreateJingBi(JingBiType::JingSe, {x(f), y(f) + 0.3f}, 10, true)->get_component<JingBi>();
  frames(3);
  EXPECT_TRUE(coin.game_object().active_self()) << "only stars";
  EXPECT_TRUE(f.isNeedFood);
  EXPECT_TRUE(unlistedDrops(JingBiType::ZhuangShi).empty());
}

TEST_F(FourLeggedFishTest, EveryStarPushesUpADiamondThatFallsAndIsThenGone) {
  FourLeggedFish& f = fourLegged();
  FeedStar(*this, f, 4);
  const float mealX = x(f);  // the fish walks on while the diamond rises
  frames(3);
  std::vector<JingBi*> made = unlistedDrops(JingBiType::ZhuangShi);
  ASSERT_EQ(made.size(), 1u) << "made by the fish itself, outside the controller's list";
  // The handle turns false once the object is destroyed. The raw pointer in the list could not be
  // asked by then.
  platform::Ref<GameObject> diamond(&made[0]->game_object());
  const float top = f.availableSwimArea.y_max() - 0.3f;
  EXPECT_LT(y(*made[0]), top - 1);
  // Counting starts at 3 for the frames already run. The expected 1.35 s is 81 frames, and the
  // limit of 200 keeps a drop that is never released from hanging the test.
  int held = 3;  // frames since the meal
  while (!made[0]->isReadyToFalldown && held < 200) frames(1), ++held;
  EXPECT_NEAR(held / 60.0, 1.35, 0.05) << "held for the push";
  EXPECT_NEAR(y(*made[0]), top, 0.01f) << "pushed up to the top of the swim area";
  EXPECT_NEAR(x(*made[0]), mealX, 0.05f);
  seconds(1);
  EXPECT_LT(y(*made[0]), top - 0.3f) << "then it falls like any drop";
  // It falls to the drops' floor line, lies 2.5 s and fades; nobody reuses it, so it goes.
  seconds(20);
  EXPECT_FALSE(diamond);
}

TEST_F(FourLeggedFishTest, ACollectedDiamondFliesToTheCounterAndPaysOnce) {
  FourLeggedFish& f = fourLegged();
  FeedStar(*this, f, 4);
  frames(3);
  JingBi* d = unlistedDrops(JingBiType::ZhuangShi).at(0);
  // The push lasts about 1.35 s, so the diamond is collected in the middle of it and the flight
  // has to take over from the rise.
  seconds(0.5);  // still rising
  const int before = money().GetMoney();
  d->SetCollected(true);
  seconds(3);
  EXPECT_EQ(money().GetMoney(), before + JingBi::WorthOf(JingBiType::ZhuangShi).money);
  EXPECT_TRUE(unlistedDrops(JingBiType::ZhuangShi).empty());
}

TEST_F(FourLeggedFishTest, InTheAquariumEveryThirdMealPushesUpABlueShell) {
  FourLeggedFish& f = fourLegged();
  f.isXNiLevelFish = true;
  std::vector<int> shellsAfter;
  for (int meal = 1; meal <= 9; ++meal) {
    // Each meal clears the hunger, so it must be set again before the next star or the fish would
    // ignore it.
    FeedStar(*this, f, 3);
    frames(3);
    int shells = 0;
    for (BKe* b : engine.find_objects_of_type<BKe>(true)) {
      EXPECT_EQ(b->type, BKeType::Blue);
      if (!b->game_object().destroying()) ++shells;
    }
    shellsAfter.push_back(shells);
  }
  // The count is the number of meals divided by three, rounded down: 2 meals give 0, 3 give 1, 8
  // give 2. All nine meals take 27 frames, too short for an early shell to leave the tank.
  EXPECT_EQ(shellsAfter, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 3}));
  EXPECT_EQ(f.eatShiWuCntInXNiLevel, 9);
  EXPECT_TRUE(unlistedDrops(JingBiType::ZhuangShi).empty()) << "no diamonds in the aquarium";
}

// The pushed shell is held on its way up (the tween alone moves it), then falls like any shell.
TEST_F(FourLeggedFishTest, ThePushedShellRisesHeldToTheTopAndThenFalls) {
  FourLeggedFish& f = fourLegged();
  f.isXNiLevelFish = true;
  for (int meal = 1; meal <= 3; ++meal) {
    FeedStar(*this, f, 3);
    frames(3);
  }
  const std::vector<BKe*> shells = engine.find_objects_of_type<BKe>(true);
  ASSERT_EQ(shells.size(), 1u);
  BKe& shell = *shells[0];
  const float top = f.availableSwimArea.y_max() - 0.3f;
  EXPECT_FALSE(shell.isReadyToFalldown) << "held while pushed";
  seconds(1.1);
  EXPECT_FALSE(shell.isReadyToFalldown);
  seconds(0.15);  // 1.25 s after the meal
  EXPECT_TRUE(shell.isReadyToFalldown);
  // The tolerance is wider than the diamond's because the shell may already have fallen a little
  // since its release.
  EXPECT_NEAR(y(shell), top, 0.1f) << "the push ends at the top";
  seconds(1);
  EXPECT_LT(y(shell), top - 0.2f) << "then it falls";
}

TEST_F(FourLeggedFishTest, DeadFishSlidesOnAndFadesAway) {
  FourLeggedFish& f = fourLegged();
  seconds(0.3);
  // In the middle of the floor, last heading left.
  const float x0 = f.availableSwimArea.x_min() + f.availableSwimArea.width / 2;
  const bool left = true;
  f.transform().set_position({x0, f.posY, 0});
  // The target lies to the left of the fish, and the slide takes its direction from that. From the
  // middle of the floor the end is 0.8 further left, and the clamp matters only near a wall.
  f.targetPos = {x0 - 1, f.posY};
  f.Dead(true, true);
  EXPECT_TRUE(f.IsDead());
  EXPECT_EQ(f.animator->get_bool("isDead"), true);
  const float end = std::clamp(x0 + (left ? -0.8f : 0.8f), f.availableSwimArea.x_min(), f.availableSwimArea.x_max());
  EXPECT_FLOAT_EQ(f.deadEndPos.x, end);
  EXPECT_FLOAT_EQ(f.deadEndPos.y, f.posY);
  seconds(2);
  EXPECT_TRUE(left ? x(f) < x0 : x(f) > x0) << "slides the way it was going";
  EXPECT_FLOAT_EQ(alpha(f), 1);
  seconds(4);  // within 0.25 of the end after about 4.7 s, then 0.35 s of fading
  EXPECT_FALSE(f.game_object().active_self());
  EXPECT_EQ(gm().ObtainAliveFishCount(), 0);
}

TEST_F(FourLeggedFishTest, RevivedFishLivesAgainAndCanDieAndFadeAgain) {
  FourLeggedFish& f = fourLegged();
  seconds(0.3);
  f.Dead(true, true);
  seconds(0.5);
  f.Relife();
  EXPECT_TRUE(f.isReLifeing);
  seconds(1);  // the revival clip and 0.08 s
  EXPECT_FALSE(f.IsDead());
  EXPECT_FALSE(f.isReLifeing);
  EXPECT_EQ(f.timerCounter, FourLeggedFish::kStartCounter);
  EXPECT_EQ(state(f.animator.get()), "Walk");
  // Three ticks fit into this wait, so the counter restarts from its full value and goes on
  // falling once a second.
  seconds(3.1);
  EXPECT_EQ(f.timerCounter, FourLeggedFish::kStartCounter - 3) << "the tick runs again";
  // Revived as it began to fade: the fade is called off, and the next death fades again.
  f.Dead(true, true);
  // The limit is 10 s, about twice the time a slide needs. The assertion after the loop tells a
  // fade that began from a loop that ran out.
  for (int i = 0; i < 600 && !f.isDeadFadeOut; ++i) frames(1);
  ASSERT_TRUE(f.isDeadFadeOut);
  // Six frames are 0.1 s of a 0.35 s fade, so the sprite is partly transparent when the fish is
  // revived. A fade left running would have hidden it within the next second.
  frames(6);
  ASSERT_LT(alpha(f), 1);
  f.Relife();
  seconds(1);
  EXPECT_FLOAT_EQ(alpha(f), 1);
  EXPECT_TRUE(f.game_object().active_self());
  f.Dead(true, true);
  seconds(6);
  EXPECT_FALSE(f.game_object().active_self());
}

TEST_F(FourLeggedFishTest, ReusedFishStartsAfresh) {
  FourLeggedFish& f = fourLegged();
  const std::string id = f.uniqueIDString;
  f.Dead(true, true);
  seconds(6);
  ASSERT_FALSE(f.game_object().active_self());
  GameObject* again = gm().CreateFourLeggedFish(true);
  ASSERT_EQ(again, &f.game_object());
  EXPECT_FALSE(f.IsDead());
  EXPECT_FALSE(f.isDeadFadeOut);
  EXPECT_TRUE(f.isNeedDropDown);
  EXPECT_EQ(f.timerCounter, FourLeggedFish::kStartCounter);
  // The object is the same but the identifier is new, so whatever remembers the old identifier can
  // tell that this is another fish.
  EXPECT_NE(f.uniqueIDString, id);
  EXPECT_FLOAT_EQ(alpha(f), 1);
  EXPECT_EQ(f.spriteRenderer()->sorting_order, f.sortingOrder);
  EXPECT_GE(f.sortingOrder, 0);
  EXPECT_LT(f.sortingOrder, 70);
  seconds(2.6);
  EXPECT_FLOAT_EQ(y(f), f.posY);
  EXPECT_EQ(state(f.animator.get()), "Walk");
}

TEST(FloorFishAnimators, NameOnlyTheirOwnStatesAndParameters) {
  // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
  // the reported problems.
  EXPECT_EQ(content::FourLeggedFishAnimatorController()->validate(), std::vector<std::string>{});
  EXPECT_EQ(content::TwoTongsFishAnimatorController()->validate(), std::vector<std::string>{});
}

}  // namespace
}  // namespace leveltest
