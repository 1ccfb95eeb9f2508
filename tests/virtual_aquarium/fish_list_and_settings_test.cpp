// The fish list (hide, show and sell, applied by the tank when it restores itself) and the tank
// settings (names, ornaments before and after their purchase, shell drops).
#include "aquarium_fixture.hpp"
#include "foundation/dialog_panel.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/toggle.hpp"
#include "tank/fish/zj_fish.hpp"
#include "virtual_aquarium/alien_csm.hpp"
#include "virtual_aquarium/fish_config_item.hpp"
#include "virtual_aquarium/ppqi.hpp"
#include "virtual_aquarium/xni_fish_config_scene.hpp"
#include "virtual_aquarium/xni_level_setting_scene.hpp"

namespace xnitest {
namespace {

using K = XNiFishType;

const char* const kDialog = "Canvas/DialogCanvas/DialogPanel";

// A test first saves and loads a tank with tankOf, then goes to the list and back with openList
// and back. Both clicks act on whichever scene is open, so the order of calls matters: openList
// needs the tank's menu bar, back needs the list.
class FishList : public Aquarium {
 protected:
  // A tank of these fish, saved, and the list opened from its menu bar.
  void tankOf(std::vector<XNiPurchasedFishData> fish) {
    // The record has to be saved before the scene loads, because the tank builds its fish from the
    // saved record while it restores itself.
    putBought(fish);
    load();
  }
  void openList() {
    click("Canvas/GUI/XNiMenuBar/Menus/BtnFishesConfig");
    // A failed ASSERT inside a helper ends only the helper, not the test that called it, so later
    // failures in a test may stem from a scene change that did not happen here.
    ASSERT_EQ(engine.scene_name(), "XNiFishesConfigScene");
    frames(1);
  }
  void back() {
    click("Canvas/SubCanvas/BtnReturn");
    ASSERT_EQ(engine.scene_name(), "XNiScene");
    frames(2);
  }
  static std::string tile(int n) { return "Canvas/ScrollView/Content/element-" + std::to_string(n); }
  // The tile showing the fish of that name; the hidden fish come after the others in the record.
  std::string tileOf(const std::string& name) {
    // Tiles count from 1, so tile(0) can't be the result of a match and marks a name that was not
    // found.
    for (int n = 1; n <= XNiFishConfigScene::kTileCount; ++n)
      if (text(tile(n) + "/Name") == name) return tile(n);
    return tile(0);
  }
  // This and item() dereference what find and get_component return without a check, so the list
  // scene must be open when they are called. Take the reference afresh after a scene change.
  XNiFishConfigScene& list() { return *engine.find("Canvas")->get_component<XNiFishConfigScene>(); }
  FishConfigItem& item(int n) { return *engine.find(tile(n))->get_component<FishConfigItem>(); }
  // Gives the names of the tank's own fish that are visible now, in list order. Empty references,
  // inactive objects and fish without isXNiLevelFish are passed over, so a hidden fish counts as
  // absent. An active entry must carry a ZJFish component, since its pointer is used unchecked.
  std::vector<std::string> tankNames() {
    std::vector<std::string> names;
    for (auto& ref : level().zjFishList)
      if (ref && ref->active_in_hierarchy())
        if (auto* f = ref->get_component<ZJFish>(); f->isXNiLevelFish) names.push_back(f->xniFishData.name);
    return names;
  }
  bool interactable(const char* path) { return engine.find(path)->get_component<platform::Button>()->interactable(); }
  std::string dialogText() { return text(std::string(kDialog) + "/bg/TxtDetail"); }
};

TEST_F(FishList, AHiddenFishLeavesTheTankAndComesBackOnceShown) {
  tankOf({Bought(K::LitterZJFish, "Ann"), Bought(K::LitterZJFish, "Bea")});
  openList();
  EXPECT_EQ(text(tile(1) + "/Name"), "Ann");
  // Nothing is selected when the list opens, so there is no fish for Hide or Sell to act on; the
  // click on the tile below enables them.
  EXPECT_FALSE(interactable("Canvas/SubCanvas/BtnHide"));
  EXPECT_FALSE(interactable("Canvas/SubCanvas/BtnSell"));
  click(tile(1));
  EXPECT_TRUE(shown(tile(1) + "/SelectedBg"));
  EXPECT_TRUE(interactable("Canvas/SubCanvas/BtnSell"));
  click("Canvas/SubCanvas/BtnHide");
  EXPECT_TRUE(shown(tile(1) + "/ElemnetSubCanvas/Hidden"));
  // Show takes the place of Hide as soon as the selected fish is hidden, so the same selection can
  // be reversed at once.
  EXPECT_TRUE(shown("Canvas/SubCanvas/BtnShow"));
  EXPECT_FALSE(shown("Canvas/SubCanvas/BtnHide"));
  back();
  EXPECT_EQ(tankNames(), (std::vector<std::string>{"Bea"}));
  EXPECT_NE(tank().zjFishesDataStr.find("Ann"), std::string::npos);  // still kept in the record

  openList();
  // Ann is looked up by name here, because hiding her can move her to a tile other than the first.
  EXPECT_TRUE(shown(tileOf("Ann") + "/ElemnetSubCanvas/Hidden"));
  EXPECT_FALSE(shown(tileOf("Bea") + "/ElemnetSubCanvas/Hidden"));
  click(tileOf("Ann"));
  EXPECT_TRUE(shown("Canvas/SubCanvas/BtnShow"));
  click("Canvas/SubCanvas/BtnShow");
  back();
  EXPECT_EQ(tankNames().size(), 2u);

  // A visit that touches nothing leaves the fish in the tank.
  openList();
  EXPECT_FALSE(shown(tileOf("Ann") + "/ElemnetSubCanvas/Hidden"));
  back();
  EXPECT_EQ(tankNames().size(), 2u);
}

TEST_F(FishList, SellingPaysHalfThePriceOnceAndTheFishLeavesTheRecord) {
  XNiPurchasedFishData cheap = Bought(K::LitterZJFish, "Cheap"), dear = Bought(K::PreNameCookie, "Cookie"),
                       gift = Bought(K::LitterZJFish, "Gift");
  cheap.price = 25;
  dear.price = 20000;
  gift.price = 1;  // half of it rounds down to nothing
  tankOf({cheap, dear, gift});
  openList();
  struct Row { int tile; int paid; };
  // The balance is read once and then tracked by the test, so the check holds for whatever number
  // of shells the profile starts with.
  int shells = DataManager::GetBKeValue();
  // The payment is the price divided by two in whole numbers: 25 gives 12, 20000 gives 10000 and 1
  // gives 0. A fish worth nothing still goes through the dialog and is sold.
  for (Row r : {Row{1, 12}, Row{2, 10000}, Row{3, 0}}) {
    SCOPED_TRACE(r.tile);
    click(tile(r.tile));
    click("Canvas/SubCanvas/BtnSell");
    ASSERT_TRUE(shown(kDialog));
    EXPECT_EQ(dialogText(), "ARE YOU SURE YOU WANT TO SELL YOUR FISH WITH " + std::to_string(r.paid) + " SHELLS");
    if (r.tile == 1) {  // Cancel first: nothing is sold
      click(std::string(kDialog) + "/bg/BtnCancel");
      EXPECT_EQ(DataManager::GetBKeValue(), shells);
      // The tile is not clicked again after Cancel, so this also shows that cancelling keeps the
      // selection.
      click("Canvas/SubCanvas/BtnSell");
    }
    click(std::string(kDialog) + "/bg/BtnSell");
    shells += r.paid;
    EXPECT_EQ(DataManager::GetBKeValue(), shells);
    EXPECT_EQ(text("Canvas/SubCanvas/BeKeTotalValue/Text"), std::to_string(shells));
    EXPECT_TRUE(item(r.tile).isSoldOut);
    // The sold tile takes no more clicks, and Sell waits for a new selection.
    click(tile(r.tile));
    click("Canvas/SubCanvas/BtnSell");
    EXPECT_FALSE(shown(kDialog));
    EXPECT_EQ(DataManager::GetBKeValue(), shells);
  }
  back();
  EXPECT_TRUE(tankNames().empty());
  // Saving after the return proves that the sold fish are gone from the record too, and not merely
  // absent from the scene. With all three sold, the fish text is empty.
  level().KeepAllData();
  EXPECT_EQ(tank().zjFishesDataStr, "");
}

TEST_F(FishList, TwentyTilesInTheRecordsOrderAndTheRestKeptAsTheyWere) {
  std::vector<XNiPurchasedFishData> fish;
  for (int i = 1; i <= 21; ++i) fish.push_back(Bought(K::LitterZJFish, "Z" + std::to_string(i)));
  // These two come after the twenty-one Z fish, so together with Z21 they have no tile. They also
  // carry a food given explicitly, unlike the fish before them.
  fish.push_back(Bought(K::TwoTongs, "Tongs", RequiredShiWuType::LitterZJFish));
  fish.push_back(Bought(K::GuTouYuanFish, "Bones", RequiredShiWuType::LitterZJFish));
  tankOf(fish);
  openList();
  // The scene keeps all 23 fish in its list although only 20 can be shown; saving from the tiles
  // alone would lose the last three.
  EXPECT_EQ(list().fishInfoList.size(), 23u);
  EXPECT_EQ(text(tile(1) + "/Name"), "Z1");
  EXPECT_EQ(text(tile(20) + "/Name"), "Z20");
  click(tile(20));
  click("Canvas/SubCanvas/BtnHide");
  const std::string stored = DataManager::ObtainXniFishesSettingInConfigSceneData();
  // Entries are joined by a bar, so 23 fish give 22 bars. A lower count would mean that hiding the
  // twentieth fish dropped the ones without a tile.
  EXPECT_EQ(std::count(stored.begin(), stored.end(), '|'), 22);
  EXPECT_NE(stored.find("Bones"), std::string::npos);
}

class TankSettings : public Aquarium {
 protected:
  // The upgrade step is set before the scene loads and decides which ornaments count as bought
  // when a switch is clicked.
  void openSettings(UpdatePositionWPType step) {
    setUpgradeStep(step);
    load("XNiLevelSettingScene");
  }
  platform::Toggle& toggle(const char* name) {
    return *engine.find(std::string("Canvas/Content/Toggles/") + name)->get_component<platform::Toggle>();
  }
};

TEST_F(TankSettings, ANewProfileOpensWithEverySwitchOnAndOpeningChangesNothing) {
  openSettings(UpdatePositionWPType::PPQ);
  for (const char* name : {"DisplayName", "DisplayPPQ", "DisplayCSM", "EnableDropBKe"}) EXPECT_TRUE(toggle(name).is_on()) << name;
  EXPECT_FALSE(shown(kDialog));
  XNiLevelSettingData d;
  // Only this switch differs from the defaults. Opening the scene must bring the toggle to the
  // stored value without that change being saved as if the player had clicked it.
  d.enableDropBKe = false;
  DataManager::KeepXNiLevelSettingData(d);
  load("XNiLevelSettingScene");
  EXPECT_FALSE(toggle("EnableDropBKe").is_on());
  EXPECT_FALSE(DataManager::ObtainXNiLevelSettingData().enableDropBKe);
}

TEST_F(TankSettings, OrnamentSwitchesRefuseToGoOffBeforeTheirPurchase) {
  using S = UpdatePositionWPType;
  struct Row { S step; const char* name; bool stored; bool dialog; };
  // A step names the upgrade that is next for sale. At PPQ the first ornament is still unbought,
  // so its switch stays on and the dialog explains why; at AlienCSM it is owned and can go off,
  // while DisplayCSM is still refused. The name and shell switches need no purchase.
  for (Row r : {Row{S::PPQ, "DisplayPPQ", true, true}, Row{S::AlienCSM, "DisplayPPQ", false, false},
                Row{S::AlienCSM, "DisplayCSM", true, true}, Row{S::LargeShiWu, "DisplayCSM", false, false},
                Row{S::PPQ, "DisplayName", false, false}, Row{S::PPQ, "EnableDropBKe", false, false}}) {
    SCOPED_TRACE(std::string(r.name) + " at step " + std::to_string(static_cast<int>(r.step)));
    // The wipe gives the row default settings with the switches on, so one click is an attempt to
    // turn one off. It comes before openSettings so that it can't erase the step set there.
    prefStore->delete_all();
    openSettings(r.step);
    click(std::string("Canvas/Content/Toggles/") + r.name);
    EXPECT_EQ(toggle(r.name).is_on(), r.stored);
    EXPECT_EQ(shown(kDialog), r.dialog);
    const XNiLevelSettingData d = DataManager::ObtainXNiLevelSettingData();
    const bool value = std::string(r.name) == "DisplayPPQ"   ? d.enableDisplayPPQ
                       : std::string(r.name) == "DisplayCSM" ? d.enableDisplayAlienCSM
                       : std::string(r.name) == "DisplayName" ? d.enableDisplayName
                                                              : d.enableDropBKe;
    EXPECT_EQ(value, r.stored);
    if (r.dialog) {
      auto& dialog = *engine.find(kDialog)->get_component<DialogPanel>();
      // The negative x scale mirrors the picture while showing it at 0.4 of its width.
      EXPECT_EQ(dialog.detailImage->transform().local_scale().x, -0.4f);
      click(std::string(kDialog) + "/bg/BtnOK");
    }
  }
}

TEST_F(TankSettings, TheTankFollowsTheSwitchesAtItsNextStart) {
  // At this step both ornaments have been bought, so their switches can be turned off further down
  // without the refusal dialog.
  setUpgradeStep(UpdatePositionWPType::LargeShiWu);
  putBought({Bought(K::LitterZJFish, "Named")});
  load();
  frames(1);  // the placed fish starts
  ASSERT_FALSE(level().zjFishList.empty());
  EXPECT_TRUE(level().zjFishList[0]->find("Canvas/Name")->active_self());
  // The ornament must be present first, or finding none after the switch goes off would prove
  // nothing.
  EXPECT_EQ(engine.find_objects_of_type<AlienCSM>().size(), 1u);
  click("Canvas/GUI/XNiMenuBar/Menus/BtnLevelConfig");
  ASSERT_EQ(engine.scene_name(), "XNiLevelSettingScene");
  frames(1);
  click("Canvas/Content/Toggles/DisplayName");
  click("Canvas/Content/Toggles/DisplayCSM");
  click("Canvas/Content/Toggles/DisplayPPQ");
  click("Canvas/SubCanvas/BtnReturn");
  ASSERT_EQ(engine.scene_name(), "XNiScene");
  frames(2);
  EXPECT_FALSE(level().zjFishList[0]->find("Canvas/Name")->active_self());
  EXPECT_TRUE(engine.find_objects_of_type<AlienCSM>().empty());
  EXPECT_TRUE(engine.find_objects_of_type<PPQi>().empty());
  // The setting says enabled while the shop record says hidden, so the value is inverted on its
  // way: a switch that is off arrives here as true.
  EXPECT_TRUE(level().emporiumData->isAlienCSMHidden);
}

}  // namespace
}  // namespace xnitest
