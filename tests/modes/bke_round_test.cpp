// The shell bonus round: runs of the same kind and what they pay, the resume after the
// countdown, the end only once the last shell is gone, and the record it hands on.
#include <climits>
#include <string>
#include <vector>

#include "foundation/records/bke_award_result_scene_data.hpp"
#include "foundation/records/bke_pick_round_data_object.hpp"
#include "modes/rounds/bke_pick_round_manager.hpp"
#include "platform/storage/record.hpp"
#include "scene_flow_fixture.hpp"
#include "tank/pickups/bke.hpp"
#include "tank/pickups/bke_manager.hpp"

namespace {

using flowtest::SceneFlow;

constexpr const char* kRound = "BKeDropRoundScene";

// The tests store their records first and open the scene afterwards, since the round takes its
// length and any saved progress from them. The round and the shell manager are two components of
// the same object, and a collected shell reaches the round through the shell manager's event.
class BonusRound : public SceneFlow {
 protected:
  // Makes a bonus round of the given length due before the level `next`. It must run before
  // open().
  void due(LevelType next, int seconds) {
    RiskPlayingLevelDataObject r = riskRecord(next, PlayingSceneType::PickBeKe, AnimailType::WoLiu, true);
    r.dropTimeForBKePickRound = seconds;
    DataManager::KeepRiskPlayingLevelDataObject(r);
  }
  BKePickRoundManager& round() { return *component<BKePickRoundManager>("BKePickRoundManager"); }
  BKeManager& shells() { return *component<BKeManager>("BKePickRoundManager"); }
  // A shell of that kind in the round, collected as the finger's release reports it.
  void collect(BKeType type) {
    // The shell is made and reported collected in the same frame, so it has no time to fall. A
    // failed ASSERT here leaves only this helper, and the calling test goes on.
    BKe* b = shells().CreateBKeByType(type, {0, 0}, "GUI", 10000);
    ASSERT_NE(b, nullptr);
    shells().onBKeCollectedEvent.raise(*b);
  }
  // Counts only entries that are present and active, since the list's size alone does not tell how
  // many shells are in the water.
  int activeShells() {
    int n = 0;
    for (auto& ref : shells().bkeList)
      if (ref && ref->active_self()) ++n;
    return n;
  }
};

// In a run of Bag shells, catch n pays 20 * n up to the ninth. The tenth pays 500 instead of 200,
// and the eleventh begins a new run at 20.
TEST_F(BonusRound, ARunOfOneKindPaysMoreUpToTheTenthAndStartsAgain) {
  due(LevelType::LV3, 30);
  // Starting from an empty purse lets the stored total be compared directly with what this round
  // earned.
  DataManager::SetBKeValue(0);
  open(kRound);
  std::vector<int> paid;
  for (int i = 0; i < 11; ++i) {
    const int before = round().earnedBKeValueThisTime;
    collect(BKeType::Bag);
    paid.push_back(round().earnedBKeValueThisTime - before);
  }
  EXPECT_EQ(paid, (std::vector<int>{20, 40, 60, 80, 100, 120, 140, 160, 180, 500, 20}));
  EXPECT_EQ(BKePickRoundManager::WorthOf(BKeType::Bag, 10).text, "+500(MAX!)");
  EXPECT_EQ(DataManager::GetBKeValue(), round().earnedBKeValueThisTime);

  // Alternating kinds pay their step, heard at the first pitch of a run.
  const int before = round().earnedBKeValueThisTime;
  // No shell is of the same kind as the one before it, and the first Blue follows a Bag, so each
  // begins a new run and pays its first step, 23 in all.
  for (BKeType t : {BKeType::Blue, BKeType::Gray, BKeType::Blue, BKeType::Silver, BKeType::Yellow}) collect(t);
  EXPECT_EQ(round().earnedBKeValueThisTime - before, 5 + 1 + 5 + 10 + 2);
  EXPECT_FLOAT_EQ(BKePickRoundManager::GetBKeCollectedSoundPitch(BKeType::Blue, 1), 1.05f);
  EXPECT_FLOAT_EQ(BKePickRoundManager::GetBKeCollectedSoundPitch(BKeType::Gray, 1), 1.1f);
  // Paid at once, and saved with it.
  BKePickRoundDataObject saved;
  // The test steps no frame after the last catch, so the record must be written by the catch
  // itself and not by a later periodic save.
  ASSERT_TRUE(platform::read_record(DataManager::ObtainBKePickRoundSceneData(), saved));
  EXPECT_EQ(saved.earnedBKeThisTime, round().earnedBKeValueThisTime);
}

TEST_F(BonusRound, AfterTheCountdownOneToThreeShellsFallEachSecondAndTheTimeRunsDown) {
  due(LevelType::LV12, 5);
  open(kRound);
  EXPECT_EQ(round().dropTime, 5);
  seconds(3.5);  // the countdown
  EXPECT_TRUE(round().isTimeCountDownFinish);
  // Either may hold alone, but not both: the clock must not run down while the countdown panel is
  // still shown.
  EXPECT_FALSE(shown("Canvas/BKePickerUI") && round().dropTime < 5);
  // One second with a small margin gives exactly one tick, so the clock loses 1 and a single batch
  // of one to three shells falls.
  seconds(1.05);
  EXPECT_EQ(round().dropTime, 4);
  const int first = activeShells();
  EXPECT_GE(first, 1);
  EXPECT_LE(first, 3);
  for (auto& ref : shells().bkeList) {
    // Shells start at least 0.5 inside either side of the swim area; the 1e-4 only absorbs float
    // rounding.
    const platform::Vec3 at = ref->transform().position();
    EXPECT_GE(at.x, round().availableSwimArea.x_min() + 0.5f - 1e-4f);
    EXPECT_LE(at.x, round().availableSwimArea.x_max() - 0.5f + 1e-4f);
  }
}

TEST_F(BonusRound, AResumedRoundSkipsTheCountdownAndGoesOnWithItsShellsAndTime) {
  due(LevelType::LV8, 20);
  open(kRound);
  seconds(3.5);
  collect(BKeType::Silver);
  // This shell is left uncollected so that the resumed round has one to bring back. The Silver one
  // before it pays the 10 expected after the return.
  BKe* lying = shells().CreateBKeByType(BKeType::Yellow, {1, 0}, "GUI", 12000);
  ASSERT_NE(lying, nullptr);
  seconds(2.2);  // a save
  const int timeLeft = round().dropTime;
  ASSERT_TRUE(click("Canvas/GUI/TopRightUILayout/BtnPause"));
  ASSERT_TRUE(click("Canvas/GUI/SubCanvas/PausePanel/BG/Btns/BtnBack"));
  EXPECT_EQ(routed(kRound), "MainScene");
  // The adventure record still names the bonus round, which is what lets the player come back to
  // it from the menu.
  EXPECT_EQ(DataManager::GetRiskPlayingLevelDataObject().playingSceneType, PlayingSceneType::PickBeKe);

  open(kRound);
  EXPECT_TRUE(round().isInitFromSavedData);
  EXPECT_FALSE(shown("Canvas/BKePickerUI"));
  EXPECT_FALSE(shown("Canvas/Words"));
  EXPECT_EQ(round().dropTime, timeLeft);
  EXPECT_EQ(round().earnedBKeValueThisTime, 10);
  EXPECT_GE(activeShells(), 1);
  // With the countdown the clock would still stand at this point; losing a second at once shows
  // that it was skipped.
  seconds(1.05);
  EXPECT_EQ(round().dropTime, timeLeft - 1);
}

TEST_F(BonusRound, ADamagedResumedRoundKeepsToItsLengthAndItsEarningsStopAtTheTop) {
  // The first two fields are written into the saved round, the last two are what the opened round
  // must make of them.
  struct Row {
    int timeLeft, earned;
    int dropTime, earnedAfterACatch;
  };
  // A time left above the length of 20 is cut to 20, and -5 becomes 0. INT_MAX - 3 plus a Silver's
  // 10 would overflow and stops at INT_MAX; -7 counts as 0, so the same catch gives 10.
  for (Row r : {Row{INT_MAX, INT_MAX - 3, 20, INT_MAX}, Row{-5, -7, 0, 10}}) {
    SCOPED_TRACE(r.timeLeft);
    due(LevelType::LV8, 20);
    BKePickRoundDataObject saved;
    saved.droptimeleft = r.timeLeft;
    saved.earnedBKeThisTime = r.earned;
    DataManager::KeepBKePickRoundSceneData(platform::write_record(saved));
    // The stored total is near the top as well, so it too must stop at INT_MAX instead of wrapping
    // to a negative number.
    DataManager::SetBKeValue(INT_MAX - 3);
    open(kRound);
    ASSERT_TRUE(round().isInitFromSavedData);
    EXPECT_EQ(round().dropTime, r.dropTime);
    collect(BKeType::Silver);
    EXPECT_EQ(round().earnedBKeValueThisTime, r.earnedAfterACatch);
    EXPECT_EQ(DataManager::GetBKeValue(), INT_MAX);
  }
}

TEST_F(BonusRound, TheRoundEndsOnlyWhenTheLastShellIsGoneAndHandsItsEarningsOn) {
  // With a length of zero the round has no time to run down, so after the countdown only the
  // remaining shells keep it open.
  due(LevelType::LVBoss, 0);
  DataManager::SetBKeValue(100);
  open(kRound);
  seconds(3);
  // The Blue shell is never collected. It keeps the round open and pays nothing, so only the Gray
  // one's 1 is earned and the total goes from 100 to 101.
  shells().CreateBKeByType(BKeType::Blue, {0, 2}, "GUI", 12000);
  collect(BKeType::Gray);
  seconds(0.7);
  ASSERT_TRUE(round().isTimeCountDownFinish);
  EXPECT_FALSE(round().isFinished);  // a shell is still falling
  // The round ends in the frame the last shell goes, and the result scene opens at its end.
  for (int i = 0; i < 60 * 20 && engine.scene_name() == kRound; ++i) frames(1);
  // The wait above is limited to 20 s of frames, so a round that never ends fails here instead of
  // hanging the test.
  ASSERT_EQ(engine.scene_name(), "BonusResultScene");
  // The finished round's save is emptied; otherwise the next round would resume this one.
  EXPECT_EQ(DataManager::ObtainBKePickRoundSceneData(), "");

  const RiskPlayingLevelDataObject r = DataManager::GetRiskPlayingLevelDataObject();
  EXPECT_EQ(r.playingSceneType, PlayingSceneType::BonusResult);
  EXPECT_EQ(r.bonusResultSceneDataString, DataManager::ObtainBKeAwardResultSceneData());
  BKeAwardResultSceneData result;
  ASSERT_TRUE(platform::read_record(r.bonusResultSceneDataString, result));
  EXPECT_EQ(result.fromType, LaunchBonusResultType::Risk);
  EXPECT_EQ(result.earnBKeValueFromPickRound, 1);
  EXPECT_EQ(result.nextRiskLevelType, LevelType::LVBoss);
  EXPECT_EQ(DataManager::GetBKeValue(), 101);
  // The result scene takes it from there: the boss level is next, without a pet choice.
  frames(2);
  EXPECT_EQ(DataManager::GetRiskPlayingLevelDataObject().playingSceneType, PlayingSceneType::LevelPlaying);
}

TEST_F(BonusRound, TheThemeFollowsTheWorldOfTheLevelDueNext) {
  struct Case {
    LevelType next;
    int background;
    MusicType music;
  };
  // The level due next is the one just completed, counted from 1.
  for (const Case& c : {Case{LevelType::LV2, 0, MusicType::LV1Bg}, Case{LevelType::LV6, 0, MusicType::LV1Bg},
                        Case{LevelType::LV7, 1, MusicType::LV2Bg}, Case{LevelType::LV16, 2, MusicType::LV3Bg},
                        Case{LevelType::LVBoss, 3, MusicType::LV4Bg},
                        Case{LevelType::LV1, -1, MusicType::LV1Bg}}) {
    // LV6 and LV7 lie on either side of a change of world: with LV6 due, the fifth level was the
    // last one done, which still belongs to world 0. Before LV1 nothing is completed, so there is
    // no background (-1) and the music falls back to the first world's.
    EXPECT_EQ(BKePickRoundManager::BackgroundIndexOf(c.next), c.background);
    EXPECT_EQ(BKePickRoundManager::GetBgMusicType(c.next), c.music);
  }
}

}  // namespace
