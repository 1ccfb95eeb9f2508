// The time and challenge levels' way out through their own buttons: restart from the pause panel
// and from the game-over panel through the pet choice back into the same level, the new game back
// to the mode's picker, game over back to the menu and the picker, and a pause to the menu that
// the mode's menu button resumes where it stopped.
#include <string>

#include "level/game_manager.hpp"
#include "level/total_money.hpp"
#include "platform/graphics/renderer.hpp"
#include "scene_flow_fixture.hpp"
#include "tank/fish/zj_fish.hpp"

namespace {

using flowtest::SceneFlow;

struct Mode {
  GameMode mode;
  const char* menuButton;
  const char* picker;
  int level;  // entered from the picker
  const char* levelScene;
};

const Mode kModes[] = {
    {GameMode::Timekeeping, "Canvas/ModeBtns/BtnTimeMode", "SJianModeLevelPickerScene", 2, "SJianModeLevel2"},
    {GameMode::TZhan, "Canvas/ModeBtns/BtnTiaoZhanMode", "TZhanMDLevelPickerScene", 3, "TZhanMDLevel3"},
};

// The mode's resume point as its progress record holds it.
struct Resume {
  PlayingSceneType at;
  LevelType level;
  bool operator==(const Resume&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Resume& r) {
  return os << "{at " << static_cast<int>(r.at) << ", level " << static_cast<int>(r.level) << "}";
}

class ModeLevelFlow : public SceneFlow {
 protected:
  const Mode* m = nullptr;

  // A new profile on a new store: every time level open, the challenge open (bonus run).
  void freshProfile(const Mode& mode) {
    m = &mode;
    engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
    const std::string profile = std::string("Ti") + "£∞•" + "m4";
    DataManager::KeepAccounts(profile);
    DataManager::KeepCurrentAccount(profile);
    SJianModePlayingLevelDataObject open;
    open.isLevel1TGuang = open.isLevel2TGuang = open.isLevel3TGuang = open.isLevel4TGuang = true;
    DataManager::KeepSJianModeDataObject(open);
    DataManager::KeepRiskPlayingLevelDataObject(
        riskRecord(LevelType::LV1, PlayingSceneType::ChooseAnimals, AnimailType::WoLiu, true));
  }
  Resume resume() const {
    if (m->mode == GameMode::Timekeeping) {
      SJianModePlayingLevelDataObject r = DataManager::ObtainSJianModeDataObject();
      return {r.playingSceneType, r.currentPayingLevelType};
    }
    TZhanMDPlayingLevelDataObject r = DataManager::ObtainTZhanMDDataObject();
    return {r.playingSceneType, r.currentPayingLevelType};
  }
  Resume atPicker() const {
    return {m->mode == GameMode::Timekeeping ? PlayingSceneType::SJianModeLevelPicker
                                             : PlayingSceneType::TZhanMDLevelPicker,
            LevelType::BigNone};
  }
  LevelType levelType() const { return static_cast<LevelType>(static_cast<int>(LevelType::BigLV1) + m->level - 1); }
  GameManager& level() { return *component<GameManager>("GameManager"); }
  // The mode's own clock: seconds left in the time mode, seconds counted in the challenge.
  int clock() { return m->mode == GameMode::Timekeeping ? level().sjianModeTimeInSecond : level().tzhanMDTimeCount; }
  int freshClock() const { return m->mode == GameMode::Timekeeping ? 599 : 0; }

