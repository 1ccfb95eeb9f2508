#pragma once
// The time mode's level controller: no egg; a countdown runs, and when it reaches zero the money
// on the counter is the score, the level's best money is kept and the time-up dialog leads to
// the result scene.
#include "foundation/records/sjian_mode_level_best_score.hpp"
#include "level/game_manager.hpp"

namespace platform {
class Text;
}

class JLSJianGame : public GameManager {
 public:
  platform::Ref<platform::Text> txtTime;

  void KeepBestScoreData();
  int GetHightestEarnMoney() const;
  void DisplayTimeUpDialog();
  void OnTimeupDialogClickForResultBtnClick();
  void OnDialogNewGameConfirmButtonClick() override;
  // The best money of a time level, and the record with it raised to `money` when greater.
  static int BestOf(const SJianModeLevelBestScore& best, LevelType level);
  static bool RaiseBest(SJianModeLevelBestScore& best, LevelType level, int money);

  void describe(platform::DumpFields& out) const override;

 protected:
  void on_start() override;
  void on_destroyed() override;

 private:
  void CountDown();
  void TimeUp();
  SJianModePlayingLevelDataObject& Record();
  bool isTimeUp_ = false;
};
