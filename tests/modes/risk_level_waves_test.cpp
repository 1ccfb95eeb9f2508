// The levels' waves: the warned wave with its first-wave dialog on level 2, the two-point wave
// of level 5, level 20's one-then-two, and a wave scared away by the sneezing pet.
#include "adventure_fixture.hpp"

#include <algorithm>

#include "foundation/dialog_panel.hpp"
#include "tank/aliens/jl_alien.hpp"

namespace adventuretest {
namespace {

std::vector<AlienType> Aliens(GameManager& gm) {
  std::vector<AlienType> out;
  for (auto& a : gm.alienList)
    if (a)
      if (auto* alien = a->get_component<JLAlien>()) out.push_back(alien->GetAlienType());
  return out;
}

class Waves : public AdventureLevel {
 protected:
  DialogPanel& dialog() { return *lv().dialogPanel->get_component<DialogPanel>(); }
  bool dialogUp() { return lv().dialogPanel->active_self(); }
};

TEST_F(Waves, LevelTwoWarnsWithItsDialogOnceThenABlueAlienComes) {
  load(2);
  lv().showAlienTimerCount = 62;  // the tick calls the hook at its 67th alien-free second
  seconds(4.9);
  EXPECT_FALSE(lv().isAlienWillComeAfter4Seconds);
  seconds(0.2);
  ASSERT_TRUE(lv().isAlienWillComeAfter4Seconds);
  ASSERT_TRUE(dialogUp());
  EXPECT_EQ(dialog().titleString, "BATTLE TIP");
  EXPECT_EQ(dialog().detailString,
            "SHOOT THE ALIEN'S HEAD TO PUSH IT DOWNWARDS! SHOOT ITS TAIL TO DEFLECT IT UPWARDS!");
  // Game time stands while the dialog is up; the 4 s run from its Ok.
  seconds(10);
  EXPECT_TRUE(Aliens(lv()).empty());
  dialog().OnBtnOKClick();
  seconds(3.9);
  EXPECT_TRUE(Aliens(lv()).empty());
  seconds(0.2);
  EXPECT_EQ(Aliens(lv()), std::vector<AlienType>{AlienType::Blue});
  EXPECT_FALSE(lv().isAlienWillComeAfter4Seconds);

  // The next warned wave of this scene shows no dialog.
  lv().ShowAlien(false);
  EXPECT_FALSE(dialogUp());
}

TEST_F(Waves, NoFirstWaveDialogInTheBonusRun) {
  bonusRun();
  load(8);
  lv().ShowAlien(false);
  EXPECT_TRUE(lv().isAlienWillComeAfter4Seconds);
  EXPECT_FALSE(dialogUp());
}

TEST_F(Waves, LevelFiveBringsYellowAtTheFirstPointAndBlueAtTheSecond) {
  load(5);
  lv().ShowAlien(true);
  ASSERT_EQ(lv().alienComeOutPositionList.size(), 2u);
  const platform::Vec2 first = lv().alienComeOutPositionList[0];
  frames(1);
  ASSERT_EQ(Aliens(lv()), (std::vector<AlienType>{AlienType::Yellow, AlienType::Blue}));
  const platform::Vec3 at = lv().alienList[0]->transform().position();
  EXPECT_NEAR(at.x, first.x, 1e-4);
  EXPECT_NEAR(at.y, first.y, 1e-4);
}

TEST_F(Waves, LevelTwentyBringsOneAlienFirstThenPairs) {
  load(20);
  lv().ShowAlien(false);
  EXPECT_EQ(lv().alienComeOutPositionList.size(), 1u);
  seconds(4.1);
  EXPECT_EQ(lv().alienCountThisTime, 2);
  ASSERT_EQ(Aliens(lv()).size(), 1u);
  lv().ShowAlien(true);
  EXPECT_EQ(lv().alienComeOutPositionList.size(), 2u);
  frames(1);
  // The second wave is one of the pairs, first kind at the first point (the long-bone alien is
  // held apart from the list).
  const std::vector<AlienType> all = Aliens(lv());
  ASSERT_GE(all.size(), 2u);
  const std::vector<AlienType> pair(all.begin() + 1, all.end());
  const std::vector<std::vector<AlienType>> pairs = {{AlienType::Yellow},
                                                     {AlienType::EgihtClawFish, AlienType::Blue},
                                                     {AlienType::StoneMan, AlienType::EgihtClawFish},
                                                     {AlienType::MissleCar, AlienType::Yellow}};
  EXPECT_NE(std::find(pairs.begin(), pairs.end(), pair), pairs.end());

  const AlienWaveDef& waves = lv().Def().waves;
  ASSERT_EQ(waves.DrawRange(), 4);
  EXPECT_EQ(waves.Pick(0), (WavePick{WaveAlien::LongBone, WaveAlien::Yellow}));
  EXPECT_EQ(waves.Pick(1), (WavePick{WaveAlien::EgihtClawFish, WaveAlien::Blue}));
  EXPECT_EQ(waves.Pick(2), (WavePick{WaveAlien::StoneMan, WaveAlien::EgihtClawFish}));
  EXPECT_EQ(waves.Pick(3), (WavePick{WaveAlien::MissleCar, WaveAlien::Yellow}));
}

TEST_F(Waves, EachLevelsWaveBringsItsKindThroughTheController) {
  struct Case {
    int level;
    std::vector<AlienType> kinds;
  };
  const Case cases[] = {
      {2, {AlienType::Blue}},          {3, {AlienType::Yellow}},       {4, {AlienType::Yellow}},
      {6, {AlienType::Blue}},          {7, {AlienType::Yellow}},       {8, {AlienType::Pangzi}},
      {9, {AlienType::MissleCar}},     {11, {AlienType::Yellow}},      {13, {AlienType::EgihtClawFish}},
      {14, {AlienType::StoneMan}},     {16, {AlienType::Yellow}},      {17, {AlienType::EgihtClawFish}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("RiskLV" + std::to_string(c.level));
    load(c.level);
    lv().ShowAlien(true);
    frames(1);
    EXPECT_EQ(Aliens(lv()), c.kinds);
    EXPECT_FALSE(lv().alienLongBone);
  }
}

TEST_F(Waves, EitherOrLevelsTakeTheFirstKindUnlessTheDrawIsZero) {
  struct Case {
    int level;
    WaveAlien whenNonZero, whenZero;
  };
  for (Case c : {Case{10, WaveAlien::Pangzi, WaveAlien::MissleCar}, Case{12, WaveAlien::MissleCar, WaveAlien::Pangzi},
                 Case{15, WaveAlien::StoneMan, WaveAlien::EgihtClawFish}}) {
    const AlienWaveDef& w = RiskLevelDef::ForLevel(c.level)->waves;
    EXPECT_EQ(w.aliensPerWave, 1);
    EXPECT_EQ(w.Pick(1).first, c.whenNonZero) << c.level;
    EXPECT_EQ(w.Pick(0).first, c.whenZero) << c.level;
  }
}

TEST_F(Waves, AScaredWaveSneezesAndIsWarnedAgainTwelveSecondsOn) {
  int asked = 0, sneezes = 0;
  AlienWaveHook::isAnimalBZiScareAwayTheAlien = [&](GameManager&) { return ++asked == 1; };
  AlienWaveHook::animalBZiSneezeToShakeScreen = [&](GameManager&) { ++sneezes; };
  load(6);
  lv().ShowAlien(false);
  EXPECT_TRUE(lv().isAlienScaredAwayByAnimalBZi);
  const platform::Vec2 firstPoint = lv().alienComeOutPositionList.at(0);
  seconds(4.1);
  EXPECT_EQ(sneezes, 1);
  EXPECT_TRUE(Aliens(lv()).empty());
  seconds(7.8);
  EXPECT_EQ(asked, 1);
  seconds(0.2);
  // The new warned wave, not scared this time, with points of its own.
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(lv().isAlienScaredAwayByAnimalBZi);
  EXPECT_TRUE(lv().isAlienWillComeAfter4Seconds);
  EXPECT_NE(lv().alienComeOutPositionList.at(0).x, firstPoint.x);
  EXPECT_EQ(sneezes, 1);
}

TEST_F(Waves, NoAlienComesOnceTheLevelIsPassed) {
  load(6);
  lv().LevelComplete();
  lv().ShowAlien(true);  // in the frame that ends the level, before the next scene opens
  EXPECT_TRUE(Aliens(lv()).empty());
}

}  // namespace
}  // namespace adventuretest
