// The level's flow: failure, the revive offer and its three answers, game over, pause and
// continue, and completion, in the real level scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "level/game_over_panel.hpp"
#include "level/pause_panel.hpp"
#include "level/revive_panel.hpp"
#include "level_scene_fixture.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/services/scripted_ad_service.hpp"
#include "platform/services/services.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/toggle.hpp"
#include "tank/fish/zj_fish.hpp"

namespace leveltest {
namespace {

using Outcome = platform::ScriptedAdService::ShowOutcome;

// Fixture for the flow tests. Each test loads a level scene, acts on it through the helpers below
// and then reads the game's own state. The helpers go through gm() and engine, so a level must be
// loaded before any of them is called.
class LevelFlow : public LevelScene {
 protected:
  platform::ScriptedAdService* ads = nullptr;

  // The ad service is installed after the base has set up the engine and before any load(), so a
  // test can script the video before the level starts. The fixture only points at the service and
  // does not own it.
  void SetUp() override {
    LevelScene::SetUp();
    ads = &platform::Services::of(engine).use_ads<platform::ScriptedAdService>();
  }
  // A failed or paused level leaves the time scale at 0. The scale is not part of the scene, so it
  // is put back by hand or the next test would start with its clock stopped.
  void TearDown() override {
    platform::Time::set_time_scale(1);
    LevelScene::TearDown();
  }

