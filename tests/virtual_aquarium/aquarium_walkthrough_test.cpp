// The virtual aquarium as a player meets it, from the main menu: an empty tank, the shop, a
// named fish in the tank, food on demand from the feed panel, a shell into the profile's total,
// the tank kept across visits and a new stock on the next day.
#include <algorithm>

#include "aquarium_fixture.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/pickups/bke.hpp"
#include "tank/pickups/bke_manager.hpp"
#include "virtual_aquarium/xni_feed_panel.hpp"

namespace xnitest {
namespace {

ZJFish* FishNamed(XNiGameLevel& level, const std::string& name) {
  for (auto& ref : level.zjFishList)
    if (ref && ref->active_in_hierarchy())
      if (auto* f = ref->get_component<ZJFish>(); f->isXNiLevelFish && f->xniFishData.name == name) return f;
  return nullptr;
}

TEST_F(Aquarium, FromTheMenuToANamedFishItsFoodItsShellsAndTheNextDaysStock) {
  load("MainScene");
  click("Canvas/DialogCanvas/NewAccountName/bg/InputField");
  type("Ann");
  click("Canvas/DialogCanvas/NewAccountName/bg/BtnOK");
  click("Canvas/ModeBtns/BtnVirtualMoShi");
  ASSERT_EQ(engine.scene_name(), "XNiScene");
  frames(1);
  EXPECT_TRUE(level().zjFishList.empty());
  const int startShells = DataManager::GetBKeValue();

  click("Canvas/GUI/XNiMenuBar/Menus/BtnSDian");
  ASSERT_EQ(engine.scene_name(), "XNiFishEmporiumScene");
  const std::string firstDay = DataManager::ObtainXNiFishEmporiumData().dateString;
  click("Canvas/ScrollView/Content/B/BtnBuy");
  type("Pira");
  click("Canvas/DialogCanvas/NameFishDialogPanel/bg/BtnOK");
  EXPECT_EQ(DataManager::GetBKeValue(), startShells - 100);
  click("Canvas/BtnReturn");
  ASSERT_EQ(engine.scene_name(), "XNiScene");
  frames(1);
  ZJFish* pira = FishNamed(level(), "Pira");
  ASSERT_NE(pira, nullptr);
  EXPECT_EQ(pira->type, ZJFishType::XiaoSRY);
  EXPECT_TRUE(pira->game_object().find("Canvas/Name")->active_self());

  // The piranha eats little fish: the feed panel offers them and drops one per press.
  seconds(3.1);
  click("Canvas/GUI/XNiMenuBar/Menus/BtnWY");
  ASSERT_TRUE(shown("Canvas/GUI/XNiMenuBar/XNiFeedPanel/Content"));
  ASSERT_TRUE(shown("Canvas/GUI/XNiMenuBar/XNiFeedPanel/Content/Items/LittleZJFish"));
  EXPECT_FALSE(shown("Canvas/GUI/XNiMenuBar/XNiFeedPanel/Content/Items/PiSa"));
  click("Canvas/GUI/XNiMenuBar/XNiFeedPanel/Content/Items/LittleZJFish");
  click("Canvas/GUI/XNiMenuBar/XNiFeedPanel/Content/Items/LittleZJFish");  // one is enough for one piranha
  int prey = 0;
  for (auto& ref : level().zjFishList)
    if (auto* f = ref->get_component<ZJFish>(); f->type == ZJFishType::Little && !f->isXNiLevelFish) ++prey;
  EXPECT_EQ(prey, 1);
  seconds(12);  // it hunts the little fish down
  EXPECT_GE(pira->xniFishData.beFedTime, 1);

  // Its 30th fed second drops a shell; lifting the finger over it pays the profile.
  pira->countTimer = 100;
  pira->generateJingBiCounter = 29;
  seconds(1.1);
  ASSERT_FALSE(level().bkeManager->bkeList.empty());
  BKe& shell = *level().bkeManager->bkeList.back()->get_component<BKe>();
  EXPECT_EQ(shell.type, BKeType::Blue);
  seconds(4);  // it settles on the floor
  const int before = DataManager::GetBKeValue();
  tap(screen_of(shell.transform().position()));
  seconds(2);
  EXPECT_EQ(DataManager::GetBKeValue(), before + BKe::WorthOf(BKeType::Blue));

  // Leaving and coming back keeps the tank.
  click("Canvas/GUI/XNiMenuBar/Menus/BtnReturn");
  ASSERT_EQ(engine.scene_name(), "MainScene");
  click("Canvas/ModeBtns/BtnVirtualMoShi");
  ASSERT_EQ(engine.scene_name(), "XNiScene");
  frames(1);
  ASSERT_NE(FishNamed(level(), "Pira"), nullptr);
  EXPECT_GE(FishNamed(level(), "Pira")->xniFishData.beFedTime, 1);

  // The next calendar day brings a new stock: slot B is for sale again.
  platform::LocalDate::set(platform::CalendarDay{6, 2});
  click("Canvas/GUI/XNiMenuBar/Menus/BtnSDian");
  EXPECT_FALSE(shown("Canvas/ScrollView/Content/B/soldout"));
  EXPECT_TRUE(shown("Canvas/ScrollView/Content/B/BtnBuy"));
  click("Canvas/BtnReturn");
  EXPECT_NE(DataManager::ObtainXNiFishEmporiumData().dateString, firstDay);
}


// A name is drawn in the tank's world space, where a unit is many screen pixels: it is measured
// at the size the window draws it, stays on one line and shrinks only when it is too wide.
TEST_F(Aquarium, NamesInTheTankStayOnOneLineInsideTheirBox) {
  DataManager::KeepCurrentAccount("P1");
  const std::string wide(16, 'W');
  load("XNiFishEmporiumScene");
  for (const std::string& name : {std::string("Goldie Long Name"), wide}) {
    click("Canvas/ScrollView/Content/A/BtnBuy");
    type(name);
    const platform::TextBlock& typed =
        engine.find("Canvas/DialogCanvas/NameFishDialogPanel/bg/InputField/Text Area/Text")->get_component<platform::Text>()->layout();
    EXPECT_EQ(typed.lines, std::vector<std::string>{name});  // on one line as it is typed
    EXPECT_TRUE(typed.fits) << name;
    click("Canvas/DialogCanvas/NameFishDialogPanel/bg/BtnOK");
    platform::LocalDate::set(platform::CalendarDay{6, 2});  // a fresh stock for the second one
    click("Canvas/BtnReturn");
    click("Canvas/GUI/XNiMenuBar/Menus/BtnSDian");
  }
  click("Canvas/BtnReturn");
  ASSERT_EQ(engine.scene_name(), "XNiScene");
  frames(2);
  for (const std::string& name : {std::string("Goldie Long Name"), wide}) {
    ZJFish* fish = FishNamed(level(), name);
    ASSERT_NE(fish, nullptr) << name;
    const auto* label = fish->game_object().find("Canvas/Name")->get_component<platform::Text>();
    const platform::TextBlock& b = label->layout();
    EXPECT_EQ(b.lines, std::vector<std::string>{name});
    EXPECT_TRUE(b.fits) << name << " at " << b.font_size;
    if (name == wide) EXPECT_LT(b.font_size, label->font_size);
    else EXPECT_FLOAT_EQ(b.font_size, label->font_size);
  }
  // The fish list shows each name on its tile's one line too.
  click("Canvas/GUI/XNiMenuBar/Menus/BtnFishesConfig");
  ASSERT_EQ(engine.scene_name(), "XNiFishesConfigScene");
  frames(2);
  std::vector<std::string> listed;
  for (int i = 1; i <= 2; ++i) {
    const std::string path = "Canvas/ScrollView/Content/element-" + std::to_string(i) + "/Name";
    const platform::GameObject* go = engine.find(path);
    ASSERT_NE(go, nullptr) << path;
    const platform::TextBlock& b = go->get_component<platform::Text>()->layout();
    ASSERT_EQ(b.lines.size(), 1u) << path;
    EXPECT_TRUE(b.fits) << path << " at " << b.font_size;
    listed.push_back(b.lines[0]);
  }
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"Goldie Long Name", wide}));
}

}  // namespace
}  // namespace xnitest
