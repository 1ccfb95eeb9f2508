// Buying the floor fish in the shop bar with a tap on its button: the price is paid and the fish
// drops (or falls) into the tank and ends on the floor.
#include <gtest/gtest.h>

#include <functional>

#include "floor_fish_fixture.hpp"
#include "level/left_v_menu_bar.hpp"
#include "level/total_money.hpp"

namespace leveltest {
namespace {

class FloorFishShop : public FloorFishScene {};

TEST_F(FloorFishShop, AButtonTapBuysAFloorFish) {
  struct Row {
    const char* name;
    std::function<void(LeftVMenuBar&)> reveal;
    std::function<platform::Button*(LeftVMenuBar&)> button;
    std::function<int(LeftVMenuBar&)> price;
    std::function<GameManager::ObjectList&(GameManager&)> list;
    double landed;  // seconds until it stands on the floor
  };
  const Row rows[] = {
      {"four-legged", [](LeftVMenuBar& b) { b.ShowGMFourLeggedFishButton(); },
       [](LeftVMenuBar& b) { return b.btnGMFourLeggedFish.get(); }, [](LeftVMenuBar& b) { return b.gmFourLeggedFishMoney; },
       [](GameManager& g) -> GameManager::ObjectList& { return g.fourLeggedFishList; }, 2.6},
      {"two-tongs", [](LeftVMenuBar& b) { b.ShowGMTwoTongsFishButton(); },
       [](LeftVMenuBar& b) { return b.btnGMTwoTongsFish.get(); }, [](LeftVMenuBar& b) { return b.gmTwoTongFishMoney; },
       [](GameManager& g) -> GameManager::ObjectList& { return g.twoTongsFishList; }, 1.6},
  };
  // A fish of the player's keeps the level going, so the shop stays open.
  littleFish({2, 0});
  gm().isLevelFail = false;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    r.reveal(bar());  // at once: the first level's own chain never shows these
    seconds(1);       // the button fades in
    const int price = r.price(bar());
    money().SetMoney(price + 10);
    platform::Button* button = r.button(bar());
    ASSERT_TRUE(button && button->game_object().active_in_hierarchy());
    tap(screen_of({button->transform().position().x, button->transform().position().y}));
    EXPECT_EQ(money().GetMoney(), 10);
    ASSERT_EQ(r.list(gm()).size(), 1u);
    JLFish& fish = *r.list(gm())[0]->get_component<JLFish>();
    EXPECT_EQ(gm().GetActiveFoodCount(), 0) << "a press on the bar drops no food";
    seconds(r.landed);
    EXPECT_FLOAT_EQ(fish.transform().position().y, fish.availableSwimArea.y_min());
    EXPECT_TRUE(fish.isInAvailableSwimArea);
    EXPECT_EQ(gm().ObtainAliveFishCount(), 2);
    // Too poor: nothing more.
    tap(screen_of({button->transform().position().x, button->transform().position().y}));
    EXPECT_EQ(r.list(gm()).size(), 1u);
    EXPECT_EQ(money().GetMoney(), 10);
    fish.game_object().set_active(false);
  }
}

}  // namespace
}  // namespace leveltest
