// The food pool (oldest inactive pellet of the kind reused, charging and the cap) and the
// nearest-food queries.
#include <gtest/gtest.h>

#include "level_scene_fixture.hpp"

namespace leveltest {
namespace {

// Drives the level's food methods directly: pellets are dropped through CreateShiWu, their flags
// are set by hand in place of eating or waiting, and the result is read from shiwuList, the money
// or the pellet a query returns. Each test starts from a loaded level with room for nine pellets
// and 1000 money, so neither limit interferes unless the test lowers it. List order matters
// throughout, as it decides both which pellet is reused and which wins a tie.
class TankLists : public LevelScene {
 protected:
  void SetUp() override {
    LevelScene::SetUp();
    load();
    bar().currentMaxShiWuCount = 9;
    money().SetMoney(1000);
  }
  ShiWu& drop(ShiWuType type, platform::Vec2 at, bool fromSave = false) {
    // The new pellet is taken to be the last in the list, which holds only when the call appends
    // one. A reused or refused pellet leaves the list as it was, so tests expecting either call
    // CreateShiWu themselves.
    gm().CreateShiWu(type, at, fromSave);
    return *pellet(gm().shiwuList.size() - 1);
  }
  // Ready to be eaten, as after its readiness delay.
  static void ready(ShiWu& s) { s.isReady = true; }
};

TEST_F(TankLists, OldestInactivePelletOfTheKindIsReused) {
  ShiWu& a = drop(ShiWuType::Little, {0, 1});
  drop(ShiWuType::Little, {1, 1});
  ShiWu& c = drop(ShiWuType::Little, {2, 1});
  frames(1);
  a.game_object().set_active(false);
  c.game_object().set_active(false);
  // Both a and c could serve here. The list stays at three and a, the earlier entry, moves to x =
  // -1.
  gm().CreateShiWu(ShiWuType::Little, {-1, 0}, false);
  ASSERT_EQ(gm().shiwuList.size(), 3u);
  EXPECT_TRUE(a.game_object().active_self());
  EXPECT_FALSE(c.game_object().active_self());
  EXPECT_NEAR(a.transform().position().x, -1, 1e-5);
  EXPECT_FALSE(a.isReady);
}

TEST_F(TankLists, OtherKindsAndSavedPelletsAreMadeNew) {
  ShiWu& a = drop(ShiWuType::Little, {0, 1});
  frames(1);
  a.game_object().set_active(false);
  gm().CreateShiWu(ShiWuType::Medium, {0, 0}, false);
  EXPECT_EQ(gm().shiwuList.size(), 2u);
  EXPECT_FALSE(a.game_object().active_self());
  // The kind matches the waiting pellet this time, so only the saved flag forces a new one.
  gm().CreateShiWu(ShiWuType::Little, {0, 0}, true);
  EXPECT_EQ(gm().shiwuList.size(), 3u);
  EXPECT_FALSE(a.game_object().active_self());
}

TEST_F(TankLists, ChargingAndCap) {
  struct Row {
    const char* name;
    int money;
    int cap;
    int sinking;
    ShiWuType type;
    bool fromSave;
    bool dropped;
    int moneyAfter;
    bool blink;
  };
  // Prices show as the drop in money: the potion takes 300 down to 50, so it costs 250. Only the
  // lack of money starts the blink; a refusal by the cap leaves it off.
  const Row rows[] = {
      {"plain pellet costs 5", 200, 3, 0, ShiWuType::Little, false, true, 195, false},
      {"cap reached", 200, 3, 3, ShiWuType::Little, false, false, 200, false},
      {"potion ignores the cap", 300, 3, 3, ShiWuType::yaoshui, false, true, 50, false},
      {"four coins are too few", 4, 3, 0, ShiWuType::Little, false, false, 4, true},
      {"saved pellet is free and ignores the cap", 0, 1, 1, ShiWuType::Little, true, true, 0, false},
  };
  for (const Row& r : rows) {
    load();
    bar().currentMaxShiWuCount = r.cap;
    // Pays for the filler pellets, which are charged like any other. The row's own amount is set
    // after them, so moneyAfter reflects the tested drop alone.
    money().SetMoney(1000);
    for (int i = 0; i < r.sinking; ++i) gm().CreateShiWu(ShiWuType::Little, {0.5f * i, 1}, false);
    money().SetMoney(r.money);
    std::size_t before = gm().shiwuList.size();
    gm().CreateShiWu(r.type, {-2, 0}, r.fromSave);
    // No pellet is inactive here, so a drop cannot reuse one and must show as a longer list.
    EXPECT_EQ(gm().shiwuList.size() > before, r.dropped) << r.name;
    EXPECT_EQ(money().GetMoney(), r.moneyAfter) << r.name;
    EXPECT_EQ(money().isBlinkNoMoney, r.blink) << r.name;
  }
}

TEST_F(TankLists, ActiveFoodCountLeavesOutPotionsSpatFadingAndEaten) {
  ShiWu& plain = drop(ShiWuType::Little, {0, 1});
  ShiWu& potion = drop(ShiWuType::yaoshui, {1, 1});
  ShiWu& spat = drop(ShiWuType::Medium, {2, 1});
  ShiWu& eaten = drop(ShiWuType::Little, {3, 1});
  frames(1);
  spat.isReleaseBySeaHorse = true;
  eaten.SetEated();
  EXPECT_EQ(gm().GetActiveFoodCount(), 1);
  plain.FadeOut();
  // The potion and the spat pellet are still there, but neither counts as food, so losing the
  // plain one leaves zero.
  EXPECT_EQ(gm().GetActiveFoodCount(), 0);
  EXPECT_EQ(gm().GetActiveShiWuCountForXNiLevel(), 3) << "the aquarium counts every active object";
  (void)potion;
}

TEST_F(TankLists, NearestPelletTieKeepsTheEarlierAndStrictlyNearerWins) {
  ShiWu& left = drop(ShiWuType::Little, {-1, 0});
  ShiWu& right = drop(ShiWuType::Little, {1, 0});
  ShiWu& near = drop(ShiWuType::Medium, {0.5f, 0.5f});
  ready(left);
  ready(right);
  // Both are at distance 1, so the first dropped wins. The Medium pellet at about 0.71 is nearer
  // but not ready yet; once it is, it wins although Little was asked for.
  EXPECT_EQ(gm().ObtainClosestShiwu({0, 0}, false, false, ShiWuType::Little), &left);
  ready(near);
  EXPECT_EQ(gm().ObtainClosestShiwu({0, 0}, false, false, ShiWuType::Little), &near);
}

TEST_F(TankLists, NearestPelletSkipsUnreadyExpiredEatenAndWrongKinds) {
  ShiWu& notReady = drop(ShiWuType::Little, {0, 0.1f});
  ShiWu& exotic = drop(ShiWuType::Pisa, {0, 0.2f});
  ShiWu& fading = drop(ShiWuType::Little, {0, 0.3f});
  ShiWu& far = drop(ShiWuType::biggest, {0, 2});
  ready(exotic);
  ready(fading);
  ready(far);
  fading.isExpire = true;
  (void)notReady;
  // The pellets at 0.1, 0.2 and 0.3 are passed over as unready, exotic and expired, which leaves
  // the one at distance 2.
  EXPECT_EQ(gm().ObtainClosestShiwu({0, 0}, false, false, ShiWuType::Little), &far);
  EXPECT_EQ(gm().ObtainClosestShiwu({0, 0}, false, true, ShiWuType::Pisa), &exotic);
  EXPECT_EQ(gm().ObtainClosestShiwu({0, 0}, true, false, ShiWuType::Little), &exotic) << "aliens eat any kind";
}

TEST_F(TankLists, WhileAnAlienLivesFishFindNoFoodButAliensDo) {
  ShiWu& s = drop(ShiWuType::Little, {0, 0});
  ready(s);
  gm().ShowBlueAlien({3, 0});
  EXPECT_EQ(gm().ObtainClosestShiwu({0, 0}, false, false, ShiWuType::Little), nullptr);
  EXPECT_EQ(gm().ObtainClosestShiwu({0, 0}, true, false, ShiWuType::Little), &s);
}

TEST_F(TankLists, NothingFound) {
  EXPECT_EQ(gm().ObtainClosestShiwu({0, 0}, false, false, ShiWuType::Little), nullptr);
  platform::Vec2 p = gm().ObtainShortestDistanceOfExoticShiWu({0, 0}, ShiWuType::JTui);
  EXPECT_EQ(p.x, -1000.f);
  EXPECT_EQ(p.y, -1000.f);
  EXPECT_TRUE(GameManager::IsNoPosition(p));
  // An eaten pellet of the right kind must give the same no-position answer as an empty list.
  drop(ShiWuType::Little, {1, 1}).SetEated();
  EXPECT_TRUE(GameManager::IsNoPosition(gm().ObtainShortestDistanceOfExoticShiWu({0, 0}, ShiWuType::Little)));
}

TEST_F(TankLists, ExoticPositionIsMovedSidewaysOnly) {
  drop(ShiWuType::JTui, {2, 1});
  drop(ShiWuType::JTui, {-1, 0.5f});
  for (int i = 0; i < 20; ++i) {
    // The pellet at (-1, 0.5) is about 1.12 away against 2.24 for the other. Its x may come back
    // anywhere from -1.3 to -0.7, hence the repeated calls, while y is exact.
    platform::Vec2 p = gm().ObtainShortestDistanceOfExoticShiWu({0, 0}, ShiWuType::JTui);
    EXPECT_NEAR(p.x, -1, 0.3f + 1e-5f);
    EXPECT_FLOAT_EQ(p.y, 0.5f);
  }
}

}  // namespace
}  // namespace leveltest
