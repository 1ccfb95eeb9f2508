// Pellets in a real level scene: sinking, readiness, landing and fading, reuse and the record.
#include <gtest/gtest.h>

#include "../level/level_scene_fixture.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/storage/record.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/fish/zj_fish.hpp"

namespace leveltest {
namespace {

// Each test starts in a loaded level whose fish stay fed and where up to nine pellets may be out
// at once. It then moves time on by frames or seconds, so the expected positions and states follow
// from the pellet's own speed and timers.
class Pellet : public LevelScene {
 protected:
  void SetUp() override {
    LevelScene::SetUp();
    load();
    // The starting fish are kept fed, so every pellet here sinks untouched.
    frames(1);
    for (auto& ref : gm().zjFishList)
      if (auto* f = ref->get_component<ZJFish>()) {
        // The counter runs down towards hunger, so 1000 keeps it far off; clearing the flag covers
        // a fish that is already hungry after the first frame.
        f->countTimer = 1000;
        f->isWantShiWu = false;
      }
    bar().currentMaxShiWuCount = 9;
    money().SetMoney(1000);
  }
  ShiWu& drop(platform::Vec2 at, ShiWuType type = ShiWuType::Little) {
    gm().CreateShiWu(type, at, false);
    // Takes the last entry of the list. That is the pellet just asked for when the list grows, or
    // when the reused one is also the last, as in the reuse test with its single pellet.
    return *pellet(gm().shiwuList.size() - 1);
  }
  // The world height of the floor line, 20 pixels above the bottom of the screen.
  float floor_line() { return platform::Camera::main()->screen_to_world_point({0, 20}).y; }
  bool collider_on(ShiWu& s) { return s.game_object().get_component<platform::BoxCollider2D>()->enabled(); }
  float alpha(ShiWu& s) { return s.game_object().get_component<platform::SpriteRenderer>()->alpha(); }
};

TEST_F(Pellet, SinksAtHalfAUnitASecondToTheFloorLineThenFades) {
  ShiWu& s = drop({0, 2});
  frames(1);
  seconds(1);
  EXPECT_NEAR(s.transform().position().y, 1.5f, 0.02f);
  EXPECT_NEAR(s.transform().position().x, 0, 1e-5f);
  // At half a unit a second 5.4 units take 10.8 s. With the second above 11.5 s have passed, which
  // leaves about 0.7 s for the fade.
  seconds(10.5);  // 5.4 units to fall
  EXPECT_TRUE(s.isReachBottom);
  EXPECT_TRUE(s.isExpire);
  EXPECT_NEAR(s.transform().position().y, floor_line(), 0.1f + 1e-4f);
  EXPECT_FALSE(s.game_object().active_self());
  EXPECT_FALSE(collider_on(s));
}

TEST_F(Pellet, FadeTakesAFifthOfASecond) {
  // A pellet counts as landed within 0.1 of the line, so 0.05 above it lands without any visible
  // fall.
  ShiWu& s = drop({0, floor_line() + 0.05f});
  frames(1);
  EXPECT_TRUE(s.isExpire) << "dropped on the line it lands at once";
  EXPECT_TRUE(s.game_object().active_self());
  seconds(0.1);
  EXPECT_TRUE(s.game_object().active_self());
  seconds(0.15);
  EXPECT_FALSE(s.game_object().active_self());
}

TEST_F(Pellet, EdibleAfterItsDelayNotBefore) {
  ShiWu& s = drop({0, 2});
  frames(1);
  EXPECT_FALSE(s.isReady);
  EXPECT_FALSE(collider_on(s));
  // The edible delay is random, so the test looks only at its two sure sides: the first frame and
  // a time by which it has run out.
  seconds(0.65);
  EXPECT_TRUE(s.isReady);
  EXPECT_TRUE(collider_on(s));
}

TEST_F(Pellet, LandingBeforeTheEdibleDelayKeepsTheColliderOff) {
  platform::Random::queue_values({0.0f});  // the shortest delay, 0.2 s: it falls inside the fade
  // It sinks 0.05 to come within 0.1 of the line, which takes 0.1 s. At 0.15 s it is fading, and
  // the delay of 0.2 s ends before the fade does at about 0.3 s.
  ShiWu& s = drop({0, floor_line() + 0.15f});
  seconds(0.15);
  ASSERT_TRUE(s.isExpire);
  ASSERT_TRUE(s.game_object().active_self());
  // Checking frame by frame to the end of the fade also covers the frame in which the delay runs
  // out.
  while (s.game_object().active_self()) {
    frames(1);
    EXPECT_FALSE(collider_on(s));
    EXPECT_FALSE(s.isReady);
  }
}

TEST_F(Pellet, PausedFlagHoldsItButTheDelayStillRuns) {
  ShiWu& s = drop({0, 2});
  frames(1);
  float y = s.transform().position().y;
  // Only the flag is set; the engine's time goes on. The sinking obeys the flag and the edible
  // delay does not.
  Global::isGamePaused = true;
  seconds(1);
  EXPECT_FLOAT_EQ(s.transform().position().y, y);
  EXPECT_TRUE(s.isReady);
  // The flag is global and would hold the pellets of later tests too. The checks above are
  // EXPECTs, so a failure still reaches this line.
  Global::isGamePaused = false;
}

TEST_F(Pellet, ReuseStartsAgainFullyOpaque) {
  ShiWu& s = drop({0, floor_line() + 0.05f});
  std::string tag = s.myTag;
  seconds(0.5);
  ASSERT_FALSE(s.game_object().active_self());
  EXPECT_EQ(alpha(s), 0.f);
  ShiWu& again = drop({1, 2});
  // Without the same object coming back, the checks on s below would say nothing about reuse. The
  // fade left its alpha at 0, which the new drop has to undo.
  ASSERT_EQ(&again, &s);
  EXPECT_FALSE(s.isExpire);
  EXPECT_FALSE(s.isReachBottom);
  EXPECT_NE(s.myTag, tag);
  seconds(0.1);
  EXPECT_FLOAT_EQ(alpha(s), 1.f);
  EXPECT_NEAR(s.transform().position().x, 1, 1e-5f);
}

TEST_F(Pellet, SortingOrderWithinItsRange) {
  for (int i = 0; i < 9; ++i) drop({0.3f * i - 1.5f, 1});
  frames(1);
  for (auto& ref : gm().shiwuList) {
    int order = ref->get_component<platform::SpriteRenderer>()->sorting_order;
    EXPECT_GE(order, 100);
    EXPECT_LE(order, 549);
  }
}

TEST_F(Pellet, EatenPelletIsFreeAtOnce) {
  ShiWu& s = drop({0, 2});
  seconds(1);
  // No frame runs between the meal and the checks, so the pellet has to leave play and the food
  // count within this call.
  s.SetEated();
  EXPECT_FALSE(s.game_object().active_self());
  EXPECT_FALSE(collider_on(s));
  EXPECT_EQ(gm().GetActiveFoodCount(), 0);
}

TEST_F(Pellet, RecordKeepsOnlySinkingPellets) {
  ShiWu& sinking = drop({1.5f, 2});
  ShiWu& fading = drop({0, floor_line() + 0.05f});
  ShiWu& eaten = drop({-1, 2}, ShiWuType::Medium);
  // One frame lands the low pellet but does not finish its fade, so it is still active when its
  // record is asked for.
  frames(1);
  eaten.SetEated();
  ASSERT_TRUE(fading.isExpire);
  EXPECT_EQ(fading.GetSaveData(), "");
  EXPECT_EQ(eaten.GetSaveData(), "");
  ShiWuDataObject back;
  ASSERT_TRUE(platform::read_record(sinking.GetSaveData(), back));
  EXPECT_EQ(back.type, ShiWuType::Little);
  EXPECT_FLOAT_EQ(back.pos.x, 1.5f);
  EXPECT_NEAR(back.pos.y, 2, 0.02f);
}

TEST_F(Pellet, DumpShowsItsState) {
  ShiWu& s = drop({0, 2});
  frames(1);
  EXPECT_STREQ(s.StateName(), "sinking");
  seconds(0.7);
  EXPECT_STREQ(s.StateName(), "sinking-ready");
  // Called in mid-water: fading does not depend on having landed.
  s.FadeOut();
  EXPECT_STREQ(s.StateName(), "fading");
  seconds(0.3);
  EXPECT_STREQ(s.StateName(), "faded");
}

}  // namespace
}  // namespace leveltest
