#include <string>
#include <vector>

#include "frontend/account_info_item.hpp"
#include "frontend/profile_strings.hpp"
#include "main_menu_fixture.hpp"
#include "platform/ui/rect_transform.hpp"

namespace {

using menutest::MainMenu;

const std::string kDialog = "Canvas/DialogCanvas/NewAccountName";
const std::string kWarning = "Canvas/DialogCanvas/WarningShouldEnterUseNameDialog";
const std::string kList = "Canvas/DialogCanvas/AccountListPanel";

TEST(ProfileStrings, DisplayedNameIsThePartBeforeTheMark) {
  struct Case {
    const char* profile;
    const char* name;
  };
  const Case cases[] = {{"Ann£∞•abcde", "Ann"}, {"nosep", ""}, {"£∞•abcde", ""}, {"", ""}, {"A B£∞•x1y2z", "A B"}};
  for (const Case& c : cases) EXPECT_EQ(ProfileStrings::DisplayName(c.profile), c.name) << c.profile;
}

TEST_F(MainMenu, FirstRunAsksForANameOverTheMenu) {
  openMenu();
  ASSERT_TRUE(shown(kDialog));
  EXPECT_EQ(text("Canvas/Account/NameText"), "");
  // The dialog's backdrop takes the press: the mode buttons cannot be reached past it.
  click("Canvas/ModeBtns/BtnMaoXianMode");
  EXPECT_EQ(routed(), "");
  EXPECT_EQ(engine.prefs().get_int("loadGuideScene", 0), 0);

  typeName("Ann");
  EXPECT_FALSE(shown(kDialog));
  const std::string profile = DataManager::ObtainCurrentAccount();
  EXPECT_EQ(profile.substr(0, std::string("Ann£∞•").size()), "Ann£∞•");
  EXPECT_EQ(profile.size(), std::string("Ann£∞•").size() + 5);
  EXPECT_EQ(DataManager::ObtainAccounts(), profile);  // the first one has no joiner
  EXPECT_EQ(text("Canvas/Account/NameText"), "Ann");
  // A new profile starts with the defaults of every value of its own.
  EXPECT_EQ(DataManager::GetBKeValue(), 500);
  EXPECT_EQ(text("Canvas/BeKeValueBg/Text"), "500");
}

TEST_F(MainMenu, UnusableNamesOpenTheWarningAndStoreNothing) {
  for (const char* name : {"", "   ", "Ann∞™∞Bob", "Ann£∞•Bob"}) {
    SCOPED_TRACE(name);
    engine.prefs().delete_all();
    openMenu();
    typeName(name);
    EXPECT_TRUE(shown(kWarning));
    EXPECT_TRUE(shown(kDialog));
    EXPECT_EQ(DataManager::ObtainAccounts(), "");
    EXPECT_EQ(DataManager::ObtainCurrentAccount(), "");
    click(kWarning + "/bg/BtnOK");
    EXPECT_FALSE(shown(kWarning));
    EXPECT_TRUE(shown(kDialog));
  }
  // Cancel still needs a name while there is no profile.
  click(kDialog + "/bg/BtnCancel");
  EXPECT_TRUE(shown(kWarning));
  EXPECT_TRUE(shown(kDialog));
}

TEST_F(MainMenu, TheSameNameTwiceMakesTwoProfilesShownAlike) {
  openMenu();
  typeName("Ann");
  const std::string first = DataManager::ObtainCurrentAccount();
  click("Canvas/Account");
  ASSERT_TRUE(shown(kList));
  click(kList + "/BG/BtnNewUser");
  typeName("Ann");
  const std::string second = DataManager::ObtainCurrentAccount();
  EXPECT_NE(first, second);
  EXPECT_EQ(DataManager::ObtainAccounts(), first + "∞™∞" + second);
  // Once the list has been opened a new profile rebuilds its rows, checked on the new one.
  std::vector<AccountInfoItem*> r = rows();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(text(kList + "/BG/Scroll View/Content/Row1/Name"), "Ann");
  EXPECT_EQ(r[0]->nameLabel->text(), "Ann");
  EXPECT_EQ(r[1]->nameLabel->text(), "Ann");
  EXPECT_FALSE(r[0]->isSelected);
  EXPECT_TRUE(r[1]->isSelected);
  auto* content = engine.find(kList + "/BG/Scroll View/Content")->get_component<platform::RectTransform>();
  EXPECT_EQ(content->size_delta().y, 160);
}

TEST_F(MainMenu, TwoProfilesOfOneNameMadeAtTheSameMomentAfterLaunchDiffer) {
  // Each launch with the same seed draws the same characters at the same point.
  openMenu();
  platform::Random::seed(1);
  typeName("Ann");
  const std::string first = DataManager::ObtainCurrentAccount();
  click("Canvas/Account");
  click(kList + "/BG/BtnNewUser");
  platform::Random::seed(1);
  typeName("Ann");
  const std::string second = DataManager::ObtainCurrentAccount();
  EXPECT_NE(first.substr(first.size() - 5), second.substr(second.size() - 5));
  EXPECT_EQ(DataManager::ObtainAccounts(), first + "∞™∞" + second);
  // Their values are apart: shells spent in one stay in it.
  DataManager::SetBKeValue(7);
  DataManager::KeepCurrentAccount(first);
  EXPECT_EQ(DataManager::GetBKeValue(), 500);
}

TEST_F(MainMenu, ChoosingARowSwitchesEveryValueOfTheProfile) {
  const std::string ann = makeProfile("Ann", "aaaaa");
  DataManager::SetBKeValue(1200);
  const std::string bob = makeProfile("Bob", "bbbbb");
  DataManager::SetBKeValue(40);
  RiskPlayingLevelDataObject bonus;
  bonus.isBeKeAwardMode = true;
  bonus.riskLevelType = LevelType::LVBoss;
  DataManager::KeepRiskPlayingLevelDataObject(bonus);
  DataManager::KeepCurrentAccount(ann);
  openMenu();
  EXPECT_EQ(text("Canvas/BeKeValueBg/Text"), "1200");
  EXPECT_EQ(text("Canvas/ModeBtns/BtnMaoXianMode/Text"), "ADVENTURE");

  click("Canvas/Account");
  std::vector<AccountInfoItem*> r = rows();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_TRUE(r[0]->isSelected);
  click(kList + "/BG/Scroll View/Content/Row2");
  EXPECT_FALSE(r[0]->isSelected);
  EXPECT_FALSE(shown(r[0]->game_object().path() + "/CheckIcon"));
  EXPECT_TRUE(r[1]->isSelected);
  EXPECT_TRUE(shown(r[1]->game_object().path() + "/CheckIcon"));
  EXPECT_EQ(DataManager::ObtainCurrentAccount(), bob);
  // Choosing the chosen row again keeps it chosen.
  click(r[1]->game_object().path());
  EXPECT_TRUE(r[1]->isSelected);
  EXPECT_EQ(DataManager::ObtainCurrentAccount(), bob);
  // The list stays open; the menu changes when it closes.
  EXPECT_EQ(text("Canvas/Account/NameText"), "Ann");
  click(kList + "/BG/BtnClose");
  EXPECT_FALSE(shown(kList));
  EXPECT_EQ(text("Canvas/Account/NameText"), "Bob");
  EXPECT_EQ(text("Canvas/BeKeValueBg/Text"), "40");
  EXPECT_EQ(text("Canvas/ModeBtns/BtnMaoXianMode/Text"), "BONUS ADVENTURE");
  EXPECT_EQ(text("Canvas/ModeBtns/BtnMaoXianMode/LevelInfo"), "BOSS");

  // Each profile's values sit under its own prefix.
  DataManager::ChangeBeKeValueBy(5);
  EXPECT_EQ(engine.prefs().get_int(bob + "TotalBKe"), 45);
  EXPECT_EQ(engine.prefs().get_int(ann + "TotalBKe"), 1200);
  EXPECT_FALSE(engine.prefs().has("TotalBKe"));
}

TEST_F(MainMenu, TheListCannotBeClosedWithoutAProfile) {
  DataManager::KeepAccounts("Ann£∞•aaaaa∞™∞Bob£∞•bbbbb");
  openMenu();  // a list but none chosen: the name prompt comes up
  ASSERT_TRUE(shown(kDialog));
  engine.find(kDialog)->set_active(false);
  click("Canvas/Account");
  EXPECT_TRUE(shown(kList));
  EXPECT_FALSE(shown(kList + "/BG/BtnClose"));
  EXPECT_EQ(rows().size(), 2u);
  for (AccountInfoItem* row : rows()) EXPECT_FALSE(row->isSelected);
  click(rows()[0]->game_object().path());
  EXPECT_EQ(DataManager::ObtainCurrentAccount(), "Ann£∞•aaaaa");
  // Reopened with a profile chosen, it can be closed.
  click(kList + "/BG/BtnNewUser");
  click(kDialog + "/bg/BtnCancel");
  EXPECT_FALSE(shown(kDialog));
  engine.find(kList)->set_active(false);
  click("Canvas/Account");
  EXPECT_TRUE(shown(kList + "/BG/BtnClose"));
}

TEST_F(MainMenu, AnEmptyListShowsNoRows) {
  makeProfile("Ann", "aaaaa");
  DataManager::KeepAccounts("");
  openMenu();
  click("Canvas/Account");
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(engine.find(kList + "/BG/Scroll View/Content")->get_component<platform::RectTransform>()->size_delta().y, 0);
}

}  // namespace

