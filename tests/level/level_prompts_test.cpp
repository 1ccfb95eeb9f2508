// Level prompts: how often each kind may show at once, the queue's order and spacing, the
// shown-once marks of a level, and the menu prompts once per profile.
#include <gtest/gtest.h>

#include <string>

#include "foundation/asset_manager.hpp"
#include "foundation/data_manager.hpp"
#include "level_scene_fixture.hpp"
#include "platform/ui/image.hpp"

namespace leveltest {
namespace {

using P = BottomPromptType;

class LevelPrompts : public LevelScene {
 protected:
  void SetUp() override {
    LevelScene::SetUp();
    load("RiskLV1");
    skip_first_run_tips();
    keep_clock_running();
  }
  // Unfed fish die within a quarter of a minute and the game-over panel would stop the clock;
  // the prompts do not depend on the level's per-frame work.
  void keep_clock_running() { gm().isLevelFail = true; }
  // The type on screen, or -1.
  int on_screen() {
    platform::Image* img = gm().bottomPromptImage.get();
    if (!img || !img->game_object().active_self() || !img->sprite) return -1;
    const std::string& name = img->sprite->name;
    return std::stoi(name.substr(std::string("BottomPrompt").size()));
  }
  // Asks for the prompt at once, each time after the last one has gone; the number shown.
  int ask_repeatedly(P type, int times) {
    int shown = 0;
    for (int i = 0; i < times; ++i) {
      gm().ShowBottomPromptAtOnceByType(type);
      if (on_screen() == static_cast<int>(type)) ++shown;
      seconds(4.1);
      EXPECT_EQ(on_screen(), -1);
    }
    return shown;
  }
};

TEST_F(LevelPrompts, HowOftenEachKindShowsAtOnceInALevel) {
  struct Row {
    P type;
    int asks;
    int shown;
  };
  const Row rows[] = {
      {P::DropOnly1ShiWu, 5, 3}, {P::ZJFishJiE, 5, 3},       {P::StopShootingEightClawAlien, 6, 4},
      {P::NotEnoughJingBi, 5, 5}, {P::AlienWillOut, 5, 5},   {P::UpgradeShiWuType, 3, 1},
  };
  for (const Row& row : rows) EXPECT_EQ(ask_repeatedly(row.type, row.asks), row.shown) << static_cast<int>(row.type);
}

TEST_F(LevelPrompts, APromptAskedForWhileAnotherIsOnScreenNeitherShowsNorCounts) {
  gm().ShowBottomPromptAtOnceByType(P::NotEnoughJingBi);
  gm().ShowBottomPromptAtOnceByType(P::UpgradeShiWuType);
  EXPECT_EQ(on_screen(), static_cast<int>(P::NotEnoughJingBi));
  EXPECT_EQ(gm().GetBottomPrompInfoCountInList(P::UpgradeShiWuType), 0);
  seconds(4.1);
  gm().ShowBottomPromptAtOnceByType(P::UpgradeShiWuType);
  EXPECT_EQ(on_screen(), static_cast<int>(P::UpgradeShiWuType));
}

TEST_F(LevelPrompts, QueuedPromptsFollowEachOtherInOrderAndShowOnce) {
  gm().AddBottomPromptToList(P::WelcomeToAquarium);
  gm().AddBottomPromptToList(P::TakeGoodCareofYouFish);
  gm().AddBottomPromptToList(P::WelcomeToAquarium);  // the same entry: its one mark covers both
  gm().AddBottomPromptToList(P::WelcomeToAquarium);  // a third of a kind is not queued
  EXPECT_EQ(gm().GetBottomPrompInfoCountInList(P::WelcomeToAquarium), 2);
  gm().StartDisplayBottomPromptTimer();
  frames(1);
  EXPECT_EQ(on_screen(), static_cast<int>(P::WelcomeToAquarium));
  seconds(3.9);
  EXPECT_EQ(on_screen(), static_cast<int>(P::WelcomeToAquarium));
  seconds(0.35);  // gone at 4 s, the next within 0.2 s
  EXPECT_EQ(on_screen(), static_cast<int>(P::TakeGoodCareofYouFish));
  seconds(4.3);
  EXPECT_EQ(on_screen(), -1);
  seconds(8);
  EXPECT_EQ(on_screen(), -1);
  // A queued entry counts as shown for the at-once rule.
  gm().ShowBottomPromptAtOnceByType(P::TakeGoodCareofYouFish);
  EXPECT_EQ(on_screen(), -1);
}

TEST_F(LevelPrompts, ShownMarksStartAfreshInEveryLevelScene) {
  gm().AddBottomPromptToList(P::WelcomNextLevel);
  gm().StartDisplayBottomPromptTimer();
  frames(1);
  ASSERT_EQ(on_screen(), static_cast<int>(P::WelcomNextLevel));
  seconds(4.3);

  // The catalogue stays loaded from one level to the next; its entries keep no marks.
  for (const BottomPromptInfo& info : AssetManager::GetAssetManager().bottomPromptInfos)
    EXPECT_FALSE(info.isDisplayed) << info.type;
  load("RiskLV2");
  skip_first_run_tips();
  keep_clock_running();
  gm().AddBottomPromptToList(P::WelcomNextLevel);
  gm().StartDisplayBottomPromptTimer();
  frames(1);
  EXPECT_EQ(on_screen(), static_cast<int>(P::WelcomNextLevel));
}

// A player's second tap on the first level, where one pellet at a time may sink: in the first
// run the refusal says why, in the bonus run it says nothing.
TEST_F(LevelPrompts, ARefusedSecondPelletOnTheFirstLevelSaysOnlyOneMaySink) {
  gm().isLevelFail = false;  // taps need the level's per-frame work
  ASSERT_EQ(bar().currentMaxShiWuCount, 1);
  for (bool firstRun : {true, false}) {
    SCOPED_TRACE(firstRun ? "first run" : "bonus run");
    gm().riskPlayingLevelDataObject->isBeKeAwardMode = !firstRun;
    gm().bottomPromptImage->game_object().set_active(false);  // the welcome tip, then the last answer
    ASSERT_EQ(on_screen(), -1);
    tap(screen_of({0, 1.5f}));
    frames(3);
    tap(screen_of({1, 1.5f}));
    EXPECT_EQ(active_pellets(), 1);
    EXPECT_EQ(on_screen(), firstRun ? static_cast<int>(P::DropOnly1ShiWu) : -1);
  }
}

TEST_F(LevelPrompts, AMenuPromptIsOfferedOncePerProfile) {
  platform::GameObject* prompt = engine.find("Canvas/GUI/MenuPrompts/PromptGMZJFish");
  ASSERT_NE(prompt, nullptr);
  const float sx = prompt->transform().local_scale().x;
  gm().ShowMenuPrompt(MenuPromptType::GMZJFish);
  EXPECT_TRUE(prompt->active_self());
  EXPECT_FLOAT_EQ(prompt->transform().local_scale().x, sx / 2);
  seconds(0.4);
  EXPECT_NEAR(prompt->transform().local_scale().x, sx, 1e-4);
  gm().HideMenuPrompt();
  EXPECT_FALSE(prompt->active_self());

  gm().ShowMenuPrompt(MenuPromptType::GMZJFish);
  EXPECT_FALSE(prompt->active_self());
  load("RiskLV1");  // also after a restart
  prompt = engine.find("Canvas/GUI/MenuPrompts/PromptGMZJFish");
  gm().ShowMenuPrompt(MenuPromptType::GMZJFish);
  EXPECT_FALSE(prompt->active_self());
  // Another kind, and another profile, are offered theirs.
  gm().ShowMenuPrompt(MenuPromptType::GMJiDan);
  EXPECT_TRUE(engine.find("Canvas/GUI/MenuPrompts/PromptGMJiDan")->active_self());
  DataManager::KeepCurrentAccount("second");
  gm().ShowMenuPrompt(MenuPromptType::GMZJFish);
  EXPECT_TRUE(prompt->active_self());
}

}  // namespace
}  // namespace leveltest
