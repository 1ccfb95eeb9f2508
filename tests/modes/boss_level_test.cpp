// The boss level's own rules: one random alien of seven kinds per wave while the boss lives, the
// win counted once by the whole egg (the first win hatches the tadpole, later ones pay in the
// result scene), and the loss when no pet is left.
#include <set>
#include <string>
#include <vector>

#include "level/left_v_menu_bar.hpp"
#include "modes/adventure/boss_level.hpp"
#include "platform/ui/button.hpp"
#include "scene_flow_fixture.hpp"
#include "tank/aliens/jl_alien.hpp"

namespace {

using flowtest::SceneFlow;

constexpr const char* kBoss = "BossLevel";

class Boss : public SceneFlow {
 protected:
  BossLevel& level() { return *component<BossLevel>("GameManager"); }
  void enter(const std::string& picks, int passes, int best) {
    DataManager::KeepRiskPlayingLevelDataObject(
        riskRecord(LevelType::LVBoss, PlayingSceneType::LevelPlaying, AnimailType::BOSS, passes > 0));
    DataManager::KeepHasFuHuaAnimalsList("0*1*2*3*4*5*6*7*8*9*10*11*12*13*14*15*16*17*18");
    DataManager::KeepPickedAnimalsData(GameMode::Risk, picks);
    DataManager::SetBossLevelPassNumberOfTimes(passes);
    DataManager::SetBestSocreOfSurvivingAnimal(best);
    open(kBoss);
  }
  std::vector<AlienType> aliens() {
    std::vector<AlienType> out;
    for (auto& ref : level().alienList)
      if (ref)
        if (auto* a = ref->get_component<JLAlien>(); a && !a->isDead) out.push_back(a->GetAlienType());
    return out;
  }
  // The boss dead before it came and no alien about: the next frame wins the level.
  void win() {
    level().isBossKilled = true;
    frames(1);
    ASSERT_TRUE(level().isBossLevelSucceed);
  }
  bool pressWholeEgg() { return click("Canvas/GUI/LeftVMenuBar/BtnUpdateJiDan/Button"); }
};

TEST_F(Boss, EveryWaveBringsOneAlienOfTheSevenKinds) {
  enter("0*5", 1, 0);
  std::set<int> seen;
  for (int wave = 0; wave < 40; ++wave) {
    const std::vector<AlienType> before = aliens();
    const bool longBoneBefore = static_cast<bool>(level().alienLongBone);
    level().ShowAlien(true);
    const std::vector<AlienType> after = aliens();
    if (!longBoneBefore && level().alienLongBone) {
      EXPECT_EQ(after.size(), before.size());
      seen.insert(static_cast<int>(AlienType::LongBoneRoundHead));
    } else {
      ASSERT_EQ(after.size(), before.size() + 1) << wave;
      seen.insert(static_cast<int>(after.back()));
    }
    // Cleared away before the next wave.
    for (auto& ref : level().alienList)
      if (ref) engine.destroy(ref.get());
    if (level().alienLongBone) engine.destroy(level().alienLongBone.get());
    frames(1);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(GameManager::AlienTickPeriod(LevelType::LVBoss), 9);
}

TEST_F(Boss, TheFirstWinHatchesTheTadpoleThroughTheWholeEggOnce) {
  DataManager::SetBKeValue(0);
  enter("0*5", 0, 0);
  win();
  EXPECT_TRUE(shown("Canvas/GUI/SubCanvas/EndBossLevelTip"));
  ASSERT_TRUE(pressWholeEgg());
  EXPECT_EQ(DataManager::GetBossLevelPassNumberOfTimes(), 1);
  EXPECT_EQ(DataManager::GetBestSocreOfSurvivingAnimal(), 2);
  EXPECT_EQ(engine.scene_name(), "AnimalFuHuaAndXuanZeScene");
  // The hatch scene has hatched the tadpole: its shells paid, the bonus run begun at level 1.
  const RiskPlayingLevelDataObject r = DataManager::GetRiskPlayingLevelDataObject();
  EXPECT_EQ(r.theFuHuaAnimalType, AnimailType::KDou);
  EXPECT_EQ(r.riskLevelType, LevelType::LV1);
  EXPECT_EQ(r.playingSceneType, PlayingSceneType::ChooseAnimals);
  EXPECT_TRUE(r.isBeKeAwardMode);
  EXPECT_EQ(DataManager::GetBKeValue(), 5000);
  EXPECT_EQ(DataManager::ObtainPickedAnimalsData(GameMode::Risk), "");
}

TEST_F(Boss, ALaterWinKeepsTheBestAndOpensTheResultThatPaysForEveryWin) {
  struct Case {
    int passes, best;
    const char* picks;
    int bestAfter;
  };
  for (const Case& c : {Case{1, 2, "5", 2}, Case{2, 2, "0*5*10", 3}}) {
    SCOPED_TRACE(c.passes);
    engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
    DataManager::SetBKeValue(0);
    enter(c.picks, c.passes, c.best);
    win();
    // Pressed twice before the scene changes: one win.
    level().menuBar->btnUpdateJiDan->on_click.invoke();
    level().menuBar->btnUpdateJiDan->on_click.invoke();
    EXPECT_EQ(DataManager::GetBossLevelPassNumberOfTimes(), c.passes + 1);
    EXPECT_EQ(DataManager::GetBestSocreOfSurvivingAnimal(), c.bestAfter);
    EXPECT_EQ(DataManager::GetRiskPlayingLevelDataObject().playingSceneType, PlayingSceneType::BonusResult);
    frames(2);
    ASSERT_EQ(engine.scene_name(), "BonusResultScene");
    EXPECT_EQ(DataManager::GetBKeValue(), (c.passes + 1) * 5000);
  }
}

TEST_F(Boss, WithNoPetLeftTheLevelIsLostWithoutRevive) {
  enter("", 0, 0);
  // A fresh boss level brings the eighteen pets WoLiu..RedShark; the aliens then eat them all.
  ASSERT_EQ(level().pickedAnimalList.size(), 18u);
  EXPECT_EQ(DataManager::ObtainPickedAnimalsData(GameMode::Risk), "0*1*2*3*4*5*6*7*8*9*10*11*12*13*14*15*16*17");
  for (auto& ref : level().pickedAnimalList) level().AnimalKilledByAlienInBossLevel(*ref);
  frames(1);
  EXPECT_TRUE(level().isLevelFail);
  EXPECT_FALSE(shown("Canvas/GUI/SubCanvas/GameOverPanel"));
  seconds(0.35);
  EXPECT_TRUE(shown("Canvas/GUI/SubCanvas/GameOverPanel"));
  EXPECT_FALSE(shown("Canvas/GUI/SubCanvas/RevivePanel"));
  EXPECT_EQ(DataManager::ObtainGameManagerData(GameMode::Risk), "");
  // The adventure goes back into the boss level.
  EXPECT_EQ(DataManager::GetRiskPlayingLevelDataObject().playingSceneType, PlayingSceneType::LevelPlaying);
  EXPECT_EQ(DataManager::GetRiskPlayingLevelDataObject().riskLevelType, LevelType::LVBoss);
}

}  // namespace