// The longest names a player can type stay whole on one line, inside the profile button and
// inside their row of the list.
TEST_F(MainMenu, TheLongestNamesStayOnOneLineInTheButtonAndTheList) {
  const std::string names[] = {std::string(ProfileStrings::kMaxNameCharacters, 'W'), "Alexandra the Ve"};
  auto expectOneLine = [&](const std::string& path, const std::string& name) {
    const platform::GameObject* go = engine.find(path);
    ASSERT_NE(go, nullptr) << path;
    const platform::TextBlock& b = go->get_component<platform::Text>()->layout();
    EXPECT_EQ(b.lines, std::vector<std::string>{name}) << path;
    EXPECT_TRUE(b.fits) << path << " at " << b.font_size;
  };
  openMenu();
  click(kDialog + "/bg/InputField");
  type(names[0]);
  expectOneLine(kDialog + "/bg/InputField/Text Area/Text", names[0]);  // as it is typed
  click(kDialog + "/bg/BtnOK");
  click("Canvas/Account");
  click(kList + "/BG/BtnNewUser");
  typeName(names[1]);
  ASSERT_EQ(rows().size(), 2u);
  expectOneLine(kList + "/BG/Scroll View/Content/Row1/Name", names[0]);
  expectOneLine(kList + "/BG/Scroll View/Content/Row2/Name", names[1]);
  click(kList + "/BG/BtnClose");
  expectOneLine("Canvas/Account/NameText", names[1]);
  click("Canvas/Account");
  frames(30);  // the list opens afresh
  click(kList + "/BG/Scroll View/Content/Row1");
  click(kList + "/BG/BtnClose");
  expectOneLine("Canvas/Account/NameText", names[0]);
}