  // From the menu through the picker and the pet choice into the mode's level.
  void enterFromMenu() {
    open("MainScene");
    ASSERT_TRUE(click(m->menuButton));
    ASSERT_EQ(engine.scene_name(), m->picker);
    frames(1);
    ASSERT_TRUE(click("Canvas/Items/item" + std::to_string(m->level) + "/BtnEnter"));
    endPick();
  }
  // In the pet choice the mode's level is due; its end button opens it.
  void endPick() {
    ASSERT_EQ(engine.scene_name(), "AnimalFuHuaAndXuanZeScene");
    EXPECT_EQ(DataManager::ObtainEnterAnimalXuanZeSceneGameMode(), m->mode);
    EXPECT_EQ(resume(), (Resume{PlayingSceneType::ChooseAnimals, levelType()}));
    frames(1);
    ASSERT_TRUE(click("SubCanvas/BtnEndPickAnimal"));
    ASSERT_EQ(engine.scene_name(), m->levelScene);
    frames(2);
    EXPECT_EQ(resume(), (Resume{PlayingSceneType::LevelPlaying, levelType()}));
    EXPECT_EQ(text("Canvas/GUI/TxtWhickLevel"), "");  // these levels have no caption
  }
  void pause() { ASSERT_TRUE(click("Canvas/GUI/TopRightUILayout/BtnPause")); }
  // Every fish at once: no single fish was alone, so no revive is offered.
  void gameOver() {
    for (auto& ref : level().zjFishList)
      if (ref && ref->active_in_hierarchy())
        if (auto* f = ref->get_component<ZJFish>(); f && !f->isDead) f->Dead(false, false);
    seconds(0.7);
    ASSERT_TRUE(shown("Canvas/GUI/SubCanvas/GameOverPanel/Bg/BtnRestart"));
  }
  // Where the text `words` comes in this frame's drawing order; -1 when it is not drawn.
  int drawnAt(const std::string& words) const {
    const std::vector<platform::DrawItem> list = platform::collect_draw_list(engine);
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].kind == platform::DrawItem::Kind::Text && list[i].text == words) return static_cast<int>(i);
    return -1;
  }
  // The mode's own panel of the top bar: the clock of the time mode, the challenge's sign.
  std::string modePanelText() const {
    return m->mode == GameMode::Timekeeping ? text("Canvas/GUI/SJianModeUI/RemainingSJianText")
                                            : text("Canvas/GUI/TZhanMDUI/Text");
  }
  // The played tank left behind: some money and seconds gone.
  void playAWhile() {
    level().theMoney->SetMoney(4321);
    seconds(3);
  }
};

TEST_F(ModeLevelFlow, RestartGoesThroughThePetChoiceIntoTheSameLevelAnew) {
  for (const Mode& mode : kModes) {
    SCOPED_TRACE(mode.levelScene);
    freshProfile(mode);
    enterFromMenu();
    playAWhile();
    DataManager::KeepPickedAnimalsData(m->mode, "3");

    // From the pause panel, asked first.
    pause();
    ASSERT_TRUE(click("Canvas/GUI/SubCanvas/PausePanel/BG/Btns/BtnRestart"));
    ASSERT_TRUE(click("Canvas/GUI/SubCanvas/DialogPanel/bg/BtnYes"));
    EXPECT_EQ(DataManager::ObtainGameManagerData(m->mode), "");
    EXPECT_EQ(DataManager::ObtainPickedAnimalsData(m->mode), "");
    EXPECT_FALSE(Global::isGamePaused);
    EXPECT_EQ(platform::Time::time_scale(), 1);
    endPick();
    EXPECT_EQ(clock(), freshClock());
    EXPECT_NE(level().theMoney->GetMoney(), 4321);

    // From the game-over panel: game over already sent the record back to the picker.
    playAWhile();
    gameOver();
    EXPECT_EQ(resume(), atPicker());
    EXPECT_EQ(DataManager::ObtainGameManagerData(m->mode), "");
    ASSERT_TRUE(click("Canvas/GUI/SubCanvas/GameOverPanel/Bg/BtnRestart"));
    EXPECT_EQ(platform::Time::time_scale(), 1);
    endPick();
    EXPECT_EQ(clock(), freshClock());
  }
}

