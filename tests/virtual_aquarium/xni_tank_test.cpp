// The virtual tank: placing the bought fish, the ornaments by upgrade step and settings, one
// alien at a time out of the portal, the menu bar's routes, the first-visit tip.
#include <algorithm>

#include "aquarium_fixture.hpp"
#include "foundation/records/xni_level_setting_data.hpp"
#include "tank/aliens/jl_alien.hpp"
#include "tank/fish/two_tongs_fish.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/pickups/shi_wu.hpp"
#include "virtual_aquarium/alien_csm.hpp"
#include "virtual_aquarium/ppqi.hpp"
#include "virtual_aquarium/xni_feed_panel.hpp"

namespace xnitest {
namespace {

// The count comes from the engine's objects and not from a level list, so it also finds a second
// copy that no list knows about.
template <class T>
int CountOf(platform::Engine& e) {
  return static_cast<int>(e.find_objects_of_type<T>().size());
}

TEST_F(Aquarium, BoughtFishArePlacedOnceInsideTheInnerBand) {
  // One fish goes to each of the two lists checked below. The third is a later growth stage and
  // must be dropped.
  putBought({Bought(XNiFishType::LitterZJFish, "A"), Bought(XNiFishType::TwoTongs, "B", RequiredShiWuType::LitterZJFish),
             Bought(XNiFishType::SoccerBallYu, "C")});
  load();
  XNiGameLevel& gm = level();
  ASSERT_EQ(gm.zjFishList.size(), 1u);
  auto* fish = gm.zjFishList[0]->get_component<ZJFish>();
  EXPECT_EQ(fish->type, ZJFishType::Little);
  EXPECT_TRUE(fish->isXNiLevelFish);
  EXPECT_EQ(fish->xniFishData.name, "A");
  const platform::Rect& a = gm.availableSwimArea;
  const platform::Vec3 p = fish->transform().position();
  // The band is narrower than the swim area by 2.2 on each side, 2 at the bottom and 1.2 at the
  // top.
  EXPECT_GE(p.x, a.x_min() + 2.2f);
  EXPECT_LE(p.x, a.x_max() - 2.2f);
  EXPECT_GE(p.y, a.y_min() + 2.f);
  EXPECT_LE(p.y, a.y_max() - 1.2f);
  ASSERT_EQ(gm.twoTongsFishList.size(), 1u);
  auto* floor = gm.twoTongsFishList[0]->get_component<TwoTongsFish>();
  EXPECT_TRUE(floor->isXNiLevelFish);
  EXPECT_TRUE(floor->isNeedFallFromTop);
  EXPECT_EQ(floor->xniFishData.name, "B");
  EXPECT_TRUE(gm.xniTYouFishList.empty());  // a later stage is never bought as such
  // Placing must both empty the purchase list and save the fish with the tank. If the list stayed,
  // the next load would place the fish again; if the save were missing, the fish would be gone.
  EXPECT_EQ(DataManager::ObtainPurchasedXNiFishData(), "");
  EXPECT_NE(tank().zjFishesDataStr.find("\\\"name\\\":\\\"A\\\""), std::string::npos);

  load();  // coming back places nothing twice
  EXPECT_EQ(level().zjFishList.size(), 1u);
  EXPECT_EQ(level().zjFishList[0]->get_component<ZJFish>()->xniFishData.name, "A");
}

TEST_F(Aquarium, ABoughtListThatDoesNotReadPlacesWhatReadsAndIsCleared) {
  // The list holds empty entries, a cut-off record, one good record and an array. A bad entry must
  // not stop the good one behind it from being placed.
  DataManager::KeepPurchasedXNiFishData("||{broken|" + Bought(XNiFishType::BigHead, "Bo").GetSavedDataString() + "|[1]");
  load();
  ASSERT_EQ(level().zjFishList.size(), 1u);
  EXPECT_EQ(level().zjFishList[0]->get_component<ZJFish>()->type, ZJFishType::BigHead);
  // The whole list is cleared, including the entries that could not be read, so they are not tried
  // again on the next visit.
  EXPECT_EQ(DataManager::ObtainPurchasedXNiFishData(), "");
}

TEST_F(Aquarium, OrnamentsAndAliensFollowTheUpgradeStepAndTheSettings) {
  struct Row { UpdatePositionWPType step; bool hidePPQ, hideCSM; bool ppq, csm, aliens; };
  using S = UpdatePositionWPType;
  // An ornament appears only once the step is past its own: at PPQ there is nothing yet, at
  // AlienCSM only the PPQ, at LargeShiWu both. The last two rows hide one ornament each. Hiding
  // the PPQ leaves the aliens coming, while hiding the portal stops them.
  for (Row r : {Row{S::PPQ, false, false, false, false, false}, Row{S::AlienCSM, false, false, true, false, false},
                Row{S::LargeShiWu, false, false, true, true, true}, Row{S::CooooKie, true, false, false, true, true},
                Row{S::RandomFish, false, true, true, false, false}}) {
    SCOPED_TRACE(static_cast<int>(r.step));
    // The wipe must come before the step and settings are stored, or it would erase them; without
    // it the previous row's tank would carry over.
    prefStore->delete_all();
    setUpgradeStep(r.step);
    XNiLevelSettingData settings;
    settings.enableDisplayPPQ = !r.hidePPQ;
    settings.enableDisplayAlienCSM = !r.hideCSM;
    DataManager::KeepXNiLevelSettingData(settings);
    load();
    EXPECT_EQ(CountOf<PPQi>(engine), r.ppq ? 1 : 0);
    EXPECT_EQ(CountOf<AlienCSM>(engine), r.csm ? 1 : 0);
    EXPECT_EQ(static_cast<bool>(level().theAlienCSM), r.csm);
    // Near the end of a count: the tick counts only while the portal is owned and shown.
    level().showAlienTimerCount = 66;
    // After 4.5 seconds the counter has moved on but the alien is still only announced. Without a
    // shown portal the counter must stay at exactly 66.
    seconds(4.5);
    EXPECT_EQ(level().showAlienTimerCount > 66, r.aliens);
    EXPECT_TRUE(level().alienList.empty());
    seconds(1);  // the 4 s warning has passed
    // One alien of a random kind; the long-bone alien is held apart from the list.
    const bool longBone = static_cast<bool>(level().alienLongBone);
    // Adding the separately held alien to the list size gives the same expected total of one,
    // whichever kind was drawn.
    EXPECT_EQ(level().alienList.size() + (longBone ? 1u : 0u), r.aliens ? 1u : 0u);
    if (r.aliens) {
      const platform::Vec3 at =
          (longBone ? level().alienLongBone.get() : level().alienList[0].get())->transform().position();
      // The alien comes out at the portal's x and at a height between -1.5 and 2.1; the small
      // margin allows for float rounding.
      EXPECT_NEAR(at.x, engine.find("X1/CSMPlaceHolder")->transform().position().x, 1e-4);
      EXPECT_GE(at.y, -1.5f - 1e-4f);
      EXPECT_LE(at.y, 2.1f + 1e-4f);
    }
  }
}

TEST_F(Aquarium, TheMenuBarSavesTheTankAndOpensEachScene) {
  struct Row { const char* button; const char* scene; };
  for (Row r : {Row{"BtnSDian", "XNiFishEmporiumScene"}, Row{"BtnFishesConfig", "XNiFishesConfigScene"},
                Row{"BtnLevelConfig", "XNiLevelSettingScene"}, Row{"BtnAnimalPick", "AnimalFuHuaAndXuanZeScene"},
                Row{"BtnReturn", "MainScene"}}) {
    SCOPED_TRACE(r.button);
    // The fish is named after the button, which gives each row its own text to look for in the
    // save.
    putBought({Bought(XNiFishType::LitterZJFish, r.button)});
    load();
    // Loading has already saved the tank, so the save is emptied here. Finding the name afterwards
    // proves that the click wrote it.
    DataManager::KeepGameManagerData(GameMode::XNi, "");
    missingScenes.clear();
    click(std::string("Canvas/GUI/XNiMenuBar/Menus/") + r.button);
    EXPECT_EQ(routed(), r.scene);
    EXPECT_NE(tank().zjFishesDataStr.find(r.button), std::string::npos);  // saved before leaving
  }
  // This is checked after the loop, so the mode must still be kept once the return button has been
  // clicked too.
  EXPECT_EQ(DataManager::ObtainEnterAnimalXuanZeSceneGameMode(), GameMode::XNi);
}

TEST_F(Aquarium, TheFirstVisitTipShowsOncePerDevice) {
  DataManager::KeepCurrentAccount("P1");
  load();
  EXPECT_TRUE(shown("Canvas/GUI/XNiMenuBar/TipClickStoreToBuyFishImage"));
  // A second account on the same device must not see the tip again, so the mark cannot belong to
  // the account.
  DataManager::KeepCurrentAccount("P2");
  load();
  EXPECT_FALSE(shown("Canvas/GUI/XNiMenuBar/TipClickStoreToBuyFishImage"));
}

TEST_F(Aquarium, TapsDropFreePelletsUpToSixAndTheBiggerFoodOnceOwned) {
  load();
  const platform::Vec2 at = screen_of({1, 0});
  // Eight taps are two more than the limit. The last two must add no active pellet.
  for (int i = 0; i < 8; ++i) tap(at);
  int active = 0;
  // Only active pellets count, because the list may also hold empty references or pellets that are
  // switched off.
  for (auto& ref : level().shiwuList) active += ref && ref->active_in_hierarchy() ? 1 : 0;
  EXPECT_EQ(active, 6);
  EXPECT_EQ(level().shiwuList[0]->get_component<ShiWu>()->type, ShiWuType::Little);
  EXPECT_EQ(DataManager::GetBKeValue(), Global::DefaultBKe);  // food costs nothing here

  // The store is wiped and the level loaded again, so the first entry in the list comes from the
  // tap below and not from the earlier ones.
  prefStore->delete_all();
  setUpgradeStep(UpdatePositionWPType::CooooKie);
  load();
  tap(at);
  ASSERT_FALSE(level().shiwuList.empty());
  EXPECT_EQ(level().shiwuList[0]->get_component<ShiWu>()->type, ShiWuType::biggest);
}

}  // namespace
}  // namespace xnitest
