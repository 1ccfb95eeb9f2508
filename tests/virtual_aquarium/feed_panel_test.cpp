// Feeding in the virtual tank: the need list of the tank's fish, the panel's buttons, food on
// demand up to what is needed, each kind of item and where it comes, and the cookie fish's drop.
#include "aquarium_fixture.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/pickups/jing_bi.hpp"
#include "tank/pickups/shi_wu.hpp"
#include "virtual_aquarium/xni_feed_panel.hpp"
#include "virtual_aquarium/xni_t_you_fish.hpp"

namespace xnitest {
namespace {

using K = XNiFishType;
using R = RequiredShiWuType;
using Z = ZJFishType;

// Root of the panel in the scene. The buttons lie under its Content child, and that child, not
// this root, is what the tests check to tell whether the panel is open.
const char* const kPanel = "Canvas/GUI/XNiMenuBar/XNiFeedPanel";

// Each test starts with the aquarium scene loaded and its controller started, then adds its own
// fish straight into the level instead of buying them in the shop.
class Feeding : public Aquarium {
 protected:
  void SetUp() override {
    Aquarium::SetUp();
    load();
  }
  // With a record the fish is made as one of the player's own, and the record's food decides what
  // it asks for. With nullptr it is a plain tank fish, the sort countOf() counts. The frame
  // afterwards lets the new fish start before a test changes its fields.
  ZJFish& fish(Z kind, XNiPurchasedFishData* record, platform::Vec2 at = {0, 0}) {
    platform::GameObject* go =
        level().CreateZJFish(kind, at, Direction::Left, false, false, 0, 0, {}, 50, 0, record != nullptr, record);
    frames(1);
    return *go->get_component<ZJFish>();
  }
  XNiFeedPanel& panel() { return *engine.find(kPanel)->get_component<XNiFeedPanel>(); }
  // Counts the fish of a kind that are swimming now as food: inactive ones and the player's own
  // fish are left out, so a hunter never adds to the count of its prey.
  int countOf(Z kind) {
    int n = 0;
    for (auto& ref : level().zjFishList)
      if (ref && ref->active_in_hierarchy())
        if (auto* f = ref->get_component<ZJFish>(); f->type == kind && !f->isXNiLevelFish) ++n;
    return n;
  }
  // Calls the button's handler directly, so the panel need not be open and the button need not be
  // showing.
  void press(R kind) { panel().OnShiWuItemBtnClick(kind); frames(1); }
};

TEST_F(Feeding, TheNeedListHoldsOneEntryPerFishAndThePanelAButtonPerKind) {
  XNiPurchasedFishData pizza = Bought(K::LitterZJFish, "Pizza", R::PiSa), plain = Bought(K::LitterZJFish, "Plain");
  fish(Z::Little, &pizza, {-3, 2});
  fish(Z::Little, &plain, {-1, 2});
  // All fed: nobody eats anybody while the panel refreshes.
  for (auto [kind, at] : {std::pair{Z::BigSRY, platform::Vec2{1, -2}}, std::pair{Z::XiaoSRY, platform::Vec2{3, 2}}}) {
    ZJFish& f = fish(kind, nullptr, at);
    f.countTimer = 100;
    f.isWantShiWu = false;
  }
  platform::GameObject* alien = level().CreateXNiTYouFish(K::DaBlueAlienFish);
  auto* blue = alien->get_component<XNiTYouFish>();
  blue->xniFishData = Bought(K::DaBlueAlienFish, "Blue", R::DaSRY);
  blue->needShiWuTimeCounter = 100;
  frames(1);
  // Five fish give four entries: Plain takes normal food and adds none. The comparison is ordered,
  // with the tank fish in the order they were added and the alien's need last.
  EXPECT_EQ(level().ObtainRequireShiWuTypeList(), (std::vector<R>{R::PiSa, R::XiaoSRY, R::LitterZJFish, R::DaSRY}));
  seconds(3);  // the panel's refresh
  click("Canvas/GUI/XNiMenuBar/Menus/BtnWY");
  for (auto [kind, on] : {std::pair{R::PiSa, true}, std::pair{R::XiaoSRY, true}, std::pair{R::LitterZJFish, true},
                          std::pair{R::DaSRY, true}, std::pair{R::BQL, false}, std::pair{R::JTui, false},
                          std::pair{R::XingXing, false}, std::pair{R::JingGuizi, false}})
    EXPECT_EQ(shown(std::string(kPanel) + "/" + XNiFeedPanel::ItemPath(kind)), on) << static_cast<int>(kind);
  click(std::string(kPanel) + "/Content/BtnClose");
  EXPECT_FALSE(shown(std::string(kPanel) + "/Content"));
}

TEST_F(Feeding, AnEmptyNeedListKeepsThePanelShutAndTheFeedButtonTogglesIt) {
  XNiPurchasedFishData plain = Bought(K::LitterZJFish, "Plain");
  fish(Z::Little, &plain);
  // The wait lets the panel refresh, so the press below is judged against the need list with Plain
  // already in the tank.
  seconds(3);
  click("Canvas/GUI/XNiMenuBar/Menus/BtnWY");
  EXPECT_FALSE(shown(std::string(kPanel) + "/Content"));

  XNiPurchasedFishData bug = Bought(K::BigHead, "Bug", R::JingGuizi);
  fish(Z::BigHead, &bug);
  seconds(3);
  click("Canvas/GUI/XNiMenuBar/Menus/BtnWY");
  EXPECT_TRUE(shown(std::string(kPanel) + "/Content"));
  click("Canvas/GUI/XNiMenuBar/Menus/BtnWY");
  EXPECT_FALSE(shown(std::string(kPanel) + "/Content"));
}

TEST_F(Feeding, APressDropsFoodOnlyWhileLessThanIsNeededIsInTheWater) {
  XNiPurchasedFishData a = Bought(K::DaSRY, "A", R::XiaoSRY), b = Bought(K::DaSRY, "B", R::XiaoSRY);
  ZJFish& hunter = fish(Z::BigSRY, &a);
  fish(Z::BigSRY, &b);
  hunter.countTimer = 100;  // not hungry: the prey stays in the water
  seconds(3);
  // The piranhas dropped as food themselves hunt little fish: the panel offers those too.
  press(R::XiaoSRY);
  press(R::XiaoSRY);
  // Two hunters need one XiaoSRY each, so the first two presses drop one apiece and the third,
  // with two already swimming, adds nothing.
  EXPECT_EQ(countOf(Z::XiaoSRY), 2);
  press(R::XiaoSRY);
  EXPECT_EQ(countOf(Z::XiaoSRY), 2);
  // Takes one prey out as if it had been eaten. The count falls from 2 to 1, below the need of 2,
  // so the next press drops one again.
  for (auto& ref : level().zjFishList)
    if (auto* f = ref->get_component<ZJFish>(); f->type == Z::XiaoSRY) {
      ref->set_active(false);
      break;
    }
  press(R::XiaoSRY);
  EXPECT_EQ(countOf(Z::XiaoSRY), 2);
  EXPECT_NE(std::count(panel().shiwuTypeList.begin(), panel().shiwuTypeList.end(), R::XiaoSRY), 0);
}

TEST_F(Feeding, EachKindOfItemAndWhereItComes) {
  const platform::Rect& a = level().availableSwimArea;
  level().CreateRequiredShiWuByType(R::JingGuizi, 0, 2, false);
  JingBi& bug = *level().jingbiList.back()->get_component<JingBi>();
  EXPECT_EQ(bug.theType, JingBiType::GoldenBug);
  EXPECT_FALSE(bug.isCanCollected);
  EXPECT_EQ(bug.sortingLayer, 200);
  // The bug was asked for at y 2 but comes just above the bottom of the swim area. With the last
  // argument true, as below, it keeps the position given.
  EXPECT_NEAR(bug.transform().position().y, a.y_min() + 0.65f, 1e-4);
  level().CreateRequiredShiWuByType(R::JingGuizi, 1.5f, -0.5f, true);  // for the cookie fish: where it is
  EXPECT_NEAR(level().jingbiList.back()->transform().position().x, 1.5f, 1e-4);
  level().CreateRequiredShiWuByType(R::XingXing, -1, 2, false);
  JingBi& star = *level().jingbiList.back()->get_component<JingBi>();
  EXPECT_EQ(star.theType, JingBiType::XingXing);
  EXPECT_FALSE(star.isCanCollected);
  EXPECT_NEAR(star.transform().position().x, -1, 1e-4);
  EXPECT_NEAR(star.transform().position().y, 2, 1e-4);
  for (auto [kind, food] : {std::pair{R::BQL, ShiWuType::BQL}, std::pair{R::PiSa, ShiWuType::Pisa}, std::pair{R::JTui, ShiWuType::JTui}}) {
    level().CreateRequiredShiWuByType(kind, 0, 2, false);
    EXPECT_EQ(level().shiwuList.back()->get_component<ShiWu>()->type, food);
  }
  // This food is a live fish, so it joins the fish list and takes no place among the pellets.
  level().CreateRequiredShiWuByType(R::DaSRY, 0, 0, false);
  EXPECT_EQ(countOf(Z::BigSRY), 1);
  // Food shares the tank's cap of six pellets with the taps.
  for (int i = 0; i < 4; ++i) level().CreateRequiredShiWuByType(R::BQL, 0, 2, false);
  // Three pellets came from the loop over BQL, PiSa and JTui. The third of the four added here
  // makes six and the fourth is already refused, so the list is full when its size is taken.
  const std::size_t before = level().shiwuList.size();
  level().CreateRequiredShiWuByType(R::BQL, 0, 2, false);
  EXPECT_EQ(level().shiwuList.size(), before);
}

TEST_F(Feeding, TheCookieFishBlinksAndDropsANeededFoodUnderItAfterEachMeal) {
  XNiPurchasedFishData bug = Bought(K::BigHead, "Bug", R::JingGuizi), cookie = Bought(K::PreNameCookie, "Cookie");
  fish(Z::BigHead, &bug, {-2, 0});
  ZJFish& c = fish(Z::BigHead, &cookie, {1, 1});
  level().CreateShiWu(ShiWuType::Little, {1, 1}, false);
  frames(1);
  // Sets the fish hungry by hand, so the meal does not depend on how far its counter has run down.
  c.isWantShiWu = true;
  c.EatTheFood(*level().shiwuList.back());
  seconds(0.55);  // the meal's hook has started the blink
  auto* sr = c.spriteRenderer();
  EXPECT_NEAR(sr->color().r, 180.f / 255, 1e-3);
  seconds(0.1);
  EXPECT_NEAR(sr->color().r, 1, 1e-3);
  // Taken after the blink but before the drop, so the one extra item found below must come from
  // this meal. It is a GoldenBug because Bug's JingGuizi is the one special food needed in the
  // tank.
  const std::size_t drops = level().jingbiList.size();
  seconds(1.1);
  ASSERT_EQ(level().jingbiList.size(), drops + 1);
  EXPECT_EQ(level().jingbiList.back()->get_component<JingBi>()->theType, JingBiType::GoldenBug);
}

}  // namespace
}  // namespace xnitest
