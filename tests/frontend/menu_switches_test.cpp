#include <string>

#include "frontend/ad_banner_stand_in.hpp"
#include "frontend/store_stand_in.hpp"
#include "main_menu_fixture.hpp"

namespace {

using menutest::MainMenu;

const std::string kSwitches = "Canvas/MusicSoundBtns/";

TEST_F(MainMenu, MusicSwitchStopsTheMenuMusicAtOnceAndStaysOff) {
  makeProfile("Ann", "aaaaa");
  openMenu();
  ASSERT_TRUE(menuMusicPlaying());
  ASSERT_TRUE(shown(kSwitches + "BtnMusicOn"));
  ASSERT_FALSE(shown(kSwitches + "BtnMusicOff"));

  click(kSwitches + "BtnMusicOn");
  EXPECT_EQ(prefInt("MusicConfig"), 0);
  EXPECT_FALSE(menuMusicPlaying());
  EXPECT_FALSE(shown(kSwitches + "BtnMusicOn"));
  EXPECT_TRUE(shown(kSwitches + "BtnMusicOff"));
  AudioManager::PlayMusic(MusicType::LV1Bg);  // any later scene's music stays off too
  EXPECT_FALSE(AudioManager::musicDict[MusicType::LV1Bg]->is_playing());

  // The next visit shows the switch as stored and plays nothing.
  engine.load_scene_now("MainScene");
  frames(2);
  EXPECT_TRUE(shown(kSwitches + "BtnMusicOff"));
  EXPECT_FALSE(menuMusicPlaying());

  click(kSwitches + "BtnMusicOff");
  EXPECT_EQ(prefInt("MusicConfig"), 1);
  EXPECT_TRUE(menuMusicPlaying());
  EXPECT_TRUE(shown(kSwitches + "BtnMusicOn"));
  EXPECT_FALSE(shown(kSwitches + "BtnMusicOff"));
}

TEST_F(MainMenu, SoundSwitchStoresItsValueAndSwapsItsButtons) {
  makeProfile("Ann", "aaaaa");
  openMenu();
  click(kSwitches + "BtnSoundOn");
  EXPECT_EQ(prefInt("SoundConfig"), 0);
  EXPECT_FALSE(shown(kSwitches + "BtnSoundOn"));
  EXPECT_TRUE(shown(kSwitches + "BtnSoundOff"));
  EXPECT_TRUE(menuMusicPlaying());  // the sound switch leaves the music alone
  click(kSwitches + "BtnSoundOff");
  EXPECT_EQ(prefInt("SoundConfig"), 1);
  EXPECT_TRUE(shown(kSwitches + "BtnSoundOn"));
  EXPECT_FALSE(shown(kSwitches + "BtnSoundOff"));
}

TEST_F(MainMenu, StoreButtonsOpenTheStoreWithoutTouchingTheClock) {
  makeProfile("Ann", "aaaaa");
  openMenu();
  auto* store = engine.find("Canvas/DialogCanvas/StorePanel")->get_component<StoreStandIn>();
  click("Canvas/StoreAndGuideBtns/BtnStore");
  click("Canvas/BeKeValueBg/Button");
  EXPECT_EQ(store->displayCount, 2);
  EXPECT_EQ(platform::Time::time_scale(), 1);
  // A change of the total reported by the store shows the stored total again.
  DataManager::SetBKeValue(777);
  ASSERT_TRUE(store->bkeValueChangeAction);
  store->bkeValueChangeAction();
  EXPECT_EQ(text("Canvas/BeKeValueBg/Text"), "777");
  // The guide from the menu is the plain guide, without the one-shot flag.
  click("Canvas/StoreAndGuideBtns/BtnGuide");
  EXPECT_EQ(routed(), "Help");
  EXPECT_EQ(prefInt("isGuideSceneGuoDuMode"), -1);
}

TEST_F(MainMenu, TheBannerIsAskedForAndHiddenWithTheMenu) {
  makeProfile("Ann", "aaaaa");
  const int loads = AdBannerStandIn::loadRequests, hides = AdBannerStandIn::hideRequests;
  openMenu();
  EXPECT_EQ(AdBannerStandIn::loadRequests, loads + 1);
  engine.load_scene_now("RiskLV1");
  EXPECT_EQ(AdBannerStandIn::hideRequests, hides + 1);
}

TEST_F(MainMenu, FreeShellsArePaidOnlyForAVideoWatchedToItsReward) {
  makeProfile("Ann", "aaaaa");
  openMenu();
  frames(90);  // the check runs every second and a video is ready
  ASSERT_TRUE(shown("Canvas/FreeGetBke"));
  click("Canvas/FreeGetBke");
  frames(60);
  EXPECT_EQ(DataManager::GetBKeValue(), 1000);
  EXPECT_EQ(text("Canvas/BeKeValueBg/Text"), "1000");
}

}  // namespace
