#pragma once
// The challenge mode's level controller: the shop's prices keep rising while the seconds are
// counted; the third egg piece completes the level, its seconds are the score, the lowest time
// per level is kept and the result scene pays the level's fixed shell reward.
#include "foundation/records/tzhan_md_level_best_time.hpp"
#include "level/game_manager.hpp"

class JLTZhanGame : public GameManager {
 public:
  void KeepTZhanMDBestTime();
  void LoadBonusResultScene();
  int GetBestTime() const;
  int GetRewardBKeValue() const { return RewardOf(GetLevelType()); }
  void OnDialogNewGameConfirmButtonClick() override;

  static int RewardOf(LevelType level);
  // The stored best of a level (negative: none yet), and the record with `seconds` kept when it
  // is the first or a strictly faster time.
  static int BestOf(const TZhanMDLevelBestTime& best, LevelType level);
  static bool KeepIfFaster(TZhanMDLevelBestTime& best, LevelType level, int seconds);

  void describe(platform::DumpFields& out) const override;

 protected:
  void on_start() override;
  void on_destroyed() override;
  void OnLevelComplete() override;

 private:
  TZhanMDPlayingLevelDataObject& Record();
};
