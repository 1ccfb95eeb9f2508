#include <string>

#include "main_menu_fixture.hpp"
#include "services_fixture.hpp"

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

using menutest::WithServices;

TEST_F(WithServices, StoreButtonsOpenTheStoreWithoutTouchingTheClock) {
  openMenuAs("Ann");
  for (const char* button : {"Canvas/StoreAndGuideBtns/BtnStore", "Canvas/BeKeValueBg/Button"}) {
    click(button);
    popIn();
    ASSERT_TRUE(store().IsOpen()) << button;
    EXPECT_EQ(platform::Time::time_scale(), 1);
    click(storePath + "Content/BtnClose");
    EXPECT_FALSE(store().IsOpen());
    EXPECT_EQ(platform::Time::time_scale(), 1);
  }
  // A change of the total reported by the store shows the stored total again.
  DataManager::SetBKeValue(777);
  ASSERT_TRUE(store().bkeValueChangeAction);
  store().bkeValueChangeAction();
  EXPECT_EQ(text("Canvas/BeKeValueBg/Text"), "777");
  // The guide from the menu is the plain guide, without the one-shot flag.
  click("Canvas/StoreAndGuideBtns/BtnGuide");
  EXPECT_EQ(routed(), "Help");
  EXPECT_EQ(prefInt("isGuideSceneGuoDuMode"), -1);
}

}  // namespace
