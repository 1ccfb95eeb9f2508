/*
 * Presses the menu's four mode buttons from stored records and checks which scene each asks for,
 * whether the menu music goes on, and what data is handed over; captions, labels and corner layout
 * are checked too. Each scene test makes a profile first, because the records are kept under the
 * current profile, then stores its records, loads the menu and presses. A press is judged by
 * routed(), which is empty when the menu stayed.
 */
#include <functional>
#include <string>

#include "foundation/asset_manager.hpp"
#include "foundation/dialog_panel.hpp"
#include "frontend/main_menu_scene.hpp"
#include "main_menu_fixture.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/ui/image.hpp"
#include "platform/core/log.hpp"

namespace {

using menutest::MainMenu;

const char* kAdventure = "Canvas/ModeBtns/BtnMaoXianMode";
const char* kTime = "Canvas/ModeBtns/BtnTimeMode";
const char* kChallenge = "Canvas/ModeBtns/BtnTiaoZhanMode";
const char* kAquarium = "Canvas/ModeBtns/BtnVirtualMoShi";

// Builds an adventure record. The result string is filled for every resume point, so a test can
// recognise it after it has been handed on.
RiskPlayingLevelDataObject Risk(PlayingSceneType at, LevelType level, bool bonus = false) {
  RiskPlayingLevelDataObject r;
  r.playingSceneType = at;
  r.riskLevelType = level;
  r.isBeKeAwardMode = bonus;
  r.bonusResultSceneDataString = "{\"result\":7}";
  return r;
}

// One row of the routing table. saved runs after the store is wiped and the profile made, so
// whatever it writes belongs to that profile; an empty one leaves the default records.
struct RouteCase {
  const char* what;
  std::function<void()> saved;  // the records as stored before the press
  const char* button;
  const char* scene;            // "" when the menu stays
  // Counts only if the scene really loads. When the menu stays, the music is expected to play
  // whatever stands here.
  bool menuMusicAfter;          // the menu's music goes on into the scene loaded
};

TEST_F(MainMenu, EachModeButtonGoesWhereItsSavedResumePointSays) {
  using PST = PlayingSceneType;
  auto time = [](PST at, LevelType level) {
    SJianModePlayingLevelDataObject t;
    t.playingSceneType = at;
    t.currentPayingLevelType = level;
    DataManager::KeepSJianModeDataObject(t);
  };
  auto challenge = [](PST at, LevelType level) {
    TZhanMDPlayingLevelDataObject t;
    t.playingSceneType = at;
    t.currentPayingLevelType = level;
    DataManager::KeepTZhanMDDataObject(t);
  };
  auto risk = [](PST at, LevelType level, bool bonus = false) {
    DataManager::KeepRiskPlayingLevelDataObject(Risk(at, level, bonus));
  };
  // Marks the guide as seen. Without it a default adventure record leads to the guide scene
  // instead of level 1.
  auto guideSeen = [] { DataManager::SaveDidLoadGuideScene(); };
  const RouteCase cases[] = {
      {"level 1, guide already seen on this device", [&] { guideSeen(); }, kAdventure, "RiskLV1", false},
      {"level 1 of the bonus run skips the guide", [&] { risk(PST::LevelPlaying, LevelType::LV1, true); }, kAdventure, "RiskLV1", false},
      {"level 7", [&] { risk(PST::LevelPlaying, LevelType::LV7); }, kAdventure, "RiskLV7", false},
      {"boss", [&] { risk(PST::LevelPlaying, LevelType::LVBoss); }, kAdventure, "BossLevel", false},
      {"choosing pets", [&] { risk(PST::ChooseAnimals, LevelType::LV3); }, kAdventure, "AnimalFuHuaAndXuanZeScene", true},
      {"hatching", [&] { risk(PST::FuHuaAnimal, LevelType::LV5); }, kAdventure, "AnimalFuHuaAndXuanZeScene", true},
      {"shell round", [&] { risk(PST::PickBeKe, LevelType::LV6); }, kAdventure, "BKeDropRoundScene", false},
      {"result", [&] { risk(PST::BonusResult, LevelType::LV11); }, kAdventure, "BonusResultScene", false},
      {"adventure resumes in a time-mode level type", [&] { risk(PST::LevelPlaying, LevelType::BigLV2); }, kAdventure, "", true},
      {"adventure at the time picker", [&] { risk(PST::SJianModeLevelPicker, LevelType::LV2); }, kAdventure, "", true},
      {"time mode, fresh record", [] {}, kTime, "SJianModeLevelPickerScene", true},
      {"time mode choosing pets for level 1", [&] { time(PST::ChooseAnimals, LevelType::BigLV1); }, kTime, "SJianModeLevelPickerScene", true},
      {"time mode in level 3", [&] { time(PST::LevelPlaying, LevelType::BigLV3); }, kTime, "SJianModeLevel3", false},
      {"time mode hatching, not its resume point", [&] { time(PST::FuHuaAnimal, LevelType::BigLV1); }, kTime, "", true},
      {"challenge in the bonus run, fresh record", [&] { risk(PST::LevelPlaying, LevelType::LV1, true); }, kChallenge, "TZhanMDLevelPickerScene", true},
      {"challenge in the bonus run, level 2",
       [&] {
         // Two records are needed: the challenge opens only if the adventure record is in the
         // bonus run. The next case stores the same challenge record without it and gets no route.
         risk(PST::LevelPlaying, LevelType::LV1, true);
         challenge(PST::LevelPlaying, LevelType::BigLV2);
       },
       kChallenge, "TZhanMDLevel2", false},
      {"challenge before the bonus run", [&] { challenge(PST::LevelPlaying, LevelType::BigLV2); }, kChallenge, "", true},
      {"aquarium", [] {}, kAquarium, "XNiScene", false},
  };
  for (const RouteCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Also drops values that belong to no profile, such as the guide mark, so no case depends on
    // the one before. It has to come before makeProfile, whose entries it would otherwise erase.
    engine.prefs().delete_all();
    missingScenes.clear();
    makeProfile("Ann", "abcde");
    c.saved();
    openMenu();
    // Proves the music was running before the press; otherwise a case expecting silence would pass
    // with music that never started.
    ASSERT_TRUE(menuMusicPlaying());
    click(c.button);
    EXPECT_EQ(routed(), c.scene);
    // A scene that cannot be loaded leaves the menu as it was, its music playing again.
    const bool stayed = engine.scene_name() == "MainScene";
    // Example: the boss case has false. If BossLevel loads, silence is expected; if it cannot be
    // loaded, stayed is true and the music must play.
    EXPECT_EQ(menuMusicPlaying(), stayed || c.menuMusicAfter);
  }
}

TEST_F(MainMenu, FirstStartOfLevelOneGoesThroughTheGuideOncePerDevice) {
  makeProfile("Ann", "abcde");
  openMenu();
  click(kAdventure);
  EXPECT_EQ(routed(), "Help");
  // The one-shot flag told the guide it leads into the level; the guide consumed it.
  EXPECT_TRUE(shown("Canvas/BtnSkip"));
  // prefInt falls back to -1 for a missing key, so -1 here means the flag is no longer stored.
  EXPECT_EQ(prefInt("isGuideSceneGuoDuMode"), -1);
  EXPECT_EQ(prefInt("loadGuideScene"), 1);

  // A second profile on the same device goes straight into the level.
  engine.load_scene_now("MainScene");
  missingScenes.clear();
  // Bob's adventure record is as fresh as Ann's was, so only the mark shared by all profiles can
  // keep him out of the guide.
  makeProfile("Bob", "fghij");
  engine.load_scene_now("MainScene");
  frames(2);
  click(kAdventure);
  EXPECT_EQ(routed(), "RiskLV1");
}

TEST_F(MainMenu, PickingAndResultRoutesHandTheirDataOn) {
  makeProfile("Ann", "abcde");
  DataManager::KeepRiskPlayingLevelDataObject(Risk(PlayingSceneType::BonusResult, LevelType::LV4));
  openMenu();
  click(kAdventure);
  EXPECT_EQ(DataManager::ObtainBKeAwardResultSceneData(), "{\"result\":7}");

  engine.load_scene_now("MainScene");
  // Starts from a different mode, so finding Risk at the end shows that the press wrote it.
  DataManager::KeepEnterAnimalXuanZeSceneGameMode(GameMode::XNi);
  DataManager::KeepRiskPlayingLevelDataObject(Risk(PlayingSceneType::ChooseAnimals, LevelType::LV4));
  frames(2);
  click(kAdventure);
  EXPECT_EQ(DataManager::ObtainEnterAnimalXuanZeSceneGameMode(), GameMode::Risk);
}

// The default adventure record is not in the bonus run, so the press opens a notice with a single
// OK button and leads nowhere.
TEST_F(MainMenu, ChallengeBeforeTheBonusRunOnlySaysNotYet) {
  makeProfile("Ann", "abcde");
  openMenu();
  click(kChallenge);
  ASSERT_TRUE(shown("Canvas/DialogCanvas/DialogPanel"));
  auto* dialog = engine.find("Canvas/DialogCanvas/DialogPanel")->get_component<DialogPanel>();
  const AssetManager& assets = AssetManager::GetAssetManager();
  ASSERT_TRUE(dialog->titleImage && dialog->detailImage);
  EXPECT_EQ(dialog->titleImage->sprite, assets.notYetImgSprite);
  EXPECT_EQ(dialog->detailImage->sprite, assets.tzhanMDNotYetDetalImgSprite);
  EXPECT_TRUE(shown("Canvas/DialogCanvas/DialogPanel/bg/BtnOK"));
  EXPECT_FALSE(shown("Canvas/DialogCanvas/DialogPanel/bg/BtnYes"));
  EXPECT_EQ(routed(), "");
  click("Canvas/DialogCanvas/DialogPanel/bg/BtnOK");
  EXPECT_FALSE(shown("Canvas/DialogCanvas/DialogPanel"));
  EXPECT_EQ(platform::Time::time_scale(), 1);
}

TEST_F(MainMenu, CaptionsAndLevelLabelsAreShownTurned) {
  struct Label {
    LevelType level;
    const char* shown;
  };
  // Adventure levels are shown in tanks of five: level n is tank (n-1)/5+1, place (n-1)%5+1. LV6
  // gives 5/5+1 = 2 and 5%5+1 = 1, so "Tank 2-1"; LV20 gives 4 and 5. Level types outside the
  // adventure give an empty label.
  const Label labels[] = {{LevelType::LV1, "Tank 1-1"},   {LevelType::LV5, "Tank 1-5"}, {LevelType::LV6, "Tank 2-1"},
                          {LevelType::LV20, "Tank 4-5"},  {LevelType::LVBoss, "BOSS"},  {LevelType::BigLV1, ""},
                          {LevelType::XNi, ""}};
  for (const Label& l : labels) EXPECT_EQ(MainMenuScene::GetLevelNameByType(l.level), l.shown);

  makeProfile("Ann", "abcde");
  // The bonus flag changes the caption from ADVENTURE to BONUS ADVENTURE, while the level label
  // still follows LV3.
  DataManager::KeepRiskPlayingLevelDataObject(Risk(PlayingSceneType::LevelPlaying, LevelType::LV3, true));
  openMenu();
  EXPECT_EQ(text("Canvas/ModeBtns/BtnMaoXianMode/Text"), "BONUS ADVENTURE");
  EXPECT_EQ(text("Canvas/ModeBtns/BtnMaoXianMode/LevelInfo"), "Tank 1-3");
  EXPECT_EQ(text("Canvas/ModeBtns/BtnTimeMode/Text"), "TIME TRIAL");
  EXPECT_EQ(text("Canvas/ModeBtns/BtnTiaoZhanMode/Text"), "CHALLENGE");
  EXPECT_EQ(text("Canvas/ModeBtns/BtnVirtualMoShi/Text"), "VIRTUAL MODE");
  EXPECT_EQ(text("Canvas/Account/NameText"), "Ann");
  EXPECT_FALSE(platform::Log::enabled());  // the menu silences the game's diagnostics
}

TEST_F(MainMenu, NarrowScreensPullTheCornerGroupsToTheEdges) {
  struct Case {
    int width;
    float safeLeft;
    float left, right;  // screen x of the groups' anchors after the layout
  };
  // At width 1000 the margin is 15 or the safe inset, whichever is larger, and the right side
  // mirrors the left: an inset of 40 gives 40 and 1000-40 = 960. At 1280 the inset of 60 is not
  // applied and the margin stays 15, so the right is 1265.
  const Case cases[] = {{1000, 0, 15, 985}, {1000, 40, 40, 960}, {1280, 60, 15, 1265}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // Width and inset are set before the menu loads, so that its layout works from them.
    engine.screen().resize(c.width, 720);
    engine.screen().safe_area.x = c.safeLeft;
    makeProfile("Ann", "abcde");
    openMenu();
    platform::Camera* cam = platform::Camera::main();
    ASSERT_NE(cam, nullptr);
    // The groups' positions are in world space; the camera turns them into pixels, compared to
    // within half a pixel.
    auto screenX = [&](const char* path) { return cam->world_to_screen_point(engine.find(path)->transform().position()).x; };
    EXPECT_NEAR(screenX("Canvas/Account"), c.left, 0.5f);
    EXPECT_NEAR(screenX("Canvas/MusicSoundBtns"), c.left, 0.5f);
    EXPECT_NEAR(screenX("Canvas/BeKeValueBg"), c.right, 0.5f);
    EXPECT_NEAR(screenX("Canvas/StoreAndGuideBtns"), c.right, 0.5f);
  }
}

}  // namespace