  // A snapshot in the order of zjFishList, leaving out emptied references, inactive objects and
  // fish already dead. The pointers are plain, so take a new snapshot after a load or a revive.
  std::vector<ZJFish*> living_fish() {
    std::vector<ZJFish*> out;
    for (auto& ref : gm().zjFishList)
      if (ref && ref->active_in_hierarchy())
        if (auto* f = ref->get_component<ZJFish>(); f && !f->isDead) out.push_back(f);
    return out;
  }
  // Kills the fish one frame apart, so that the last one is noted as alone.
  void kill_one_by_one() {
    // The loop walks the returned copy, so whatever Dead does to the level's own list cannot
    // disturb it.
    for (ZJFish* f : living_fish()) {
      f->Dead(false, false);
      frames(1);
    }
  }
  // No frame runs between the deaths, so the level never gets to see a single fish left. That is
  // what leads to game over without an offer in the Transitions table.
  void kill_all_at_once() {
    for (ZJFish* f : living_fish()) f->Dead(false, false);
    frames(1);
  }
  // The name is relative to SubCanvas and the result is dereferenced unchecked, so it must exist
  // in the loaded scene. click() below starts one step higher, at Canvas/GUI, and therefore needs
  // "SubCanvas/" in its panel paths.
  platform::GameObject& panel(const char* name) { return *engine.find(std::string("Canvas/GUI/SubCanvas/") + name); }
  bool shown(const char* name) { return panel(name).active_self(); }
  void click(const char* path) {
    platform::GameObject* go = engine.find(std::string("Canvas/GUI/") + path);
    // A fatal assertion leaves only this helper: the test is marked failed but goes on with its
    // next line.
    ASSERT_NE(go, nullptr) << path;
    go->get_component<platform::Button>()->perform_click();
    frames(1);
  }
  // Music with no entry in the dictionary, or whose source is gone, counts as not playing.
  bool music_playing(MusicType type) {
    auto it = AudioManager::musicDict.find(type);
    return it != AudioManager::musicDict.end() && it->second && it->second->is_playing();
  }
};

// What the player can tell of the flow's state.
struct Seen {
  // The defaults are those of undisturbed play: nothing failed, offered or paused, the clock at
  // full speed and saving allowed.
  bool failed = false;
  bool revive = false;
  bool gameOver = false;
  bool paused = false;
  float timeScale = 1;
  bool saves = true;
  // The time scale is compared exactly, which works because the flow only ever expects 0 or 1
  // here.
  bool operator==(const Seen&) const = default;
};

// Lets the test framework print both states by field name when a row does not match. It must stay
// in the namespace of Seen to be found.
std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << "{failed " << s.failed << ", revive " << s.revive << ", gameOver " << s.gameOver << ", paused "
            << s.paused << ", timeScale " << s.timeScale << ", saves " << s.saves << "}";
}

// Every row loads the level afresh, runs its steps and compares one snapshot, so rows do not
// depend on their order as long as the loop resets what outlives a scene.
TEST_F(LevelFlow, Transitions) {
  struct Row {
    const char* name;
    std::function<void()> steps;
    Seen seen;
    // Rows that leave this out get a video watched to its reward; only the row that closes the
    // video early names another outcome.
    Outcome video = Outcome::RewardThenClose;  // the video is loaded as the level starts
  };
  // The six values follow the fields of Seen. For example {true, true, false, false, 0, true} is a
  // failed level with the offer open, the clock stopped and saving still allowed, since a revive
  // may yet follow. Game over changes the last flag to false, and so does completion, although the
  // clock then runs on.
  const Row rows[] = {
      {"the last fish alone dies: the revive offer",
       [this] {
         kill_one_by_one();
         seconds(0.6);
       },
       {true, true, false, false, 0, true}},
      {"every fish dies in one frame: game over without an offer",
       [this] {
         kill_all_at_once();
         seconds(0.6);
       },
       {true, false, true, false, 0, false}},
      {"the offer refused: game over",
       [this] {
         kill_one_by_one();
         seconds(0.6);
         click("SubCanvas/RevivePanel/Content/BtnClose");
         frames(2);
       },
       {true, false, true, false, 0, false}},
      {"paid with shells: playing again",
       [this] {
         DataManager::SetBKeValue(500);
         kill_one_by_one();
         seconds(0.6);
         click("SubCanvas/RevivePanel/Content/BtnsLayout/BtnBKe2Revive");
       },
       {false, false, false, false, 1, true}},
      {"too few shells: the offer stays",
       [this] {
         // One shell below the price of 500, so this row and the one before it pin both sides of
         // the limit.
         DataManager::SetBKeValue(499);
         kill_one_by_one();
         seconds(0.6);
         click("SubCanvas/RevivePanel/Content/BtnsLayout/BtnBKe2Revive");
       },
       {true, true, false, false, 0, true}},
      {"video watched to its reward: playing again",
       [this] {
         kill_one_by_one();
         seconds(0.6);
         click("SubCanvas/RevivePanel/Content/BtnsLayout/BtnFreeVideo2Revive");
         frames(3);
       },
       {false, false, false, false, 1, true}},
      {"video closed before its reward: game over",
       [this] {
         kill_one_by_one();
         seconds(0.6);
         click("SubCanvas/RevivePanel/Content/BtnsLayout/BtnFreeVideo2Revive");
         frames(3);
       },
       {true, false, true, false, 0, false},
       Outcome::CloseThenReward},
      {"pause", [this] { click("TopRightUILayout/BtnPause"); }, {false, false, false, true, 0, true}},
      {"pause then continue",
       [this] {
         click("TopRightUILayout/BtnPause");
         seconds(0.5);
         click("SubCanvas/PausePanel/BG/Btns/BtnContinue");
       },
       {false, false, false, false, 1, true}},
      {"completed", [this] { gm().LevelComplete(); }, {false, false, false, false, 1, false}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Shells are kept in the stored data, not in the scene, so an earlier row's amount would
    // otherwise carry over. Steps that need shells set them afterwards.
    DataManager::SetBKeValue(0);
    ads->script(platform::AdKind::Rewarded).show = row.video;
    load("RiskLV2");
    frames(30);
    row.steps();
    // Fetched only now because load() replaced the manager of the previous row.
    GameManager& g = gm();
    Seen seen{g.isLevelFail, shown("RevivePanel"), shown("GameOverPanel"), Global::isGamePaused,
              platform::Time::time_scale(), g.CanKeepGameManagerData()};
    EXPECT_EQ(seen, row.seen);
    // These three outlive the scene. Without the reset, a row that ends paused or failed would
    // hand the next one a stopped clock, a pause flag and silent audio.
    platform::Time::set_time_scale(1);
    Global::isGamePaused = false;
    platform::AudioListener::set_pause(false);
  }
}

TEST_F(LevelFlow, ShellReviveBringsBackTheLastFishAndTakesTheShells) {
  DataManager::SetBKeValue(700);
  load("RiskLV2");
  frames(30);
  // The test relies on two living fish: the front one dies first and the back one is then the
  // last. With a third fish the level would not fail.
  ZJFish* last = living_fish().back();
  last->type = ZJFishType::biggest;  // the kind noted is the one brought back
  living_fish().front()->Dead(false, false);
  frames(1);
  last->Dead(false, false);
  frames(1);
  EXPECT_EQ(gm().theLastAliveFishInfo->type, 0);
  seconds(0.6);
  ASSERT_TRUE(shown("RevivePanel"));
  EXPECT_EQ(panel("RevivePanel").find("Content/BtnsLayout/BtnBKe2Revive/Price")->get_component<platform::RichText>()->plain_text(),
            "500");
  click("SubCanvas/RevivePanel/Content/BtnsLayout/BtnBKe2Revive");
  // 700 shells less the price of 500 leave 200, in the stored data here and in the on-screen total
  // below.
  EXPECT_EQ(DataManager::GetBKeValue(), 200);
  EXPECT_EQ(gm().reviveLevelTimes, 1);
  EXPECT_TRUE(gm().isReviveing);
  ASSERT_EQ(gm().ObtainAliveFishCount(), 1);
  EXPECT_EQ(living_fish().front()->type, ZJFishType::biggest);
  EXPECT_EQ(engine.find("Canvas/GUI/TopRightUILayout/BeKeTotalValue/Text")->get_component<platform::Text>()->text(), "200");
  // The aliens chase nothing for 5 s of game time.
  seconds(4.9);
  // 4.9 s after the revive the grace period still holds; 0.2 s more makes 5.1 s, just past its
  // end.
  EXPECT_TRUE(gm().isReviveing);
  seconds(0.2);
  EXPECT_FALSE(gm().isReviveing);
  EXPECT_FALSE(gm().isLevelFail);
}

// The limit lies between three and four hatched pets. With three the player resumes in the level
// with the picks kept; with four the resume point is the choice of animals and the picks are
// cleared. The level record goes in both cases.
TEST_F(LevelFlow, GameOverResetsTheResumePointByHatchedPets) {
  struct Row {
    int hatched;
    PlayingSceneType resume;
    bool picksKept;
  };
  for (Row row : {Row{3, PlayingSceneType::LevelPlaying, true}, Row{4, PlayingSceneType::ChooseAnimals, false}}) {
    SCOPED_TRACE(row.hatched);
    DataManager::KeepHasFuHuaAnimalsList("");
    // Casting 0, 1, 2 and so on gives a different kind each time, so the list grows to exactly the
    // row's count.
    for (int i = 0; i < row.hatched; ++i) Global::AddAnimalToHasFuHuaAnimalList(static_cast<AnimailType>(i));
    DataManager::KeepPickedAnimalsData(GameMode::Risk, "1*2");
    DataManager::KeepGameManagerData(GameMode::Risk, "{}");
    load("RiskLV2");
    frames(10);
    kill_all_at_once();
    seconds(0.6);
    ASSERT_TRUE(shown("GameOverPanel"));
    EXPECT_EQ(DataManager::GetRiskPlayingLevelDataObject().playingSceneType, row.resume);
    EXPECT_EQ(DataManager::ObtainPickedAnimalsData(GameMode::Risk), row.picksKept ? "1*2" : "");
    EXPECT_EQ(DataManager::ObtainGameManagerData(GameMode::Risk), "");
    EXPECT_EQ(panel("GameOverPanel").find("Bg/TxtInfo")->get_component<platform::RichText>()->plain_text(),
              "Oops! ALL OF YOUR FISH HAVE DIED!");
    EXPECT_TRUE(platform::AudioListener::paused());
    // Game over stopped the clock and the audio, and the next pass of the loop loads and plays
    // again.
    platform::Time::set_time_scale(1);
    platform::AudioListener::set_pause(false);
  }
}

TEST_F(LevelFlow, PauseStopsGameTimeAndAudioAndContinueResumesBoth) {
  load("RiskLV2");
  frames(10);
  ASSERT_TRUE(music_playing(MusicType::LV1Bg));
  int interstitials = 0;
  // The hook is static and the lambda refers to a local counter, so it has to be taken off again
  // before the test returns.
  PausePanel::displayInterstitialAd = [&] { ++interstitials; };
  click("TopRightUILayout/BtnPause");
  // Read after the frame that click() runs, so the pause has already taken hold and the value must
  // not move until continue.
  const float gameTime = platform::Time::time();
  EXPECT_TRUE(platform::AudioListener::paused());
  EXPECT_FALSE(music_playing(MusicType::LV1Bg));
  // Together with the 0.1 s below this places the ad between about 0.45 and 0.55 s after the
  // pause.
  seconds(0.45);
  EXPECT_EQ(interstitials, 0);
  seconds(0.1);  // on real time, although game time stands still
  EXPECT_EQ(interstitials, 1);
  seconds(2);
  EXPECT_FLOAT_EQ(platform::Time::time(), gameTime);
  // The body popped in to its full scale on real time.
  EXPECT_FLOAT_EQ(panel("PausePanel").find("BG")->transform().local_scale().x, 1);
  click("SubCanvas/PausePanel/BG/Btns/BtnContinue");
  EXPECT_FALSE(shown("PausePanel"));
  EXPECT_FALSE(platform::AudioListener::paused());
  EXPECT_TRUE(music_playing(MusicType::LV1Bg));
  // The clock needs frames to move on after continue; right after the click the comparison could
  // still find the old time.
  frames(2);
  EXPECT_GT(platform::Time::time(), gameTime);
  PausePanel::displayInterstitialAd = nullptr;
}

// The switch is stored at once, while the panel is still open, and continue then follows the
// stored setting instead of resuming what played before the pause.
TEST_F(LevelFlow, ContinueWithTheMusicSwitchedOffStopsTheMusic) {
  load("RiskLV2");
  frames(10);
  click("TopRightUILayout/BtnPause");
  auto* toggle = panel("PausePanel").find("BG/ToggleMusic")->get_component<platform::Toggle>();
  EXPECT_TRUE(toggle->is_on());
  toggle->perform_click();
  EXPECT_FALSE(DataManager::ObtainMusicConfigData());
  click("SubCanvas/PausePanel/BG/Btns/BtnContinue");
  EXPECT_FALSE(music_playing(MusicType::LV1Bg));
}

// A level class that counts its own completion steps.
class CountingLevel : public GameManager {
 public:
  int completions = 0;
  LevelType GetLevelType() const override { return LevelType::LV3; }

 protected:
  // Counts first and then hands over to the base, so the ordinary completion work still runs and
  // its effects on the record can be checked.
  void OnLevelComplete() override {
    ++completions;
    GameManager::OnLevelComplete();
  }
};

// Runs on a bare engine with a single manager instead of a level scene, with preferences held in
// memory.
TEST(LevelCompletion, RunsOnceHoweverOftenItIsReportedAndClosesTheRecord) {
  platform::Engine engine;
  engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
  // The aquarium's mode: a tank without fish is no failure there.
  auto& level = engine.create_object("GameManager").add_component<CountingLevel>();
  // Set before the first step, so that the manager already starts up in this mode.
  level.gameMode = GameMode::XNi;
  engine.step(kFrame);
  // Written after that step, so that completion has both a record and picks to remove.
  DataManager::KeepGameManagerData(GameMode::XNi, "{\"money\":300}");
  DataManager::KeepPickedAnimalsData(GameMode::XNi, "3");
  EXPECT_TRUE(level.CanKeepGameManagerData());
  // Three reports within one frame and a fourth after a step: four calls, one completion.
  for (int i = 0; i < 3; ++i) level.LevelComplete();
  engine.step(kFrame);
  level.LevelComplete();
  EXPECT_EQ(level.completions, 1);
  EXPECT_TRUE(level.isLevelPassThrough);
  EXPECT_EQ(DataManager::ObtainGameManagerData(GameMode::XNi), "");
  EXPECT_EQ(DataManager::ObtainPickedAnimalsData(GameMode::XNi), "");
  EXPECT_FALSE(level.CanKeepGameManagerData());
}

}  // namespace
}  // namespace leveltest