TEST_F(ModeLevelFlow, NewGameAndGameOverLeadBackToThePicker) {
  for (const Mode& mode : kModes) {
    SCOPED_TRACE(mode.levelScene);
    freshProfile(mode);
    enterFromMenu();
    playAWhile();

    // New game, asked first: No keeps the pause panel, Yes opens the picker with nothing kept.
    pause();
    ASSERT_TRUE(click("Canvas/GUI/SubCanvas/PausePanel/BG/Btns/BtnNewGame"));
    // The dialog dims the mode's panel with the rest of the level.
    EXPECT_GE(drawnAt(modePanelText()), 0);
    EXPECT_LT(drawnAt(modePanelText()), drawnAt("YES"));
    ASSERT_TRUE(click("Canvas/GUI/SubCanvas/DialogPanel/bg/BtnNo"));
    EXPECT_TRUE(shown("Canvas/GUI/SubCanvas/PausePanel/BG/Btns/BtnNewGame"));
    EXPECT_EQ(engine.scene_name(), m->levelScene);
    ASSERT_TRUE(click("Canvas/GUI/SubCanvas/PausePanel/BG/Btns/BtnNewGame"));
    ASSERT_TRUE(click("Canvas/GUI/SubCanvas/DialogPanel/bg/BtnYes"));
    ASSERT_EQ(engine.scene_name(), m->picker);
    EXPECT_EQ(resume(), atPicker());
    EXPECT_EQ(DataManager::ObtainGameManagerData(m->mode), "");
    EXPECT_FALSE(Global::isGamePaused);
    EXPECT_EQ(platform::Time::time_scale(), 1);
    // The adventure's opening of the time levels survives the new game.
    EXPECT_TRUE(DataManager::ObtainSJianModeDataObject().isLevel4TGuang);

    // Game over, then the menu: the mode's button opens the picker, not the lost level.
    frames(1);
    ASSERT_TRUE(click("Canvas/Items/item" + std::to_string(m->level) + "/BtnEnter"));
    endPick();
    gameOver();
    ASSERT_TRUE(click("Canvas/GUI/SubCanvas/GameOverPanel/Bg/BtnReturn"));
    ASSERT_EQ(engine.scene_name(), "MainScene");
    EXPECT_EQ(platform::Time::time_scale(), 1);
    frames(1);
    ASSERT_TRUE(click(m->menuButton));
    EXPECT_EQ(engine.scene_name(), m->picker);
  }
}

TEST_F(ModeLevelFlow, PauseToTheMenuKeepsTheLevelForTheModesButton) {
  for (const Mode& mode : kModes) {
    SCOPED_TRACE(mode.levelScene);
    freshProfile(mode);
    enterFromMenu();
    playAWhile();
    const int clockAtPause = clock();
    pause();
    ASSERT_TRUE(click("Canvas/GUI/SubCanvas/PausePanel/BG/Btns/BtnBack"));
    ASSERT_EQ(engine.scene_name(), "MainScene");
    EXPECT_EQ(resume(), (Resume{PlayingSceneType::LevelPlaying, levelType()}));
    frames(1);
    ASSERT_TRUE(click(m->menuButton));
    ASSERT_EQ(engine.scene_name(), m->levelScene);
    frames(2);
    EXPECT_EQ(level().theMoney->GetMoney(), 4321);
    // The clock goes on from where it stopped (the time mode's first tick comes at once).
    EXPECT_EQ(clock(), m->mode == GameMode::Timekeeping ? clockAtPause - 1 : clockAtPause);
    seconds(1);
    EXPECT_EQ(clock(), m->mode == GameMode::Timekeeping ? clockAtPause - 2 : clockAtPause + 1);
  }
}

TEST_F(ModeLevelFlow, BackFromThePetChoiceReturnsToThePicker) {
  for (const Mode& mode : kModes) {
    SCOPED_TRACE(mode.levelScene);
    freshProfile(mode);
    open(m->picker);
    ASSERT_TRUE(click("Canvas/Items/item" + std::to_string(m->level) + "/BtnEnter"));
    ASSERT_EQ(engine.scene_name(), "AnimalFuHuaAndXuanZeScene");
    frames(1);
    ASSERT_TRUE(click("SubCanvas/BtnReturnBack"));
    EXPECT_EQ(engine.scene_name(), m->picker);
    EXPECT_EQ(resume(), atPicker());
  }
}

}  // namespace