namespace leveltest {
namespace {

TEST_F(LevelFlow, RestartFromThePausePanelAsksFirstThenReloadsTheLevelKeepingThePicks) {
  DataManager::KeepPickedAnimalsData(GameMode::Risk, "1*2");
  load("RiskLV2");
  frames(10);
  // The reference turns empty when its object is destroyed. This is how the test tells a real
  // reload from a level that was merely unpaused, as the scene name stays the same.
  platform::Ref<GameManager> before(&gm());
  click("TopRightUILayout/BtnPause");
  click("SubCanvas/PausePanel/BG/Btns/BtnRestart");
  ASSERT_TRUE(shown("DialogPanel"));
  // No leaves the time stopped behind the still open pause panel.
  click("SubCanvas/DialogPanel/bg/BtnNo");
  EXPECT_TRUE(shown("PausePanel"));
  EXPECT_EQ(platform::Time::time_scale(), 0);
  click("SubCanvas/PausePanel/BG/Btns/BtnRestart");
  click("SubCanvas/DialogPanel/bg/BtnYes");
  frames(1);
  EXPECT_FALSE(before) << "the same level, loaded anew";
  EXPECT_EQ(platform::SceneManager::active_scene_name(), "RiskLV2");
  EXPECT_FALSE(Global::isGamePaused);
  EXPECT_FALSE(platform::AudioListener::paused());
  EXPECT_EQ(platform::Time::time_scale(), 1);
  // Fewer than four hatched pets: the picks are kept.
  EXPECT_EQ(DataManager::ObtainPickedAnimalsData(GameMode::Risk), "1*2");
}

TEST_F(LevelFlow, TheNewGameButtonIsBoundOncePerLevelHoweverOftenTheGameIsPaused) {
  load("SJianModeLevel1");
  frames(5);
  auto* pause = panel("PausePanel").get_component<PausePanel>();
  for (int i = 0; i < 3; ++i) {
    click("TopRightUILayout/BtnPause");
    click("SubCanvas/PausePanel/BG/Btns/BtnContinue");
  }
  click("TopRightUILayout/BtnPause");
  EXPECT_TRUE(panel("PausePanel").find("BG/Btns/BtnNewGame")->active_self());
  // Four pauses have opened the panel by now; binding at each opening would give four listeners,
  // and one click would then act four times.
  EXPECT_EQ(pause->onNewGameButtonClickEvent.listener_count(), 1);
  click("SubCanvas/PausePanel/BG/Btns/BtnNewGame");
  EXPECT_TRUE(shown("DialogPanel"));
}

}  // namespace
}  // namespace leveltest

namespace leveltest {
namespace {

TEST_F(LevelFlow, WithoutALoadedVideoTheShellsButtonStandsAloneInTheMiddle) {
  // Scripted before load(), because the video is requested as the level starts.
  ads->script(platform::AdKind::Rewarded).fill = false;
  load("RiskLV2");
  frames(10);
  kill_one_by_one();
  seconds(0.6);
  ASSERT_TRUE(shown("RevivePanel"));
  EXPECT_FALSE(panel("RevivePanel").find("Content/BtnsLayout/BtnFreeVideo2Revive")->active_self());
  // With the video button hidden the layout has one button left, which must sit at world x 0, the
  // middle of the view.
  EXPECT_NEAR(panel("RevivePanel").find("Content/BtnsLayout/BtnBKe2Revive")->transform().position().x, 0, 1e-4);
}

}  // namespace
}  // namespace leveltest
